// What forms at each electrode when a compound is electrolysed, molten or
// in water, between inert or metal electrodes: the half-reaction at each
// electrode with its product and the reasons, the overall reaction summed
// from the two, what happens to the solution, and the least voltage that
// must be applied, from the potential table.

import { ELX } from './elx.js';
import { catalogue, termsText } from './catalogue.js';
import { parseSpecies, readWritten } from './parse.js';
import { andList, fText, hh } from './notation.js';
import { splitIons } from './ions.js';
import { byRules } from './ionic.js';
import { sumHalves } from './sum.js';
import { spKey } from './species.js';
import { gcd } from './rational.js';
import { filled } from './reaction.js';

// The table's rows by their text, read once.
let rows = null;
function row(e) {
  rows ??= new Map(catalogue().map((h) => [h.e, h]));
  return rows.get(e);
}
const H_ACID = '2H^+ + 2e^- -> H2';
const H_BASE = '2H2O + 2e^- -> H2 + 2OH^-';
const O_ACID = 'O2 + 4H^+ + 4e^- -> 2H2O';
const O_BASE = 'O2 + 2H2O + 4e^- -> 4OH^-';
const MNO2 = 'MnO2 + 4H^+ + 2e^- -> Mn^2+ + 2H2O';
const AGCL = 'AgCl + e^- -> Ag + Cl^-';

// How water, a cation and an anion behave at the electrodes in water. The
// metals from Li to Al are never reduced; Mn²⁺ gives hydrogen save under
// special conditions; from Zn to Pb the metal deposits thanks to hydrogen's
// overpotential; below hydrogen it deposits by E° alone.
const CATIONS = {
  'H^+': 'acid',
  'Li^+': 'never', 'K^+': 'never', 'Ba^2+': 'never', 'Sr^2+': 'never', 'Ca^2+': 'never',
  'Na^+': 'never', 'Mg^2+': 'never', 'Al^3+': 'never',
  'Mn^2+': 'manganese',
  'Zn^2+': 'overpotential', 'Cd^2+': 'overpotential', 'Co^2+': 'overpotential',
  'Ni^2+': 'overpotential', 'Pb^2+': 'overpotential',
  'Cu^2+': 'below', 'Ag^+': 'below',
};
const ANIONS = {
  'F^-': 'halide', 'Cl^-': 'halide', 'Br^-': 'halide', 'I^-': 'halide',
  'SO4^2-': 'oxo', 'NO3^-': 'oxo', 'OH^-': 'hydroxide',
};
const HALOGEN = { 'F^-': 'F2', 'Cl^-': 'Cl2', 'Br^-': 'Br2', 'I^-': 'I2' };
// The element at its highest oxidation number in each oxoanion.
const CENTRAL = { 'SO4^2-': 'sulfur at +6', 'NO3^-': 'nitrogen at +5' };
// The acid an anion leaves with H⁺, and a hydroxide's look where it
// precipitates.
const ACID_OF = {
  'SO4^2-': 'H₂SO₄', 'NO3^-': 'HNO₃', 'Cl^-': 'HCl', 'Br^-': 'HBr', 'I^-': 'HI',
};
const HYDROXIDE = {
  'Mg^2+': 'white Mg(OH)₂', 'Al^3+': 'white Al(OH)₃', 'Cu^2+': 'pale blue Cu(OH)₂',
  'Ni^2+': 'green Ni(OH)₂', 'Zn^2+': 'white Zn(OH)₂', 'Ag^+': 'brown Ag₂O',
};
const SOLUBLE_HYDROXIDE = new Set(['Li^+', 'Na^+', 'K^+', 'Ba^2+', 'Sr^2+']);
const COLOUR = { 'Cu^2+': 'blue', 'Ni^2+': 'green' };
// Halides that melt as salts of ions (a molten salt needs both).
const MELTS = new Set(['Li^+', 'Na^+', 'K^+', 'Mg^2+', 'Ca^2+', 'Sr^2+', 'Ba^2+', 'Zn^2+',
  'Pb^2+', 'Ag^+']);
