// Equations balanced per second on a fixed corpus, with the engine loaded in
// this context (a node:vm context would run several times slower than the
// page does). Prints figures; asserts nothing.
import { BAL } from '../page/engine/api.js';
import { CORPUS } from './lib/corpus.mjs';

// Not part of the mix: the one equation whose coefficients pass 2^53.
const LARGE = 'NaB2 + NaC3 + NaN5 + NaO7 + NaF11 + NaP13 + NaS17 + NaCl19 + NaBr23 + NaI29 + '
  + 'NaSi31 + NaSe37 + NaTe41 + NaAs43 -> Na + NaBCNOFPSClBrISiSeTeAs';

// Failures are part of the corpus: the page balances them too.
function tryBalance(L, R) {
  try {
    return BAL.balance(L, R);
  } catch (e) {
    return e;
  }
}

let sink = 0;
function outcome(r) {
  if (r instanceof Error) return 'fails';
  return r.multi ? `several (dim ${r.dim})` : r.coef.join(', ');
}

// Runs fn over the items repeatedly for about ms milliseconds and returns
// items per second.
function rate(items, fn, ms) {
  let n = 0;
  const t0 = performance.now();
  let t = t0;
  do {
    for (const it of items) {
      const r = fn(it);
      if (r) sink++;
    }
    n += items.length;
    t = performance.now();
  } while (t - t0 < ms);
  return n / ((t - t0) / 1000);
}

const parsed = CORPUS.map((eq) => ({ eq, ...BAL.parseEquation(eq) }));
const balanceOnly = (p) => tryBalance(p.L, p.R);
const parseAndBalance = (eq) => {
  const { L, R } = BAL.parseEquation(eq);
  return tryBalance(L, R);
};

// Warm-up so that the figures measure optimised code.
rate(parsed, balanceOnly, 1000);
rate(CORPUS, parseAndBalance, 1000);

const fmt = (x) => Math.round(x).toLocaleString('en-US').padStart(10);
console.log(`${'balance/s'.padStart(10)} ${'parse+bal/s'.padStart(11)}  equation  →  result`);
for (const p of parsed) {
  const b = rate([p], balanceOnly, 250);
  const pb = rate([p.eq], parseAndBalance, 250);
  console.log(`${fmt(b)} ${fmt(pb).padStart(11)}  ${p.eq}  →  ${outcome(balanceOnly(p))}`);
}

const mixB = [];
const mixPB = [];
for (let i = 0; i < 5; i++) {
  mixB.push(rate(parsed, balanceOnly, 400));
  mixPB.push(rate(CORPUS, parseAndBalance, 400));
}
const median = (xs) => xs.slice().sort((a, b) => a - b)[xs.length >> 1];
console.log(`mix of ${CORPUS.length} equations, median of 5 runs:`);
console.log(`  balance only:      ${fmt(median(mixB))} equations/s`);
console.log(`  parse and balance: ${fmt(median(mixPB))} equations/s`);

const large = BAL.parseEquation(LARGE);
const lb = rate([large], balanceOnly, 500);
const top = balanceOnly(large).coef.map(BigInt).reduce((a, b) => (b > a ? b : a));
console.log(`beyond 2^53 (the 14-salt equation, largest coefficient ${top}): ${fmt(lb)} balances/s`);
if (sink < 0) console.log(sink);
