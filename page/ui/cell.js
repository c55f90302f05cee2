// PLACEHOLDER: replaced by the cell calculator.
function combine() { return null; }