const NO_MELT = {
  'H^+': 'a pure hydrogen halide is a molecular substance, not a salt, and gives no melt of ions',
  'Al^3+': 'aluminium chloride turns to vapour before it melts at ordinary pressure; aluminium is'
    + ' made by electrolysing Al₂O₃ dissolved in molten cryolite',
  'Cu^2+': 'copper(II) halides break down on strong heating (CuCl₂ to CuCl and Cl₂) before they'
    + ' melt',
};

// The electrodes a learner can choose.
export const ELECTRODES = ['inert', 'Cu', 'Ag', 'Ni', 'Zn'];
const METAL_ION = { Cu: 'Cu^2+', Ag: 'Ag^+', Ni: 'Ni^2+', Zn: 'Zn^2+' };

// The compounds the pane offers, in its order.
export const COMPOUNDS = [
  'NaCl', 'CuSO4', 'KI', 'AgNO3', 'Na2SO4', 'H2SO4', 'NaOH', 'CuCl2', 'ZnSO4', 'KBr', 'MgCl2',
  'NiSO4', 'Pb(NO3)2', 'HCl', 'KNO3', 'NaF', 'MnSO4', 'ZnCl2', 'CuBr2', 'CaCl2', 'LiCl', 'KOH',
  'PbBr2',
];

// The compounds as the pane lists them: formula, text, whether a solution
// and a melt of it are predicted, and whether its strength matters (a
// chloride).
let listed = null;
export function electrolytes() {
  const can = (f, state) => {
    try {
      ionsOf(f, state);
      return true;
    } catch {
      return false;
    }
  };
  listed ??= Object.freeze(COMPOUNDS.map((f) => {
    const chloride = splitIons(sp(f)).some((p) => p.label === 'Cl^-');
    return Object.freeze({
      f, text: fText(sp(f)), aqueous: can(f, 'aqueous'), molten: can(f, 'molten'), chloride,
    });
  }));
  return listed;
}

const name = (sp) => ELX.get(sp.f)?.n.toLowerCase();
const PRODUCT_NAMES = {
  H2: 'hydrogen', O2: 'oxygen', F2: 'fluorine', Cl2: 'chlorine', Br2: 'bromine', I2: 'iodine',
  MnO2: 'manganese(IV) oxide', AgCl: 'silver chloride',
};
const nameOf = (sp) => (sp.charge ? `${fText(sp)} ions` : PRODUCT_NAMES[sp.f] ?? name(sp));
const volts = (mv) => (mv > 0 ? '+' : mv < 0 ? '−' : '')
  + `${Math.floor(Math.abs(mv) / 1000)}.${String(Math.abs(mv) % 1000).padStart(3, '0')}`;
const eo = (h) => `${volts(h.mv)} V`;
const flip = (T) => ({ L: T.R, R: T.L });
const sp = (t) => parseSpecies(t);
const same = (a, b) => spKey(a) === spKey(b);

// A half-reaction run at an electrode: the table's row as a reduction, or
// backwards as an oxidation; the forms of its couple in acid and in base,
// for the least voltage; the product named.
function half(e, dir, product, forms = {}) {
  const h = row(e);
  return {
    terms: dir === 'red' ? h.terms : flip(h.terms), row: h, dir, product,
    acid: forms.acid === undefined ? h : forms.acid,
    base: forms.base === undefined ? h : forms.base,
  };
}

// A half-reaction outside the table, for a melt.
function typedHalf(text, product) {
  const rx = readWritten(text);
  return { terms: { L: filled(rx.L), R: filled(rx.R) }, product };
}

// The couple of a cation with its metal, from the table.
const coupleOf = (ion) => catalogue().find((h) => h.couple && same(h.couple.ion, ion));

