// What makes two species records one substance, and the electron's record.
// The reader, the balancer, the half-reaction method and the sum of halves
// all decide identity and read charges here.

// The electron, as the reader gives it and the half-reaction method adds it.
export const electron = () => ({ f: 'e', counts: {}, charge: -1, state: '', e: true });

// Charges too long for a double: the reader keeps them exactly here, since
// the double it also stores has rounded.
export const BIG_CHARGE = new WeakMap();

// The charge of a species as a BigInt, exact even where the double is not.
export function exactCharge(sp) {
  return BIG_CHARGE.get(sp) ?? BigInt(sp.charge);
}

// One substance: the same formula text and exactly the same charge. The
// state plays no part, so H2O(l) and H2O(g) are one substance. Written as
// text ("Fe|3", "MnO4|-1") so that it can key a table.
export function spKey(sp) {
  return `${sp.f}|${BIG_CHARGE.get(sp) ?? sp.charge}`;
}
