// PLACEHOLDER: replaced by the potential, activity and halogen tables.
const SRP = [];
const ACT = [];
const HALO = [];
