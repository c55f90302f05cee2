// PLACEHOLDER: replaced by the element index ELX.
const ELX = new Map();
