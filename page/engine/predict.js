// What happens when a metal of the activity series meets a salt solution of
// another rung (or a dilute acid): the one record that the predictor draws
// and the quiz asks from, so that the verdict, the equations and the notes
// tell one story.
//
// The order of ACT decides, as a learner is taught, except where E° of the
// two couples says otherwise: there E° decides and the record says so. A
// metal that reacts with cold water meets the water of any salt solution
// first, so it gives the hydroxide and hydrogen, never the other metal.

import { ACT } from '../data/tables.js';
import { parseSpecies } from './parse.js';
import { catalogue } from './catalogue.js';
import { byRules } from './ionic.js';
import { spKey } from './species.js';

const same = (a, b) => spKey(a) === spKey(b);
const sp = (t) => parseSpecies(t);
const ACID = 'H2';

// Below this E°cell (mV) a reaction goes only a little way: K stays near 1.
const BARELY_MV = 10;

// Metals that dissolve in mercury as an amalgam. Iron, cobalt, nickel,
// chromium, manganese and platinum do not (mercury is kept in iron flasks),
// so mercury set free on them stays as droplets.
const AMALGAM = new Set(['Li', 'Na', 'K', 'Ca', 'Sr', 'Ba', 'Mg', 'Al', 'Zn', 'Cd', 'Sn', 'Pb',
  'Cu', 'Ag', 'Au']);

// What hydroxide ions make of each cation that they precipitate: the solid
// and how it looks. Mercury(II) and silver hydroxides lose water at once
// and come down as the oxides. Platinum(II) and gold(III) are left out:
// their solutions hold chloro complexes, and what hydroxide gives with them
// depends on the amounts.
const PRECIPITATES = {
  'Mg^2+': ['Mg(OH)2', 'a white precipitate'],
  'Ca^2+': ['Ca(OH)2', 'a white precipitate'],
  'Al^3+': ['Al(OH)3', 'a white precipitate'],
  'Mn^2+': ['Mn(OH)2', 'an off-white precipitate', ' that darkens in air'],
  'Zn^2+': ['Zn(OH)2', 'a white precipitate'],
  'Cr^3+': ['Cr(OH)3', 'a grey-green precipitate'],
  'Fe^2+': ['Fe(OH)2', 'a green precipitate', ' that turns brown in air'],
  'Cd^2+': ['Cd(OH)2', 'a white precipitate'],
  'Co^2+': ['Co(OH)2', 'a blue precipitate', ' that turns pink on standing'],
  'Ni^2+': ['Ni(OH)2', 'a green precipitate'],
  'Sn^2+': ['Sn(OH)2', 'a white precipitate'],
  'Pb^2+': ['Pb(OH)2', 'a white precipitate'],
  'Cu^2+': ['Cu(OH)2', 'a blue precipitate'],
  'Hg^2+': ['HgO', 'a yellow precipitate'],
  'Ag^+': ['Ag2O', 'a brown precipitate'],
};

// How the metal set free looks where it is not the usual grey.
const DEPOSITS = { Cu: 'reddish-brown', Ag: 'grey/silvery crystals' };

// How a hydroxide of the cation stands in water, by the page's solubility
// rules: 'soluble', 'slightly' or 'insoluble'.
function hydroxideOf(ion) {
  const r = byRules([{ side: 'cation', label: ion }, { side: 'anion', label: 'OH^-' }]);
  return !r ? 'insoluble' : r.slightly ? 'slightly' : r.soluble ? 'soluble' : 'insoluble';
}

// What is seen of the metal set free: mercury on a solid metal, another
// metal set free in liquid mercury, or a solid on a solid.
function sightOf(m, s) {
  if (s === 'Hg') return AMALGAM.has(m) ? 'amalgam' : 'droplets';
  if (m === 'Hg') return AMALGAM.has(s) ? 'dissolves' : 'on mercury';
  return 'coat';
}

const rungOf = (s) => ACT.find((r) => r.s === s);

// The catalogue's couples of a metal (or H2), ion to element, highest E° first.
const couplesOf = (metal) => catalogue().filter((h) => h.couple && same(h.couple.metal, metal));

// A rung's own couple: its ion to its element (for hydrogen, the hydrogen
// electrode).
function rungCouple(r) {
  const ion = sp(r.ion);
  return couplesOf(sp(r.s)).find((h) => same(h.couple.ion, ion)) ?? null;
}

// The metal of couple `m` giving up electrons to the ion of couple `s`, as
// a skeleton: the engine's balance gives its coefficients.
const skeleton = (m, s) => ({
  L: [m.couple.metal, s.couple.ion], R: [m.couple.ion, s.couple.metal],
});

// The metal of rung `mr` with cold water: the hydroxide and hydrogen.
const withWater = (mr) => ({
  L: [sp(mr.s), sp('H2O')], R: [sp(mr.ion), sp('OH^-'), sp('H2')],
});

