// The exact balancer: the smallest whole-number coefficients, found as the
// null space of the equation's composition matrix.
//
// Exact at any size. A Rational is a pair [numerator, denominator], the
// denominator positive, in lowest terms. Both parts are plain numbers while
// both are safe integers (below 2^53 in magnitude) and both are BigInt
// otherwise. Every operation checks its products before trusting them and
// redoes only that step in BigInt when a double would have rounded, so the
// equations of everyday chemistry never leave doubles and no result is ever
// silently rounded.
//
// Coefficients come back the same way, entry by entry: `coef` (and what
// toInts returns) holds plain numbers wherever they are safe integers and
// BigInt where they are not. Only huge counts or long chains of large
// coefficients get there; a caller doing arithmetic on such coefficients
// must use BigInt, and mixing the two types throws rather than rounds.
//
// Counts that are not safe integers (a decimal multiplier such as 0.1, or a
// count longer than a double holds) are taken from exactCounts, which reads
// the formula text as the exact decimal written: 0.1O2 holds 1/5 O. A charge
// past 2^53 comes from exactCharge in the same way.

const BIG_SAFE = BigInt(Number.MAX_SAFE_INTEGER);

// Euclid with the remainder of doubles, which is exact, so fractions work
// too: gcd(0.5, 1) is 0.5.
function gcd(a, b) {
  // The remainder of Infinity or NaN is NaN, which would never reach 0.
  if (!Number.isFinite(a) || !Number.isFinite(b)) return NaN;
  a = Math.abs(a);
  b = Math.abs(b);
  while (b !== 0) {
    const t = a % b;
    a = b;
    b = t;
  }
  return a;
}

function lcm(a, b) {
  return a / gcd(a, b) * b;
}

