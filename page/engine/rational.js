// Exact rational arithmetic. A Rational is a pair [numerator, denominator],
// the denominator positive, in lowest terms. Both parts are plain numbers
// while both are safe integers (below 2^53 in magnitude) and both are BigInt
// otherwise. Every operation checks its products before trusting them and
// redoes only that step in BigInt when a double would have rounded, so the
// equations of everyday chemistry never leave doubles and no result is ever
// silently rounded.

const BIG_SAFE = BigInt(Number.MAX_SAFE_INTEGER);

// Euclid with the remainder of doubles, which is exact, so fractions work
// too: gcd(0.5, 1) is 0.5.
export function gcd(a, b) {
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

export function lcm(a, b) {
  return a / gcd(a, b) * b;
}

// The BigInt twin of gcd; the reader's exact counts and the half-reaction
// method use it too.
export function gcdBig(a, b) {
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
export function exactSum(T, of) {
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

export function toBig(x) {
  return typeof x === 'bigint' ? x : BigInt(x);
}

export function fitsNum(x) {
  return x <= BIG_SAFE && x >= -BIG_SAFE;
}

export function bigToNum(x) {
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
export function fmul(a, b) {
  if (!a[0] || !b[0]) return [0, 1];
  if (typeof a[0] === 'number' && typeof b[0] === 'number') {
    const n = a[0] * b[0];
    const d = a[1] * b[1];
    if (Number.isSafeInteger(n) && Number.isSafeInteger(d)) return d === 1 ? [n, 1] : fr(n, d);
  }
  return frBig(toBig(a[0]) * toBig(b[0]), toBig(a[1]) * toBig(b[1]));
}

export function fsub(a, b) {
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

export function fdiv(a, b) {
  if (!a[0]) return [0, 1];
  if (typeof a[0] === 'number' && typeof b[0] === 'number') {
    const n = a[0] * b[1];
    const d = a[1] * b[0];
    if (Number.isSafeInteger(n) && Number.isSafeInteger(d)) return fr(n, d);
  }
  return frBig(toBig(a[0]) * toBig(b[1]), toBig(a[1]) * toBig(b[0]));
}

export function fneg(a) {
  return a[0] ? [-a[0], a[1]] : [a[0], a[1]];
}

// Entries are numbers, BigInts or [numerator, denominator] pairs of either.
export function toRat(x) {
  if (Array.isArray(x)) return fr(x[0], x[1]);
  return Number.isSafeInteger(x) ? [x || 0, 1] : fr(x);
}
