// The equation balancing engine: one function, run once, whose tables and
// helpers stay private and whose operations are returned as BAL.
const BAL = (function () {
'use strict';