// The compound read as one cation and one anion, with what stops the page
// predicting it.
function ionsOf(compound, state) {
  const c = sp(compound);
  if (c.e || c.charge !== 0) {
    throw new Error('Type a neutral compound (a salt, acid or base), not an ion.');
  }
  const parts = splitIons(c);
  if (!parts) {
    throw new Error(`${fText(c)} is not a salt, acid or base that the page can read as its ions.`);
  }
  const cations = parts.filter((p) => p.side === 'cation');
  const anions = parts.filter((p) => p.side === 'anion');
  if (cations.length !== 1 || anions.length !== 1) {
    throw new Error('The page predicts compounds of one kind of cation and one kind of anion.');
  }
  const [cat] = cations;
  const [an] = anions;
  const kinds = (table) => andList(Object.keys(table).map((t) => fText(sp(t))));
  if (!CATIONS[cat.label]) {
    throw new Error(`The page predicts compounds of ${kinds(CATIONS)}, not of ${fText(cat.ion)}.`);
  }
  if (!ANIONS[an.label]) {
    throw new Error(`The page predicts compounds of ${kinds(ANIONS)}, not of ${fText(an.ion)}.`);
  }
  if (state === 'molten') {
    if (parts.some((p) => p.side === 'water')) {
      throw new Error('A hydrate loses its water on heating before it melts: type the salt'
        + ' without its water.');
    }
    if (ANIONS[an.label] !== 'halide') {
      throw new Error(`Molten ${fText(c)} is not predicted here: a molten salt gives its metal`
        + ' and its non-metal, so the page takes halides only (of F⁻, Cl⁻, Br⁻ or I⁻).');
    }
    if (!MELTS.has(cat.label)) {
      const melts = andList([...MELTS].map((t) => fText(sp(t))));
      throw new Error(`Molten ${fText(c)} is not predicted here: ${NO_MELT[cat.label]
        ?? `the page takes molten halides of ${melts} only`}.`);
    }
  } else if (cat.label === 'H^+') {
    if (an.label === 'NO3^-') {
      throw new Error('In nitric acid the nitrate ion itself is reduced at the cathode (to NO and'
        + ' other products), so the page does not predict it.');
    }
    if (an.label === 'F^-') {
      throw new Error('HF is a weak acid, mostly undissociated in water, so the page does not'
        + ' predict it.');
    }
  } else {
    const r = byRules(parts);
    if (r && !r.soluble) {
      throw new Error(`${fText(c)} is ${r.slightly ? 'only slightly soluble' : 'insoluble'} in`
        + ` water, so it gives no solution to electrolyse. ${r.rule}`);
    }
  }
  if (cat.label === 'Mn^2+' && ANIONS[an.label] === 'halide' && state !== 'molten') {
    throw new Error('The page predicts Mn²⁺ with sulfate or nitrate only: with a halide, what'
      + ' forms at an inert anode is not settled by the E° table.');
  }
  return { compound: c, cat, an };
}

// The cathode in water. The electrode's own metal takes no part.
function cathodeInWater(cat, acid) {
  const ion = fText(cat.ion);
  const water = row(H_BASE);
  const waterHalf = () => half(acid ? H_ACID : H_BASE, 'red', sp('H2'),
    { acid: row(H_ACID), base: water });
  const kind = CATIONS[cat.label];
  if (kind === 'acid') {
    return [waterHalf(), 'The acid\'s H⁺ ions are reduced: hydrogen forms (E° of H⁺/H₂ ='
      + ` ${eo(row(H_ACID))}).`];
  }
  const c = coupleOf(cat.ion);
  const metal = c.couple.metal;
  if (kind === 'never') {
    return [waterHalf(), `${ion} is never reduced in water, like the ions of every metal from`
      + ` Li to Al in the activity series: its E° (${eo(c)}) lies far below that of water`
      + ` (${eo(water)}), so water is reduced instead: H₂ bubbles off and OH⁻ is left in the`
      + ' solution.'];
  }
  if (kind === 'manganese') {
    return [waterHalf(), `${ion} is not reduced in ordinary electrolysis: its E° (${eo(c)}) lies`
      + ` below that of water (${eo(water)}), so water is reduced and H₂ forms. Manganese metal`
      + ' deposits only under special conditions, such as the carefully controlled, buffered'
      + ' solutions used to win manganese industrially.'];
  }
  const h = half(c.e, 'red', metal);
  if (kind === 'overpotential') {
    return [h, `${ion} is reduced and ${name(metal)} deposits on the cathode. From E° alone`
      + ` hydrogen would be expected, since E° of ${ion}/${fText(metal)} (${eo(c)}) lies below`
      + ` that of H⁺/H₂ (${eo(row(H_ACID))}); but hydrogen forms on a metal only with an extra`
      + ' voltage, its overpotential, so the metal deposits instead, as for every metal from'
      + ' zinc to lead.'];
  }
  return [h, `${ion} is reduced more easily than water: its E° (${eo(c)}) lies above those of`
    + ` H⁺/H₂ (${eo(row(H_ACID))}) and of water (${eo(water)}), so ${name(metal)} deposits on`
    + ' the cathode.'];
}

