// The snapshot for the offline copy is taken before anything is drawn.
window.__SRC__ = document.documentElement.outerHTML;

// The interface module: wires the document once and publishes window.ACTS.
(function () {
'use strict';

const B = BAL;
const $ = (sel, root = document) => root.querySelector(sel);
const $$ = (sel, root = document) => Array.from(root.querySelectorAll(sel));

