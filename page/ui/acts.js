// Published last, for scripts outside the page; nothing in the page reads it.

import { openTab } from './nav.js';
import { B } from './engine.js';
import { HR } from './catalogue.js';
import { idx } from './series.js';
import { QG } from './quiz.js';

const _t = { HR, hrHTML: (h) => h.html, idx, combine: B.cell, QG };
window.ACTS = { open: openTab, _t };
