// PLACEHOLDER: replaced by the half-reaction method.
function halfMethod() { throw new Error('not built yet'); }