// The anode in water: what an inert anode gives, then whether a metal
// anode dissolves instead.
function anodeInWater(cat, an, conc, anode) {
  const a = fText(an.ion);
  const o2 = row(O_ACID);
  const kind = ANIONS[an.label];
  const waterOx = () => half(O_ACID, 'ox', sp('O2'), { acid: o2, base: row(O_BASE) });
  let inert;
  if (kind === 'hydroxide') {
    inert = [half(O_BASE, 'ox', sp('O2'), { acid: o2, base: row(O_BASE) }),
      `In a basic solution OH⁻ ions are oxidised: O₂ forms and water is left (E° of O₂/OH⁻ =`
      + ` ${eo(row(O_BASE))}).`];
  } else if (cat.label === 'Mn^2+') {
    inert = [half(MNO2, 'ox', sp('MnO2'), { base: null }), `Mn²⁺ is oxidised to MnO₂, which`
      + ` coats the anode: E° of MnO₂/Mn²⁺ (${eo(row(MNO2))}) lies just below that of O₂/H₂O`
      + ` (${eo(o2)}), and oxygen also forms only with an overpotential. This is how manganese`
      + ' dioxide for batteries is made.'];
  } else if (kind === 'oxo') {
    inert = [waterOx(), `${a} is never oxidised at the anode (${CENTRAL[an.label]}, its highest`
      + ' oxidation number), like the other oxoanions and fluoride; water is oxidised instead:'
      + ' O₂ bubbles off and H⁺ is left in the solution.'];
  } else {
    const x = row(`${HALOGEN[an.label]} + 2e^- -> 2${an.label}`);
    const X = sp(HALOGEN[an.label]);
    if (an.label === 'F^-') {
      inert = [waterOx(), `F⁻ is never oxidised in water: E° of F₂/F⁻ (${eo(x)}) lies far above`
        + ` that of O₂/H₂O (${eo(o2)}), so water is oxidised instead: O₂ bubbles off and H⁺ is`
        + ' left in the solution.'];
    } else if (an.label !== 'Cl^-') {
      const colour = an.label === 'I^-' ? 'brown' : 'orange-brown';
      inert = [half(x.e, 'ox', X), `${a} is oxidised more easily than water: E° of`
        + ` ${fText(X)}/${a} (${eo(x)}) lies below that of O₂/H₂O (${eo(o2)}), so ${nameOf(X)}`
        + ` forms and the solution turns ${colour} around the anode.`];
    } else if (conc === 'dilute') {
      inert = [waterOx(), 'In a dilute chloride solution mostly O₂ forms, as E° predicts: E° of'
        + ` O₂/H₂O (${eo(o2)}) lies below that of Cl₂/Cl⁻ (${eo(x)}). Some Cl₂ forms too, and`
        + ' less the more dilute the solution.'];
    } else {
      inert = [half(x.e, 'ox', X), `From E° alone water would be oxidised first (E° of O₂/H₂O,`
        + ` ${eo(o2)}, lies below that of Cl₂/Cl⁻, ${eo(x)}); but oxygen forms only with a large`
        + ' overpotential, an extra voltage at the electrode, while chlorine needs little. So in'
        + ' a concentrated chloride solution Cl₂ forms.'];
    }
  }
  if (anode === 'inert') return inert;
  const metal = sp(anode);
  const own = name(metal);
  if (kind === 'hydroxide') {
    throw new Error(`In a basic solution a metal anode is covered by its oxide or hydroxide (a`
      + ` nickel one is not attacked at all), so it does not simply dissolve: choose an inert`
      + ' anode.');
  }
  const alt = inert[0];
  const instead = `lies below that of the couple an inert anode would run (${eo(alt.row)},`
    + ` giving ${fText(alt.product)})`;
  if (anode === 'Ag' && an.label === 'Cl^-') {
    const h = half(AGCL, 'ox', sp('AgCl'));
    return [h, `The silver anode is oxidised more easily than anything in the solution: E° of`
      + ` AgCl/Ag (${eo(h.row)}) ${instead}. With the chloride ions it forms silver chloride,`
      + ' which does not dissolve and coats the anode.'];
  }
  if (kind === 'halide' && an.label !== 'F^-' && anode !== 'Zn' && anode !== 'Ni') {
    const salt = { Cu: 'copper(I)', Ag: 'silver' }[anode];
    const halide = { 'Br^-': 'bromide', 'I^-': 'iodide', 'Cl^-': 'chloride' }[an.label];
    throw new Error(`A ${own} anode in a${halide === 'iodide' ? 'n' : ''} ${halide} solution is`
      + ` coated with ${salt} ${halide}, whose half-reaction the E° table does not list: choose`
      + ' an inert anode.');
  }
  const c = coupleOf(sp(METAL_ION[anode]));
  const h = half(c.e, 'ox', c.couple.ion);
  return [h, `The ${own} anode is oxidised more easily than anything in the solution: E° of`
    + ` ${fText(c.couple.ion)}/${fText(metal)} (${eo(c)}) ${instead}. So the anode dissolves`
    + ` as ${fText(c.couple.ion)}, whatever the solution${anode === 'Cu' && cat.label === 'Cu^2+'
      ? ' (this is how copper is refined)' : ''}.`];
}

