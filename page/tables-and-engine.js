// The page's first script: the data tables, then the engine. The build keeps
// what this module exports as top-level constants of that script, which later
// scripts and the browser's console reach by name.
export { ELS } from './data/ELS.js';
export { SRP, ACT, HALO } from './data/tables.js';
export { STATES } from './data/states.js';
export { BAL } from './engine/api.js';
