// The engine and the data tables, as the page's first script defines them:
// top-level constants that every later script reaches by name. Reaching them
// here, rather than importing their modules, keeps one copy of each in the
// page.
/* global BAL, ACT */

const engine = BAL;
const act = ACT;

export { engine as B, act as ACT };