// Water, H⁺ and OH⁻ written last on each side, as a textbook writes them.
const LAST = (s) => (s.f === 'H2O' && !s.charge ? 1 : s.f === 'H' && s.charge === 1 ? 2
  : s.f === 'OH' && s.charge === -1 ? 3 : 0);
const textbook = (T) => T.map((t, i) => [t, i]).sort((x, y) => LAST(x[0][0]) - LAST(y[0][0])
  || x[1] - y[1]).map(([t]) => t);

// The overall reaction: the two halves summed, H⁺ and OH⁻ on one side made
// into water, water netted across, and a factor common to all divided out.
function overallOf(c, a) {
  const s = sumHalves(c.terms, a.terms);
  if (!s.L.length && !s.R.length) return { L: [], R: [], n: s.n };
  const W = sp('H2O');
  const is = (T, f, q) => T.find(([x]) => x.f === f && x.charge === q);
  let { L, R } = s;
  const neutral = (T) => {
    const h = is(T, 'H', 1);
    const oh = is(T, 'OH', -1);
    if (!h || !oh) return T;
    const k = Math.min(h[1], oh[1]);
    const out = T.map(([x, n]) => [x, x === h[0] || x === oh[0] ? n - k : n]);
    const w = out.find(([x]) => same(x, W));
    if (w) w[1] += k;
    else out.push([W, k]);
    return out;
  };
  L = neutral(L);
  R = neutral(R);
  const wl = is(L, 'H2O', 0)?.[1] ?? 0;
  const wr = is(R, 'H2O', 0)?.[1] ?? 0;
  const less = Math.min(wl, wr);
  const net = (T) => T.map(([x, n]) => [x, same(x, W) ? n - less : n]).filter(([, n]) => n > 0);
  L = net(L);
  R = net(R);
  const g = [...L, ...R].reduce((x, [, n]) => gcd(x, n), s.n);
  const div = (T) => textbook(T.map(([x, n]) => [x, n / g]));
  return { L: div(L), R: div(R), n: s.n / g };
}

