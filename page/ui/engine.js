// The engine and the data tables, as the page's first script defines them:
// top-level constants that every later script reaches by name. Reaching them
// here, rather than importing their modules, keeps one copy of each in the
// page.
/* global BAL, SRP, ACT, STATES */

const engine = BAL;
const srp = SRP;
const act = ACT;
const states = STATES;

export { engine as B, srp as SRP, act as ACT, states as STATES };
