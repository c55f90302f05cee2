
return checked({
  parseEquation, parseSpecies, balance, eqHTML, atomTable, oxNums, fmtON,
  halfMethod, fHTML, spHTML, hh, gcd, lcm,
  coefs, sumHalves, electrode,
  judge, whyNot, forms, redoxOf,
});
})();
