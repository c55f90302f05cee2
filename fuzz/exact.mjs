// Exact fractions for checking the engine: [numerator, denominator] of
// BigInt, the denominator positive, in lowest terms. The checks never trust
// a double beyond 2^53, so every total they compare is one of these.

export function gcd(a, b) {
  if (a < 0n) a = -a;
  if (b < 0n) b = -b;
  while (b) [a, b] = [b, a % b];
  return a;
}

export function rat(n, d = 1n) {
  if (d < 0n) {
    n = -n;
    d = -d;
  }
  const g = gcd(n, d) || 1n;
  return [n / g, d / g];
}

export const ZERO = [0n, 1n];
export const add = (a, b) => rat(a[0] * b[1] + b[0] * a[1], a[1] * b[1]);
export const mul = (a, b) => rat(a[0] * b[0], a[1] * b[1]);
export const same = (a, b) => a[0] === b[0] && a[1] === b[1];
export const show = ([n, d]) => (d === 1n ? `${n}` : `${n}/${d}`);

// The exact value of a finite double: it is a fraction with a power of two
// below.
export function ofDouble(x) {
  let d = 1n;
  while (!Number.isInteger(x)) {
    x *= 2;
    d *= 2n;
  }
  return rat(BigInt(x), d);
}

// Adds a map's counts (times k) into another, keeping first-appearance order.
export function addInto(into, from, k = [1n, 1n]) {
  for (const [el, v] of from) into.set(el, add(into.get(el) ?? ZERO, mul(v, k)));
  return into;
}

// Per element (and "charge") the signed total of coefficient times count
// over both sides, left positive, right negative; a balanced equation leaves
// every total at zero. `exact(sp)` gives a species' counts and charge.
export function residue(L, R, cl, cr, exact) {
  const tot = new Map();
  const put = (key, v) => tot.set(key, add(tot.get(key) ?? ZERO, v));
  const side = (S, cs, sign) => S.forEach((sp, i) => {
    const k = [BigInt(cs[i]) * sign, 1n];
    const x = exact(sp);
    for (const [el, v] of x.counts) put(el, mul(v, k));
    put('charge', mul([x.charge, 1n], k));
  });
  side(L, cl, 1n);
  side(R, cr, -1n);
  return tot;
}
