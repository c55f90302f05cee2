// The one shape of a reaction inside the engine: every operation that takes
// or gives an equation, a half-reaction or a skeleton uses it.
//
//   { L: [[species, coefficient], ...], R: [[species, coefficient], ...] }
//
// Each side lists its terms in written order: the species record the reader
// gives and its coefficient, a number while it is a safe whole number and a
// BigInt past that (as balance and sumHalves give them), a learner's written
// fraction as [numerator, denominator] BigInts, or null where none is given.
// Where atoms are counted a null counts as 1; but a reaction with a null
// anywhere is a skeleton, whose amounts are unknown, so what needs amounts
// (electrons moved, totals of ions) treats it as proportions or balances it
// first.

const termsOf = (S, cs) => S.map((sp, i) => [sp, cs ? cs[i] : null]);

// From species lists and, for either side, its coefficients.
export const reaction = (L, R, cl, cr) => ({ L: termsOf(L, cl), R: termsOf(R, cr) });

// The published operations that count amounts take them only with both
// lists, where a missing entry is 1; without both, the equation is a
// skeleton.
export const counted = (L, R, cl, cr) => (cl && cr
  ? { L: filled(termsOf(L, cl)), R: filled(termsOf(R, cr)) } : reaction(L, R));

// Terms with each coefficient not given written as the 1 it counts as.
export const filled = (T) => T.map(([sp, c]) => [sp, c ?? 1]);

// A two-sided pair of lists, [L, R], as the published operations also take.
export const reactionOf = (x) => (Array.isArray(x) ? { L: x[0], R: x[1] } : x);

export const speciesOf = (T) => T.map((t) => t[0]);
export const amountsOf = (T) => T.map((t) => t[1]);
export const allSpecies = (rx) => speciesOf(rx.L).concat(speciesOf(rx.R));

// The same species without amounts.
export const skeleton = (rx) => reaction(speciesOf(rx.L), speciesOf(rx.R));

export const hasAmounts = (rx) => !rx.L.concat(rx.R).some((t) => t[1] == null);

// The species of rx with the coefficients a balancer gives, left then right.
export const withCoefs = (rx, coef) => ({
  L: rx.L.map(([sp], i) => [sp, coef[i]]),
  R: rx.R.map(([sp], i) => [sp, coef[rx.L.length + i]]),
});
