// What every pane of the interface module shares: the engine as B, the two
// query shorthands, and the hooks that panes leave for the first opening of
// their tab (by tab key; the navigation runs each once).
const B = BAL;
const $ = (sel, root = document) => root.querySelector(sel);
const $$ = (sel, root = document) => Array.from(root.querySelectorAll(sel));
const firstOpening = new Map();
