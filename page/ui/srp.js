// PLACEHOLDER: replaced by the half-reaction catalogue and potential table.
const HR = [];
function hrHTML() { return ''; }
