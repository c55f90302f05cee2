// PLACEHOLDER: replaced by the quiz.
const QZ = [];
const QG = [];
function newQuiz() {}
