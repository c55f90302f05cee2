// The engine's public object: its operations, in their published order, new
// ones after the first thirteen. The page publishes it as BAL; every helper
// behind it stays private to its module.

import { checked } from './args.js';
import { coefs, parseEquation, parseSpecies } from './parse.js';
import { balance } from './balance.js';
import { atomTable, eqHTML, fHTML, fText, hh, spHTML } from './notation.js';
import { fmtON, oxNums } from './oxnums.js';
import { halfMethod } from './half.js';
import { gcd, lcm } from './rational.js';
import { sumHalves } from './sum.js';
import { electrode } from './electrode.js';
import { forms, judge, redoxOf, whyNot } from './explain.js';
import { spKey } from './species.js';
import { analyse } from './workbench.js';
import { oxSites, splitIons } from './ions.js';
import { fromNet, netIonic } from './ionic.js';
import { redoxSites } from './redox.js';
import { checkHalf, halfPlan, halfReaction, mediumOf } from './single.js';
import { catalogue } from './catalogue.js';
import { cell } from './cell.js';
import { electrodeHalf, faraday, molarMass } from './faraday.js';
import { electrolysis, electrolytes } from './electrolysis.js';

export const BAL = checked({
  parseEquation, parseSpecies, balance, eqHTML, atomTable, oxNums, fmtON,
  halfMethod, fHTML, spHTML, hh, gcd, lcm,
  coefs, sumHalves, electrode,
  judge, whyNot, forms, redoxOf, fText, spKey,
  analyse,
  splitIons, oxSites, netIonic, redoxSites, fromNet,
  mediumOf, halfReaction, checkHalf, halfPlan,
  catalogue, cell,
  molarMass, electrodeHalf, faraday, electrolysis, electrolytes,
});