// The metal of rung `mr` with the acidic solution of a hydrated ion that
// water never gives up as metal: hydrogen, and the ion's hydroxide.
const withAcidicIon = (mr, sr) => ({
  L: [sp(mr.s), sp(sr.ion), sp('H2O')],
  R: [sp(mr.ion), sp(PRECIPITATES[sr.ion][0]), sp('H2')],
});

// Hydroxide ions meeting the cation of the solution: what comes down, if
// anything, and its equation.
function precipitate(ion) {
  const how = hydroxideOf(ion);
  const p = PRECIPITATES[ion];
  if (how === 'soluble' || !p) return { hydroxide: how, ppt: null, then: null };
  const [solid, look, later = ''] = p;
  const s = sp(solid);
  const water = s.counts.H ? [] : [sp('H2O')];
  return {
    hydroxide: how,
    ppt: { sp: s, look, later },
    then: { L: [sp(ion), sp('OH^-')], R: [s, ...water] },
  };
}

// The record of metal `m` (a rung's symbol, not hydrogen) in the solution of
// rung `s` ('H2' for a dilute acid):
//   kind: 'self' (its own ions), 'none', 'displace' (the metal of s plates
//     out), 'acid' (hydrogen from the acid), 'water' (the metal reacts
//     with the water of the solution) or 'hydrolysis' (the metal reacts with
//     the acid of a solution whose metal water never gives up; ppt, its
//     hydroxide);
//   reacts; place of m against s in the series ('above', 'below', 'same');
//   couples: the two rungs' own couples (catalogue entries); via: the
//     metal's couple in the reaction E° gives (another ion of the metal where
//     the rung's own is out of reach), and e0: that reaction's E°cell (mV);
//   barely: e0 so small that the reaction goes only a little way;
//   disagree: where the series and E° order the two couples differently,
//     { e0 } of the rungs' own couples, else null;
//   eq: the net ionic equation's skeleton { L, R } (species), for balance;
//   then, ppt, hydroxide: for 'water', what the hydroxide does with the
//     solution's cation;
//   sight: for the metal set free, 'coat' (on the metal), 'amalgam'
//     (mercury dissolving the metal), 'droplets' (mercury that does not),
//     'dissolves' (in liquid mercury) or 'on mercury'; deposit: how it looks;
//   notes: the keys of the notes that apply.
export function predict(m, s) {
  const mr = rungOf(m);
  const sr = rungOf(s);
  const im = ACT.indexOf(mr);
  const is = ACT.indexOf(sr);
  const cm = rungCouple(mr);
  const cs = rungCouple(sr);
  const rec = {
    metal: m, solution: s, ion: sp(sr.ion),
    place: im < is ? 'above' : im > is ? 'below' : 'same',
    kind: 'none', reacts: false, couples: { metal: cm, solution: cs }, via: null, e0: null,
    barely: false, disagree: null, eq: null, then: null, ppt: null, hydroxide: null,
    sight: null, deposit: null, notes: [],
  };
  const acid = s === ACID;
  if (mr.w === 'cold' && !acid) {
    return Object.assign(rec, {
      kind: 'water', reacts: true, eq: withWater(mr), ...precipitate(sr.ion), notes: ['water'],
    });
  }
  if (m === s) return Object.assign(rec, { kind: 'self' });
  // No metal from the top of the series down to aluminium is set free from
  // water. A metal above such an ion that spares cold water (magnesium in a
  // solution of Al³⁺) meets a solution the hydrated ion makes acidic: it
  // gives hydrogen, and the ion comes down as its hydroxide.
  if (!acid && im < is && is <= ACT.indexOf(rungOf('Al'))) {
    const { ppt, hydroxide } = precipitate(sr.ion);
    return Object.assign(rec, {
      kind: 'hydrolysis', reacts: true, eq: withAcidicIon(mr, sr), ppt, hydroxide,
    });
  }

  // E° of the two rungs' couples, solution's as cathode: where its sign and
  // the series disagree, E° decides.
  const e0 = cs.mv - cm.mv;
  if ((e0 > 0) !== (im < is)) rec.disagree = { e0 };
  // The metal may still reach another of its ions, with a lower couple.
  const via = e0 > 0 ? cm : couplesOf(sp(m))
    .filter((h) => h !== cm && h.v < cs.v).sort((x, y) => x.v - y.v)[0];
  if (!via) return rec;
  const e = cs.mv - via.mv;
  Object.assign(rec, {
    kind: acid ? 'acid' : 'displace', reacts: true, via, e0: e, barely: e < BARELY_MV,
    eq: skeleton(via, cs),
  });
  if (acid) {
    if (mr.w === 'cold') rec.notes.push('violent');
    if (m === 'Pb') rec.notes.push('lead');
  } else {
    rec.sight = sightOf(m, s);
    rec.deposit = DEPOSITS[s] ?? null;
    if (rec.barely) rec.notes.push('barely');
    if (m === 'Mg') rec.notes.push('magnesium');
  }
  if (m === 'Al') rec.notes.push(s === 'Hg' ? 'aluminium amalgam' : 'oxide layer');
  return rec;
}