// The BigInt twin of gcd; the reader's exact counts and the half-reaction
// method use it too.
function gcdBig(a, b) {
  if (a < 0n) a = -a;
  if (b < 0n) b = -b;
  while (b) {
    const t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// The sum over terms [species, whole coefficient] of coefficient times an
// exact [numerator, denominator] value of the species, in lowest terms.
function exactSum(T, of) {
  let p = 0n;
  let q = 1n;
  for (const [sp, n] of T) {
    const [a, b] = of(sp);
    p = p * b + BigInt(n) * a * q;
    q *= b;
  }
  const g = gcdBig(p, q) || 1n;
  return [p / g, q / g];
}

function toBig(x) {
  return typeof x === 'bigint' ? x : BigInt(x);
}

function fitsNum(x) {
  return x <= BIG_SAFE && x >= -BIG_SAFE;
}

function bigToNum(x) {
  return fitsNum(x) ? Number(x) : x;
}

// The exact value of a finite double. Doubling a non-integer never
// overflows and is exact, and a double has at most 1074 binary places.
function dblRat(x) {
  if (!Number.isFinite(x)) throw new Error(`Not a finite number: ${x}`);
  let d = 1n;
  while (!Number.isInteger(x)) {
    x *= 2;
    d *= 2n;
  }
  return [BigInt(x), d];
}

function frBig(n, d) {
  if (d < 0n) {
    n = -n;
    d = -d;
  }
  const g = gcdBig(n, d);
  if (g > 1n) {
    n /= g;
    d /= g;
  }
  return fitsNum(n) && fitsNum(d) ? [Number(n), Number(d)] : [n, d];
}

function fr(n, d = 1) {
  if (typeof n === 'number' && typeof d === 'number') {
    if (d < 0) {
      n = -n;
      d = -d;
    }
    const g = gcd(n, d) || 1;
    const p = n / g || 0;
    const q = d / g;
    if (Number.isSafeInteger(p) && Number.isSafeInteger(q)) return [p, q];
  }
  const [an, ad] = typeof n === 'bigint' ? [n, 1n] : dblRat(n);
  const [bn, bd] = typeof d === 'bigint' ? [d, 1n] : dblRat(d);
  return frBig(an * bd, ad * bn);
}

// A product of two safe integers that is itself a safe integer is exact;
// one that is not has rounded to 2^53 or beyond, so Number.isSafeInteger
// on the result is a sound overflow test.
function fmul(a, b) {
  if (!a[0] || !b[0]) return [0, 1];
  if (typeof a[0] === 'number' && typeof b[0] === 'number') {
    const n = a[0] * b[0];
    const d = a[1] * b[1];
    if (Number.isSafeInteger(n) && Number.isSafeInteger(d)) return d === 1 ? [n, 1] : fr(n, d);
  }
  return frBig(toBig(a[0]) * toBig(b[0]), toBig(a[1]) * toBig(b[1]));
}

function fsub(a, b) {
  if (!b[0]) return a;
  if (typeof a[0] === 'number' && typeof b[0] === 'number') {
    if (a[1] === 1 && b[1] === 1) {
      const n = a[0] - b[0];
      if (Number.isSafeInteger(n)) return [n, 1];
    } else {
      const x = a[0] * b[1];
      const y = b[0] * a[1];
      const d = a[1] * b[1];
      if (Number.isSafeInteger(x) && Number.isSafeInteger(y) && Number.isSafeInteger(d)) {
        const n = x - y;
        if (Number.isSafeInteger(n)) return fr(n, d);
      }
    }
  }
  return frBig(toBig(a[0]) * toBig(b[1]) - toBig(b[0]) * toBig(a[1]), toBig(a[1]) * toBig(b[1]));
}

function fdiv(a, b) {
  if (!a[0]) return [0, 1];
  if (typeof a[0] === 'number' && typeof b[0] === 'number') {
    const n = a[0] * b[1];
    const d = a[1] * b[0];
    if (Number.isSafeInteger(n) && Number.isSafeInteger(d)) return fr(n, d);
  }
  return frBig(toBig(a[0]) * toBig(b[1]), toBig(a[1]) * toBig(b[0]));
}

function fneg(a) {
  return a[0] ? [-a[0], a[1]] : [a[0], a[1]];
}

// Entries are numbers, BigInts or [numerator, denominator] pairs of either.
function toRat(x) {
  if (Array.isArray(x)) return fr(x[0], x[1]);
  return Number.isSafeInteger(x) ? [x || 0, 1] : fr(x);
}

// Gauss-Jordan elimination over exact fractions. The basis it returns is
// the one read off the reduced row echelon form, which is unique, so the
// choice of pivots never changes the coefficients.
//
// A caller that acts only on a one-dimensional null space passes `most` = 1:
// a larger basis is then counted, not built (its entries are null), since an
// equation of thousands of species would otherwise fill millions of entries
// only to learn that it has several balanced forms.
function nullspace(M, ncol, most = Infinity) {
  const A = M.map((r) => r.map(toRat));
  const pivots = [];
  for (let c = 0; c < ncol && pivots.length < A.length; c++) {
    const r = pivots.length;
    let p = r;
    while (p < A.length && !A[p][c][0]) p++;
    if (p === A.length) continue;
    const row = A[p];
    A[p] = A[r];
    A[r] = row;
    const pv = row[c];
    if (pv[0] !== 1 || pv[1] !== 1) {
      for (let j = 0; j < ncol; j++) row[j] = fdiv(row[j], pv);
    }
    for (let i = 0; i < A.length; i++) {
      const f = A[i][c];
      if (i === r || !f[0]) continue;
      const other = A[i];
      for (let j = 0; j < ncol; j++) {
        if (row[j][0]) other[j] = fsub(other[j], fmul(f, row[j]));
      }
    }
    pivots.push(c);
  }
  const free = [];
  for (let c = 0; c < ncol; c++) if (!pivots.includes(c)) free.push(c);
  if (free.length > most) return free.map(() => null);
  const basis = [];
  for (const c of free) {
    const v = [];
    for (let j = 0; j < ncol; j++) v.push([0, 1]);
    v[c] = [1, 1];
    pivots.forEach((pc, r) => { v[pc] = fneg(A[r][c]); });
    basis.push(v);
  }
  return basis;
}

// The first non-zero entry made positive; `x ? -x : x` keeps -0 out.
function signFirst(w) {
  const first = w.find(Boolean);
  return first < 0 ? w.map((x) => (x ? -x : x)) : w;
}

function intsNum(v) {
  let l = 1;
  for (const [, d] of v) {
    if (typeof d !== 'number') return null;
    if (d !== 1) l = lcm(l, d);
    if (!Number.isSafeInteger(l)) return null;
  }
  const w = [];
  let g = 0;
  for (const [n, d] of v) {
    const m = n * (l / d);
    if (!Number.isSafeInteger(m)) return null;
    w.push(m);
    g = gcd(g, m);
  }
  return signFirst(g > 1 ? w.map((x) => x / g) : w);
}

function intsBig(v) {
  let l = 1n;
  for (const [, d] of v) {
    const bd = toBig(d);
    l = l / gcdBig(l, bd) * bd;
  }
  let g = 0n;
  const w = v.map(([n, d]) => {
    const m = toBig(n) * (l / toBig(d));
    g = gcdBig(g, m);
    return m;
  });
  return signFirst(g > 1n ? w.map((x) => x / g) : w).map(bigToNum);
}

function toInts(v) {
  return intsNum(v) || intsBig(v);
}

function balance(L, R) {
  const sp = L.concat(R);
  const n = sp.length;
  const rowOf = new Map();
  const els = [];
  const M = [];
  sp.forEach((s, j) => {
    const left = j < L.length;
    const keys = Object.keys(s.counts);
    const exact = keys.every((e) => Number.isSafeInteger(s.counts[e])) ? null : exactCounts(s);
    for (const e of keys) {
      let i = rowOf.get(e);
      if (i === undefined) {
        i = els.length;
        rowOf.set(e, i);
        els.push(e);
        M.push(new Array(n).fill(0));
      }
      if (exact) {
        const [num, den] = exact.get(e);
        M[i][j] = [left ? num : -num, den];
      } else {
        M[i][j] = left ? s.counts[e] : -s.counts[e];
      }
    }
  });
  if (sp.some((s) => s.charge !== 0)) {
    M.push(sp.map((s, j) => {
      const q = Number.isSafeInteger(s.charge) ? s.charge : exactCharge(s);
      return j < L.length ? q : -q;
    }));
  }

  const has = (x) => (Array.isArray(x) ? x[0] !== 0n : x !== 0);
  M.slice(0, els.length).forEach((row, i) => {
    const onLeft = row.slice(0, L.length).some(has);
    const onRight = row.slice(L.length).some(has);
    if (onLeft !== onRight) {
      throw new Error(`${els[i]} appears only on the ${onLeft ? 'left' : 'right'} side, so the equation cannot be balanced. Check the formulas.`);
    }
  });

  const ns = nullspace(M, n, 1);
  if (ns.length === 0) throw new Error('No balanced form exists — check the formulas (and charges).');
  if (ns.length > 1) return { multi: true, dim: ns.length, els };
  const coef = toInts(ns[0]);
  if (coef.some((x) => x <= 0)) {
    throw new Error('This cannot be balanced with all substances on the sides given (a substance may be on the wrong side, or not take part).');
  }
  return { coef, els };
}
