// The page's second script: the snapshot for the offline copy first, before
// anything is drawn, then each pane as it is set up (the potential table, the
// calculator, the ladder, the predictor, the quiz, the workbench, electrolysis), the tab
// navigation, which opens the tab the address names, the Download menu, and
// last what is published for other scripts.
import './snapshot.js';
import './ui/srp.js';
import './ui/cell.js';
import './ui/ladder.js';
import './ui/predict.js';
import './ui/quiz.js';
import './ui/balance.js';
import './ui/electrolysis.js';
import './ui/nav.js';
import './ui/download.js';
import './ui/acts.js';