const has = (T, label) => T.some(([x]) => spKey(x) === spKey(sp(label)));

// What happens to the solution, read from the overall reaction.
function solutionOf(o, cat, an, compound, cHalf, aHalf) {
  const ion = fText(cat.ion);
  const out = [];
  const waterOnly = o.L.every(([x]) => x.f === 'H2O') && o.R.length === 2
    && has(o.R, 'H2') && has(o.R, 'O2');
  if (waterOnly) {
    out.push(`Only water is used up, so the ${fText(compound)} solution becomes more`
      + ' concentrated.');
    if (has(cHalf.terms.R, 'OH^-') && has(aHalf.terms.R, 'H^+')) {
      out.push('Around the cathode the solution turns basic (OH⁻ forms there) and around the'
        + ' anode acidic (H⁺ forms there); as the two mix, they neutralise each other.');
    }
    return out;
  }
  const used = [cat, an].filter((p) => has(o.L, p.label)).map((p) => fText(p.ion));
  if (used.length) {
    const colour = has(o.L, cat.label) && COLOUR[cat.label];
    const acid = cat.label === 'H^+' && has(o.L, 'H^+') ? ', so the solution becomes less acidic'
      : '';
    out.push(`${andList(used)} ${used.length > 1 ? 'are' : 'is'} used up${colour
      ? `: the ${colour} colour of ${ion} fades` : acid}.`);
  }
  const freed = o.R.filter(([x]) => x.charge > 0 && !(x.f === 'H' && x.charge === 1));
  for (const [x] of freed) out.push(`${fText(x)} goes into the solution from the anode.`);
  if (has(o.R, 'H^+')) {
    const acid = ACID_OF[an.label];
    out.push(`The solution becomes acidic: H⁺ forms at the anode${acid
      ? `, and with the ${fText(an.ion)} ions it makes ${acid}` : ''}.`);
  }
  if (has(o.R, 'OH^-')) {
    const meet = [...freed.map(([x]) => spKey(x) === spKey(cat.ion) ? null : x), cat.ion]
      .filter(Boolean).find((x) => HYDROXIDE[`${x.f}^${x.charge === 1 ? '' : x.charge}+`]);
    const key = meet && `${meet.f}^${meet.charge === 1 ? '' : meet.charge}+`;
    if (SOLUBLE_HYDROXIDE.has(cat.label) && !freed.length) {
      const metal = fText(cat.ion).replace(/[²⁺]+$/, '');
      const base = cat.label === 'Ba^2+' || cat.label === 'Sr^2+' ? `${metal}(OH)₂` : `${metal}OH`;
      out.push(`The solution becomes basic: OH⁻ forms at the cathode, and with the ${ion} ions`
        + ` it makes ${base}.`);
    } else if (key) {
      out.push(`OH⁻ from the cathode meets ${fText(meet)}: ${HYDROXIDE[key]} precipitates.`);
    } else if (cat.label === 'Ca^2+') {
      out.push('The solution becomes basic: OH⁻ forms at the cathode; Ca(OH)₂ is only slightly'
        + ' soluble, so some may settle as a white solid.');
    } else {
      out.push('The solution becomes basic: OH⁻ forms at the cathode.');
    }
  }
  return out;
}

// A metal electrode that reacts with the solution by itself: the reaction,
// or null. The solution's oxidiser is the cathode's couple (a metal ion or
// H⁺ of an acid); the water couples do not attack these metals.
function byItself(metal, cHalf) {
  const c = coupleOf(sp(METAL_ION[metal]));
  const ox = cHalf.row;
  if (!c || ox.e === H_BASE || ox.couple?.metal?.f === metal || ox.mv <= c.mv) return null;
  const s = sumHalves(flip(c.terms), ox.terms);
  return termsText({ L: textbook(s.L), R: textbook(s.R) });
}

