// PLACEHOLDER: replaced by the oxidation-number rules.
function oxNums() { throw new Error('not built yet'); }
function fmtON() { throw new Error('not built yet'); }
