// The electrode a half-reaction runs on. A conducting solid that takes part
// is the electrode: a metal (mercury conducts as a liquid), or lead(IV) or
// manganese(IV) oxide. A neutral compound of the electrode's metal that the
// half-reaction forms or uses (PbSO4 on Pb or on PbO2, AgCl on Ag, Hg2Cl2 on
// Hg) sits on that electrode. With neither, the couple needs an inert
// conductor, platinum: iodine and sulfur take part as solids but do not
// conduct.

import { isMetal } from './oxnums.js';
import { allSpecies } from './reaction.js';

const CONDUCTING_COMPOUNDS = new Set(['PbO2', 'MnO2']);

export function electrode(rx) {
  const taking = allSpecies(rx).filter((sp) => !sp.e && sp.charge === 0);
  const elements = (sp) => Object.keys(sp.counts);
  const pureMetal = (sp) => elements(sp).length === 1 && isMetal(elements(sp)[0]);
  const el = taking.find(pureMetal) || taking.find((sp) => CONDUCTING_COMPOUNDS.has(sp.f)) || null;
  if (!el) return { el: null, on: null };
  const metal = elements(el).find(isMetal);
  const on = taking.find((sp) => sp !== el && sp.f !== el.f && elements(sp).length > 1
    && elements(sp).includes(metal)) || null;
  return { el, on };
}