// The least voltage: −E°cell of the overall reaction, with both couples in
// the form whose standard state the reaction's own H⁺ or OH⁻ takes (acid
// unless OH⁻ stands in it), so that water split at both electrodes comes
// to 1.229 V whatever the pH.
// A reaction with neither keeps the forms shown where both electrodes show
// the basic one.
function voltageOf(o, c, a) {
  const shownBase = c.row === c.base && a.row === a.base && c.base !== c.acid;
  const base = has(o.R, 'OH^-') || has(o.L, 'OH^-')
    || (!has(o.R, 'H^+') && !has(o.L, 'H^+') && shownBase);
  const form = base ? 'base' : 'acid';
  const [rc, ra] = [c[form], a[form]];
  const ecell = rc.mv - ra.mv;
  const least = ecell === 0 ? 0 : -ecell;
  const used = (hf, r, what) => `${what}: ${r.text}${hf.dir === 'ox' ? ', run backwards,' : ','}`
    + ` E° = ${eo(r)}${r !== hf.row ? ` (its couple as written for 1 mol/L ${base ? 'OH⁻'
      : 'H⁺'})` : ''}`;
  const text = [`${used(c, rc, 'Cathode')}; ${used(a, ra, 'anode')}.`,
    `E°cell = E°(cathode) − E°(anode) = (${eo(rc).slice(0, -2)}) − (${eo(ra).slice(0, -2)})`
    + ` = ${eo({ mv: ecell })}.`];
  const split = o.L.length === 1 && has(o.L, 'H2O') && o.R.length === 2 && has(o.R, 'H2');
  if (split) {
    text.push('Splitting water, 2H₂O → 2H₂ + O₂, needs 1.229 V at any pH: the potentials E'
      + ' of both electrodes shift together with the pH, by 0.059 V per pH unit at 25 °C.');
  }
  const head = least > 0 ? `${volts(least).slice(1)} V`
    : least === 0 ? '0 V in principle' : 'none: the reaction runs by itself';
  if (least > 0) {
    text.push('Real cells need more: the overpotentials at the electrodes and the resistance of'
      + ' the solution add to it.');
  } else if (least === 0) {
    text.push('In principle no voltage at all: the anode runs the cathode\'s reaction backwards.'
      + ' In practice a small voltage drives the current against the resistance of the'
      + ' solution.');
  } else {
    text.push('E°cell is positive, so the reaction runs by itself, as a galvanic cell: no'
      + ' voltage needs to be applied.');
  }
  return { mv: least, ecell, head, text };
}

const MOLTEN_VOLT = 'The E° table gives no figure here: its values are for aqueous solutions at'
  + ' 25 °C and do not apply to a molten salt, whose decomposition voltage depends on the salt'
  + ' and its temperature.';

const side = (h, product, why, extra) => ({
  html: hh(h.terms), text: termsText(h.terms), product: fText(product),
  name: nameOf(product), why: [why, ...extra],
});

