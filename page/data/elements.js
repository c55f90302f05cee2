// PLACEHOLDER: replaced by the element table.
const ELS = [];
