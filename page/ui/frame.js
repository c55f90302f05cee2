// What every pane of the interface shares: the two query shorthands, and the
// hooks that panes leave for the first opening of their tab (by tab key; the
// navigation runs each once).

export const $ = (sel, root = document) => root.querySelector(sel);
export const $$ = (sel, root = document) => Array.from(root.querySelectorAll(sel));
export const firstOpening = new Map();
