// The sum of two half-reactions, as the half-reaction method writes it and
// as a cell runs: each half is scaled by the smallest whole multiplier that
// makes the electrons one gives equal to those the other takes, the terms of
// one substance are netted, and what stands equally on both sides (the
// electrons always) cancels. The netting runs in BigInt, so it is exact at
// any size; each number comes back plain while it is a safe integer.

import { bigToNum, gcdBig } from './rational.js';
import { spKey } from './species.js';

const SUM_NO_TRANSFER = 'These two half-reactions cannot be added: '
  + 'one must give electrons and the other take them.';
const SUM_NOT_WHOLE = 'Coefficients must be positive whole numbers.';

function wholeCoef(c) {
  if (typeof c === 'bigint' ? c > 0n : Number.isSafeInteger(c) && c > 0) return BigInt(c);
  throw new Error(SUM_NOT_WHOLE);
}

// Electrons taken (standing on the left) less electrons given (on the right).
function electronsTaken({ L, R }) {
  let n = 0n;
  for (const [sp, c] of L) if (sp.e) n += wholeCoef(c);
  for (const [sp, c] of R) if (sp.e) n -= wholeCoef(c);
  return n;
}

// Each half is a reaction with amounts. Out: the sum, a reaction, with the
// electrons transferred `n` and the two multipliers `ka` and `kb`.
// Substances stand in the order first met, reading the first half (its
// left side, then its right) and then the second; each is the first species
// record met under its identity.
export function sumHalves(a, b) {
  const na = electronsTaken(a);
  const nb = electronsTaken(b);
  if (!na || !nb || (na > 0n) === (nb > 0n)) throw new Error(SUM_NO_TRANSFER);
  const ua = na < 0n ? -na : na;
  const ub = nb < 0n ? -nb : nb;
  const m = ua / gcdBig(ua, ub) * ub;
  const ka = m / ua;
  const kb = m / ub;
  const table = new Map();
  for (const [T, k] of [[a.L, ka], [a.R, -ka], [b.L, kb], [b.R, -kb]]) {
    for (const [sp, c] of T) {
      const key = spKey(sp);
      const t = k * wholeCoef(c);
      const had = table.get(key);
      if (had) had.t += t;
      else table.set(key, { sp, t });
    }
  }
  const L = [];
  const R = [];
  for (const { sp, t } of table.values()) {
    if (t > 0n) L.push([sp, bigToNum(t)]);
    else if (t < 0n) R.push([sp, bigToNum(-t)]);
  }
  return { L, R, n: bigToNum(m), ka: bigToNum(ka), kb: bigToNum(kb) };
}
