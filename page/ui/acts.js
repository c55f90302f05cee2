// Published last, for scripts outside the page; nothing in the page reads it.

import { openTab } from './nav.js';
import { HR, hrHTML } from './catalogue.js';
import { idx } from './series.js';
import { combine } from './cell.js';
import { QG } from './quiz.js';

window.ACTS = { open: openTab, _t: { HR, hrHTML, idx, combine, QG } };
