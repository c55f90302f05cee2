// PLACEHOLDER: replaced by the displacement predictor.
function idx() { return -1; }
