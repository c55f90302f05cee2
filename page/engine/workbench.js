// What the balancing workbench shows for one typed text, worked out once:
// the reading, the result (balanced, several forms, completed by the
// half-reaction method, or why none), the learner's own coefficients, the
// atom check, the oxidation numbers of every species shown, what is
// oxidised and reduced (also site by site), the total and net ionic
// equations, and the half-reaction method or why not. Each piece is computed from the one
// reading, and the pane draws the record without asking again.

import { readWritten } from './parse.js';
import { balance } from './balance.js';
import { forms, judge, redoxOf, whyNot } from './explain.js';
import { atomTable } from './notation.js';
import { oxNums } from './oxnums.js';
import { halfMethod } from './half.js';
import { spKey } from './species.js';
import { redoxSites } from './redox.js';
import { netIonic } from './ionic.js';

// Beyond these one keystroke would take seconds: the reader is linear, but
// the half-reaction pairs grow with the square of the species, and exact
// elimination with the square of the rows (elements and charge) times the
// species, its fractions growing as it goes.
export const LIMITS = { text: 102400, species: 100, work: 6000 };

const species = (T) => T.map((t) => t[0]);
const amounts = (T) => T.map((t) => t[1]);
const withCoefs = (S, coef, off) => S.map((sp, i) => [sp, coef[off + i]]);

// The half-reaction method, run at most once per text: its record, or the
// message of why it cannot go on.
function halfOnce(L, R, medium) {
  let done = null;
  return () => {
    if (!done) {
      try {
        done = { method: halfMethod(L, R, medium) };
      } catch (err) {
        done = { message: err.message };
      }
    }
    return done;
  };
}

function resultOf(L, R, half) {
  let bal;
  try {
    bal = balance(L, R);
  } catch (err) {
    bal = { message: err.message };
  }
  if (bal.coef) {
    return { kind: 'balanced', L: withCoefs(L, bal.coef, 0), R: withCoefs(R, bal.coef, L.length) };
  }
  if (bal.multi) return { kind: 'multi', dim: bal.dim, forms: forms(L, R) };
  // A skeleton that lacks water, H⁺, OH⁻ or electrons: the half-reaction
  // method supplies them.
  const hm = half();
  if (hm.method) return { kind: 'completed', L: hm.method.L, R: hm.method.R };
  return { kind: 'none', message: bal.message, why: whyNot(L, R) };
}

// Every substance shown, once, in the order the learner meets it: the
// typed species, then what the result added.
function shownSpecies(L, R, result) {
  const seen = new Set();
  const out = [];
  const all = [...L, ...R, ...species(result.L || []), ...species(result.R || [])];
  for (const sp of all) {
    if (sp.e || seen.has(spKey(sp))) continue;
    seen.add(spKey(sp));
    out.push({ sp, ox: oxNums(sp) });
  }
  return out;
}

export function analyse(text, medium) {
  if (typeof text !== 'string' || !text.trim()) return { kind: 'empty' };
  if (text.length > LIMITS.text) return { kind: 'too large', chars: text.length, most: LIMITS.text };
  const m = medium === 'basic' ? 'basic' : 'acidic';
  let read;
  try {
    read = readWritten(text);
  } catch (err) {
    return { kind: 'unread', message: err.message, at: err.at || null };
  }
  const { L, R } = read;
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
  const half = halfOnce(L, R, m);
  const result = resultOf(L, R, half);
  const written = [...read.cl, ...read.cr].some((c) => c != null);
  const own = written ? judge(L, R, read.cl, read.cr) : null;
  const done = result.L ? result : null;
  const table = done
    ? atomTable(species(done.L), species(done.R), amounts(done.L), amounts(done.R)) : null;
  const redox = done
    ? redoxOf(species(done.L), species(done.R), amounts(done.L), amounts(done.R))
    : redoxOf(L, R);
  // The same, site by site, and the equation as the ions that react.
  const sites = done
    ? redoxSites(species(done.L), species(done.R), amounts(done.L), amounts(done.R))
    : redoxSites(L, R);
  const ionic = done
    ? netIonic(species(done.L), species(done.R), amounts(done.L), amounts(done.R))
    : netIonic(L, R);
  const changes = redox.ox.length > 0 || redox.red.length > 0;
  return {
    kind: 'read', medium: m, read, result, own, table,
    species: shownSpecies(L, R, result),
    redox,
    sites,
    ionic,
    halfReaction: all.some((sp) => sp.e),
    half: changes ? half() : null,
  };
}
