// PLACEHOLDER: replaced by the formula reader.
function parseSpecies() { throw new Error('not built yet'); }
function parseEquation() { throw new Error('not built yet'); }
