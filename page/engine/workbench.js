// What the balancing workbench shows for one typed text, worked out once:
// the reading, the result (balanced, several forms, completed by the
// half-reaction method, or why none), the learner's own coefficients, the
// atom check, the oxidation numbers of every species shown, what is
// oxidised and reduced (also site by site), the total and net ionic
// equations, and the half-reaction method or why not. Each piece is computed from the one
// reading, and the pane draws the record without asking again.

import { readWritten } from './parse.js';
import { balance } from './balance.js';
import { forms, judge, whyNot } from './explain.js';
import { atomTable } from './notation.js';
import { oxNums } from './oxnums.js';
import { oxSites } from './ions.js';
import { halfPlan, mediumOf } from './single.js';
import { spKey } from './species.js';
import { redoxSites } from './redox.js';
import { netIonic } from './ionic.js';
import { allSpecies, amountsOf, skeleton, speciesOf, withCoefs } from './reaction.js';

// Beyond these one keystroke would take seconds: the reader is linear, but
// the half-reaction pairs grow with the square of the species, and exact
// elimination with the square of the rows (elements and charge) times the
// species, its fractions growing as it goes.
export const LIMITS = { text: 102400, species: 100, work: 6000 };

// The half-reaction plan, worked at most once per text: the method's
// record, the ionic route, one couple completed, a typed half checked, or
// why none.
function planOnce(read, medium) {
  let done = null;
  return () => {
    if (!done) {
      try {
        done = halfPlan(read, medium);
      } catch (err) {
        done = { kind: 'none', why: 'split' };
      }
    }
    return done;
  };
}

// The substances a completion brings in that the learner did not write.
function addedBy(bare, done) {
  const typed = new Set(allSpecies(bare).map(spKey));
  return allSpecies(done).filter((sp) => !typed.has(spKey(sp)));
}

function resultOf(bare, plan) {
  let bal;
  try {
    bal = balance(bare);
  } catch (err) {
    bal = { message: err.message };
  }
  if (bal.coef) return { kind: 'balanced', ...withCoefs(bare, bal.coef) };
  if (bal.multi) return { kind: 'multi', dim: bal.dim, forms: forms(bare) };
  // A skeleton that lacks water, H⁺, OH⁻ or electrons: the half-reaction
  // method supplies them, as a suggestion that names what it added and,
  // first, any element the typed equation has on one side only.
  const why = whyNot(bare);
  const p = plan();
  const done = p.kind === 'pair' ? p.hm : p.kind === 'ionic' ? p : null;
  if (done) {
    return {
      kind: 'completed', L: done.L, R: done.R, added: addedBy(bare, done),
      // Hydrogen and oxygen are what the method supplies; any other element
      // on one side only is a substance the learner left out.
      oneSide: why && why.kind === 'side'
        ? why.side.filter(({ el }) => el !== 'H' && el !== 'O') : [],
    };
  }
  return { kind: 'none', message: bal.message, why, single: p.kind === 'single' };
}

// Every substance shown, once, in the order the learner meets it: the
// typed species, then what the result added.
function shownSpecies(bare, result) {
  const seen = new Set();
  const out = [];
  const all = result.L ? allSpecies(bare).concat(allSpecies(result)) : allSpecies(bare);
  for (const sp of all) {
    if (sp.e || seen.has(spKey(sp))) continue;
    seen.add(spKey(sp));
    out.push({ sp, ox: oxNums(sp), sites: oxSites(sp) });
  }
  return out;
}

export function analyse(text, medium) {
  if (typeof text !== 'string' || !text.trim()) return { kind: 'empty' };
  if (text.length > LIMITS.text) {
    return { kind: 'too large', chars: text.length, most: LIMITS.text };
  }
  let rx;
  try {
    rx = readWritten(text);
  } catch (err) {
    return { kind: 'unread', message: err.message, at: err.at || null };
  }
  const L = speciesOf(rx.L);
  const R = speciesOf(rx.R);
  // The reading as the pane draws it: the species and what was written
  // before each.
  const read = { L, R, cl: amountsOf(rx.L), cr: amountsOf(rx.R) };
  const all = L.concat(R);
  const n = all.length;
  const els = new Set(all.flatMap((sp) => Object.keys(sp.counts))).size;
  const rows = els + (all.some((sp) => sp.charge) ? 1 : 0);
  if (n > LIMITS.species || rows * rows * n > LIMITS.work) {
    return {
      kind: 'too large', read, species: n, elements: els,
      most: n > LIMITS.species ? LIMITS.species : null,
    };
  }
  // The solution follows what is typed: OH⁻ standing on its own makes it
  // basic, H⁺ acidic; a molecular equation worked through its ions takes
  // the solution its net ionic equation implies.
  const typed = mediumOf(rx);
  let m = typed || (medium === 'basic' ? 'basic' : 'acidic');
  const plan = planOnce(rx, m);
  // Only the learner's check reads the coefficients written; the rest works
  // from the species, and from the result's amounts where there is one.
  const bare = skeleton(rx);
  const result = resultOf(bare, plan);
  const written = [...read.cl, ...read.cr].some((c) => c != null);
  const own = written ? judge(rx) : null;
  const done = result.L ? result : null;
  const table = done ? atomTable(done) : null;
  const redox = redoxSites(done || bare);
  const ionic = netIonic(done || bare);
  const half = redox.changes.length ? plan() : null;
  let by = typed ? 'typed' : null;
  if (!typed && half && half.medium) {
    m = half.medium;
    const net = half.net && half.net.net;
    if (net && mediumOf(net)) by = 'net';
  }
  return {
    kind: 'read', medium: m, mediumBy: by, read, result, own, table,
    species: shownSpecies(bare, result),
    redox,
    ionic,
    halfReaction: all.some((sp) => sp.e),
    half,
  };
}
