// The engine's public object: its operations, in their published order, new
// ones after the first thirteen. The build runs the engine's pieces as one
// module whose tables and helpers stay private, and returns this object as
// the page's BAL.
const BAL = checked({
  parseEquation, parseSpecies, balance, eqHTML, atomTable, oxNums, fmtON,
  halfMethod, fHTML, spHTML, hh, gcd, lcm,
  coefs, sumHalves, electrode,
  judge, whyNot, forms, redoxOf, fText, spKey,
});