// The prediction for a compound: { compound, state, conc, cathode, anode,
// overall, solution, volt }. state: 'molten' or 'aqueous'; conc:
// 'concentrated' or 'dilute', which matters for chlorides only; anode and
// cathode: 'inert' or a metal of ELECTRODES. Each electrode: the
// half-reaction (html and text), its product (text and name) and why it is
// that one; overall: html, text and the electrons n; solution: sentences;
// volt: { mv, text } (mv null for a melt).
export function electrolysis({ compound, state, conc, anode = 'inert', cathode = 'inert' }) {
  if (state !== 'molten' && state !== 'aqueous') {
    throw new Error("electrolysis: the state must be 'molten' or 'aqueous'.");
  }
  for (const e of [anode, cathode]) {
    if (!ELECTRODES.includes(e)) throw new Error(`electrolysis: no electrode "${e}".`);
  }
  if (typeof compound !== 'string' || !compound.trim()) {
    throw new Error('Type a compound, such as NaCl or CuSO4.');
  }
  const { compound: c, cat, an } = ionsOf(compound, state);
  const chloride = an.label === 'Cl^-';
  const strength = chloride && state === 'aqueous'
    ? (conc === 'dilute' ? 'dilute' : 'concentrated') : null;
  let cHalf;
  let aHalf;
  let cWhy;
  let aWhy;
  const notes = { cathode: [], anode: [] };
  if (state === 'molten') {
    if (anode !== 'inert' || cathode !== 'inert') {
      throw new Error('For a molten salt choose inert electrodes: the E° table, for aqueous'
        + ' solutions, says nothing of how a metal electrode behaves in a melt.');
    }
    const m = coupleOf(cat.ion).couple.metal;
    const q = cat.ion.charge;
    cHalf = typedHalf(`${cat.label} + ${q > 1 ? q : ''}e^- -> ${m.f}`, m);
    const X = sp(HALOGEN[an.label]);
    aHalf = typedHalf(`2${an.label} -> ${X.f} + 2e^-`, X);
    cWhy = `In the melt there is no water, and ${fText(cat.ion)} is the only cation: it is`
      + ` reduced, and ${name(m)} forms at the cathode.`;
    aWhy = `${fText(an.ion)} is the only anion: it is oxidised, and ${nameOf(X)} forms at the`
      + ' anode.';
  } else {
    [cHalf, cWhy] = cathodeInWater(cat, cat.label === 'H^+');
    [aHalf, aWhy] = anodeInWater(cat, an, strength, anode);
    if (cathode !== 'inert') {
      notes.cathode.push(`The ${name(sp(cathode))} cathode takes no part: what forms there is`
        + ' decided by the solution.');
    }
    for (const [at, metal] of [['cathode', cathode], ['anode', anode]]) {
      const r = metal !== 'inert' && byItself(metal, cHalf);
      if (r) {
        notes[at].push(`With no current, the ${name(sp(metal))} ${at} reacts with the solution`
          + ` where it touches it: ${r}${at === 'cathode'
            ? '; once the current flows, the cathode is protected and does not dissolve.' : '.'}`);
      }
    }
  }
  const o = overallOf(cHalf, aHalf);
  const refined = !o.L.length && !o.R.length;
  // Refining moves the metal alone: each term says where it stands.
  const made = cHalf.product;
  const shown = refined ? { L: [[made, 1, 'anode']], R: [[made, 1, 'cathode']] } : o;
  const overall = { html: hh(shown), text: termsText(shown), n: o.n };
  let solution;
  if (state === 'molten') {
    solution = [`The molten salt is used up: ${name(cHalf.product)} forms at the cathode and`
      + ` ${nameOf(aHalf.product)} at the anode. With no water present, neither H₂ nor O₂ can`
      + ' form.'];
  } else if (refined) {
    const m = cHalf.product;
    const metal = name(m);
    solution = [`${metal[0].toUpperCase()}${metal.slice(1)} moves from the anode to the cathode,`
      + ' and the concentration of'
      + ` ${fText(cat.ion)} stays as it was${m.f === 'Cu' ? ' (copper refining: the less'
        + ' reactive impurities of the anode, such as silver and gold, fall below it as a sludge,'
        + ' while the more reactive ones, such as zinc and iron, dissolve)' : ''}.`];
  } else {
    solution = solutionOf(o, cat, an, c, cHalf, aHalf);
  }
  const volt = state === 'molten'
    ? { mv: null, ecell: null, head: 'no figure from the E° table', text: [MOLTEN_VOLT] }
    : voltageOf(o, cHalf, aHalf);
  return {
    compound: c, state, conc: strength, anode, cathode,
    ions: { cation: fText(cat.ion), anion: fText(an.ion) },
    cat: side(cHalf, cHalf.product, cWhy, notes.cathode),
    an: side(aHalf, aHalf.product, aWhy, notes.anode),
    overall, solution, volt,
  };
}
