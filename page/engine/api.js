// The engine's public object: its operations, in their published order, new
// ones after the first thirteen. The page publishes it as BAL; every helper
// behind it stays private to its module.
//
// Inside the engine a reaction is one record (reaction.js). The published
// operations take an equation as species lists with coefficient lists
// beside them, as they always have; each adapter here makes the record and
// calls the engine's own operation.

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
import { findEntries } from './lookup.js';
import { predict } from './predict.js';
import { counted, reaction, reactionOf } from './reaction.js';

// (L, R, cl, cr, x) → op(reaction, x); `make` is reaction, or counted for
// the operations that count amounts only with both lists. No operation
// takes more than one argument beside its reaction.
const onLists = (op, make = reaction) => (L, R, cl, cr, x) => op(make(L, R, cl, cr), x);
// (L, R, x) → op(reaction, x): the operations that read species only.
const onSpecies = (op) => (L, R, x) => op(reaction(L, R), x);
import { electrodeHalf, faraday, molarMass } from './faraday.js';
import { electrolysis, electrolytes } from './electrolysis.js';

export const BAL = checked({
  parseEquation, parseSpecies,
  balance: onSpecies(balance),
  eqHTML: onLists(eqHTML),
  atomTable: onLists(atomTable),
  oxNums, fmtON,
  halfMethod: onSpecies(halfMethod),
  fHTML, spHTML,
  hh: (A, B) => hh({ L: A, R: B }),
  gcd, lcm, coefs,
  sumHalves: (a, b) => sumHalves(reactionOf(a), reactionOf(b)),
  electrode: onSpecies(electrode),
  judge: onLists(judge),
  whyNot: onSpecies(whyNot),
  forms: onSpecies(forms),
  redoxOf: onLists(redoxOf, counted),
  fText, spKey,
  analyse,
  splitIons, oxSites,
  netIonic: onLists(netIonic, counted),
  redoxSites: onLists(redoxSites, counted),
  fromNet: (L, R, net) => fromNet(reaction(L, R), reactionOf(net)),
  mediumOf: onSpecies(mediumOf),
  halfReaction: onSpecies(halfReaction),
  checkHalf: onLists(checkHalf),
  halfPlan: (L, R, medium, cl, cr) => halfPlan(reaction(L, R, cl, cr), medium),
  catalogue, cell, findEntries,
  predict,
  rxHTML: eqHTML,
  molarMass, electrodeHalf, faraday, electrolysis, electrolytes,
});
