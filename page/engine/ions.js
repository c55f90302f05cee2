// Compounds read as the ions they are built of, and the oxidation numbers of
// each part of a species. The class rules (oxnums.js) see a formula whole,
// so an element held in two places gets one average: N +1 in NH4NO3, Fe +8/3
// in Fe3O4. Read as ions, NH4NO3 holds N −3 in NH4⁺ and +5 in NO3⁻, and a
// redox comparison can follow each atom to where it goes.

import {
  ANIONS, CATIONS, LIGANDS, METAL_CHARGES, MIXED_VALENCE, MONATOMIC_ANIONS,
} from '../data/ions.js';
import { exactCounts, isDigit, isLower, isUpper, parseSpecies, ratioToDouble } from './parse.js';
import { exactCharge, spKey } from './species.js';
import { fmtON, oxNums } from './oxnums.js';

// Every known ion by its formula text; O2 is both peroxide and superoxide.
const BY_F = new Map();
function enter(row, side) {
  const sp = parseSpecies(row.ion);
  const e = {
    sp, label: row.ion, name: row.name, on: row.on || null, avg: row.avg || [],
    only: row.only || null, side,
  };
  if (!BY_F.has(sp.f)) BY_F.set(sp.f, []);
  BY_F.get(sp.f).push(e);
}
for (const row of [...ANIONS, ...MONATOMIC_ANIONS]) enter(row, 'anion');
for (const row of CATIONS) enter(row, 'cation');

const MIXED = new Map(MIXED_VALENCE.map((m) => [m.f, m]));
const WATER = parseSpecies('H2O');
const LIGAND = new Map(LIGANDS.map((l) => [l.f, l.charge]));

// An acid's H⁺ with these would be water, hydrogen peroxide or a hydride,
// none of them an acid.
const NOT_WITH_H = new Set(['O^2-', 'O2^2-', 'O2^-', 'H^-', 'OH^-', 'N^3-', 'P^3-']);

// Salts are short; a longer formula is no salt the tables know, and trying
// every reading of it would cost the square of its length.
const MAX_UNITS = 12;

// Caret text of a charge and of a species, as the reader takes it back.
function chargeText(q) {
  if (!q) return '';
  const m = q < 0n ? -q : q;
  return `^${m === 1n ? '' : m}${q < 0n ? '-' : '+'}`;
}
export const caret = (sp) => (sp.e ? 'e^-' : sp.f + chargeText(exactCharge(sp)));

const ionCache = new Map();
function ionOf(f, q) {
  const label = f + chargeText(BigInt(q));
  if (!ionCache.has(label)) ionCache.set(label, parseSpecies(label));
  return { sp: ionCache.get(label), label };
}

// The formula's top-level units: an element symbol with its count, or a
// bracket group with its count. Null when the formula holds anything else
// (a hydrate's dot, a decimal multiplier) or too many units.
function units(f) {
  const out = [];
  const n = f.length;
  let i = 0;
  const count = (from) => {
    let k = from;
    while (k < n && isDigit(f.charCodeAt(k))) k++;
    const c = k > from ? Number(f.slice(from, k)) : 1;
    return [k, c];
  };
  while (i < n) {
    const c = f.charCodeAt(i);
    if (c === 40 || c === 91) {
      let depth = 0;
      let j = i;
      for (; j < n; j++) {
        const ch = f[j];
        if (ch === '(' || ch === '[') depth++;
        else if (ch === ')' || ch === ']') {
          depth--;
          if (depth === 0) break;
        }
      }
      if (j >= n || f[j] !== (c === 40 ? ')' : ']')) return null;
      const [end, k] = count(j + 1);
      out.push({ start: i, end, group: f[i], inner: f.slice(i + 1, j), k });
      i = end;
    } else if (isUpper(c)) {
      let j = i + 1;
      if (j < n && isLower(f.charCodeAt(j))) j++;
      const [end, k] = count(j);
      out.push({ start: i, end, el: f.slice(i, j), k });
      i = end;
    } else {
      return null;
    }
    if (out.length > MAX_UNITS || !Number.isSafeInteger(out[out.length - 1].k)) return null;
  }
  return out;
}

// The charges a complex written in square brackets may carry: its metal's
// charges plus what its ligands bring. Null when its contents are not a
// metal followed by known ligands.
function complexCharges(inner) {
  const u = units(inner);
  if (!u || !u.length || !u[0].el || u[0].k !== 1 || !METAL_CHARGES[u[0].el]) return null;
  let lig = 0;
  let i = 1;
  while (i < u.length) {
    const x = u[i];
    if (x.group === '(' && LIGAND.has(x.inner)) {
      lig += LIGAND.get(x.inner) * x.k;
      i++;
      continue;
    }
    let j = i + 1;
    while (j <= u.length && !LIGAND.has(inner.slice(x.start, u[j - 1].end))) j++;
    if (j > u.length) return null;
    lig += LIGAND.get(inner.slice(x.start, u[j - 1].end));
    i = j;
  }
  return METAL_CHARGES[u[0].el].map((q) => q + lig);
}

// The ways units [a, b) read as some number of one ion of the given side:
// [{ k, options }], each option { q, make } giving a charge and the ion
// record it makes. A metal or a complex has several options, one per
// charge; the charge balance chooses.
function readings(f, u, a, b, side) {
  const out = [];
  const known = (text, k) => {
    const opts = (BY_F.get(text) || []).filter((e) => e.side === side)
      .map((e) => ({ q: e.sp.charge, entry: e }));
    if (opts.length) out.push({ k, options: opts });
  };
  if (b - a === 1) {
    const x = u[a];
    if (x.el) {
      known(x.el, x.k);
      if (side === 'cation' && METAL_CHARGES[x.el]) {
        out.push({
          k: x.k, metal: x.el, options: METAL_CHARGES[x.el].map((q) => ({ q, metal: x.el })),
        });
      }
    } else if (x.group === '(') {
      known(x.inner, x.k);
    } else {
      const qs = complexCharges(x.inner) || [];
      const text = `[${x.inner}]`;
      const opts = qs.filter((q) => (side === 'cation' ? q > 0 : q < 0))
        .map((q) => ({ q, complex: text }));
      if (opts.length) out.push({ k: x.k, options: opts });
    }
  }
  known(f.slice(u[a].start, u[b - 1].end), 1);
  return out;
}

// The one choice of charges that makes the parts neutral, as the parts of
// the split; null when none or several do.
function solve(parts) {
  let found = null;
  let count = 0;
  const pick = [];
  const walk = (i, sum) => {
    if (count > 1) return;
    if (i === parts.length) {
      if (sum === 0) {
        count++;
        found = [...pick];
      }
      return;
    }
    for (const o of parts[i].options) {
      pick.push(o);
      walk(i + 1, sum + o.q * parts[i].k);
      pick.pop();
    }
  };
  walk(0, 0);
  if (count !== 1) return null;
  const out = found.map((o, i) => {
    const { k } = parts[i];
    if (o.entry) {
      const e = o.entry;
      return {
        ion: e.sp, label: e.label, name: e.name, k, side: e.side, on: e.on, avg: e.avg,
        only: e.only,
      };
    }
    const { sp, label } = ionOf(o.metal || o.complex, o.q);
    return {
      ion: sp, label, name: null, k, side: o.q > 0 ? 'cation' : 'anion', on: null, avg: [],
      only: null,
    };
  });
  const cations = out.filter((p) => p.side === 'cation');
  const anions = out.filter((p) => p.side === 'anion');
  if (!cations.length || !anions.length) return null;
  for (const a of anions) {
    if (a.only && !cations.every((c) => a.only.includes(c.ion.f))) return null;
    if (NOT_WITH_H.has(a.label) && cations.some((c) => c.label === 'H^+')) return null;
  }
  return out.map(({ only, ...p }) => p);
}

// A neutral compound as its ions, cations first: K2Cr2O7 as 2K⁺ + Cr2O7²⁻,
// NH4NO3 as NH4⁺ + NO3⁻, Fe4[Fe(CN)6]3 as 4Fe³⁺ + 3[Fe(CN)6]⁴⁻, an acid
// as H⁺ and its anion, a hydrate with its water last (side 'water').
// Each part: { ion, label, name, k, side, on, avg },
// with `on` and `avg` as the ion table gives them (null and [] for a metal
// ion or a complex). Null for a molecule, an ion, an element, a
// mixed-valence compound, and any formula that reads in no single way.
export function splitIons(sp) {
  const parts = splitOf(sp);
  return parts && parts.map((p) => ({ ...p, avg: [...p.avg] }));
}

// The workbench reads every species again on each keystroke, and most are
// the same as on the last: what a formula splits into, and its sites, are
// kept by formula (and charge), a bounded number of them.
const KEEP = 4000;
function kept(cache, key, make) {
  if (cache.has(key)) return cache.get(key);
  if (cache.size >= KEEP) cache.clear();
  const v = make();
  cache.set(key, v);
  return v;
}
const SPLITS = new Map();
const SITES = new Map();

function splitOf(sp) {
  if (sp.e || sp.charge !== 0 || MIXED.has(sp.f)) return null;
  return kept(SPLITS, sp.f, () => {
    // A hydrate is its salt and its water of crystallisation:
    // CuSO4·5H2O dissolves as Cu²⁺ + SO4²⁻ + 5H2O.
    const [base, ...dots] = sp.f.split('.');
    const water = [];
    for (const d of dots) {
      const m = /^(\d*)H2O$/.exec(d);
      if (!m) return null;
      water.push({
        ion: WATER, label: 'H2O', name: 'water of crystallisation', k: m[1] ? Number(m[1]) : 1,
        side: 'water', on: null, avg: [],
      });
    }
    const parts = splitFormula(base);
    return parts && (water.length ? [...parts, ...water] : parts);
  });
}

function splitFormula(f) {
  const u = units(f);
  if (!u || u.length < 2) return null;
  const n = u.length;
  // Cations written first, one ion or two (KAl(SO4)2, (NH4)2Fe(SO4)2).
  for (let i = 1; i < n; i++) {
    const anions = readings(f, u, i, n, 'anion');
    if (!anions.length) continue;
    const groups = readings(f, u, 0, i, 'cation').map((c) => [c]);
    for (let m = 1; m < i; m++) {
      for (const c1 of readings(f, u, 0, m, 'cation')) {
        for (const c2 of readings(f, u, m, i, 'cation')) groups.push([c1, c2]);
      }
    }
    for (const cs of groups) {
      for (const an of anions) {
        const parts = solve([...cs, an]);
        if (parts) return parts;
      }
    }
  }
  // The anion written first, as organic salts and acids often are
  // (CH3COONa, CH3COOH).
  for (let i = 1; i < n; i++) {
    for (const an of readings(f, u, 0, i, 'anion')) {
      for (const c of readings(f, u, i, n, 'cation')) {
        const parts = solve([c, an]);
        if (parts) return parts;
      }
    }
  }
  return null;
}

export const isMixedValence = (sp) => !sp.e && sp.charge === 0 && MIXED.has(sp.f);
const mixedValenceOf = (sp) => (isMixedValence(sp) ? MIXED.get(sp.f) : null);

const big = (x) => [BigInt(x), 1n];

// Whether a value the rules give for several atoms of one element can only
// be their average: a value that is no whole number (C in C3H8, U in U3O8),
// or a metal's value between two of its usual charges that is none of them
// (Pb +3 in Pb2O3, which is Pb(II) and Pb(IV)).
function isAverage(el, v, n) {
  if (Math.abs(v - Math.round(v)) > 1e-9) return true;
  const qs = METAL_CHARGES[el];
  return Boolean(qs) && n > 1 && !qs.includes(v) && qs.some((q) => q < v) && qs.some((q) => q > v);
}

// Each element's atoms in one species, by site: [{ el, label, atoms, v,
// avg }], atoms as an exact [num, den] of BigInt per formula unit, v the
// oxidation number (a double, as oxNums gives it; null where the rules find
// none) and label the site's name: the ion ('NH4^+') or the mixed-valence
// label ('Fe(II)'), or null where the element has one site only.
export function siteAtoms(sp) {
  if (sp.e) return [];
  return kept(SITES, spKey(sp), () => sitesOf(sp));
}

function sitesOf(sp) {
  const out = [];
  const mixed = mixedValenceOf(sp);
  if (mixed) {
    for (const s of mixed.sites) {
      out.push({
        el: s.el, label: s.label, atoms: big(s.n), v: s.on, avg: false,
        group: `${sp.f}/${s.label}`,
      });
    }
  } else {
    const split = splitOf(sp);
    if (split && split.some((p) => p.side === 'cation' && p.label !== 'H^+')) {
      for (const p of split) {
        const on = p.on || oxNums(p.ion).on;
        for (const [el, n] of Object.entries(p.ion.counts)) {
          const v = Number.isFinite(on[el]) ? on[el] : null;
          out.push({
            el, label: p.label, atoms: [BigInt(n) * BigInt(p.k), 1n], v, avg: p.avg.includes(el),
            group: p.label,
          });
        }
      }
    } else {
      const r = oxNums(sp);
      // An acid is read whole, but an average its anion's atoms hold there
      // (the two C of acetic acid's acetate) is still only an average, and
      // the same one as in the anion's salts.
      const anion = split && split.find((p) => p.side === 'anion' && p.avg.length);
      const own = caret(sp);
      for (const [el, atoms] of exactCounts(sp)) {
        const m = r.on[el];
        const vals = [...new Set(r.sets[el] || [m])];
        // Two values and their average fix how many atoms stand at each:
        // bleaching powder's Cl, −1 in Cl⁻ and +1 in OCl⁻.
        if (vals.length === 2 && !vals.includes(null) && typeof m === 'number') {
          const [a, b] = vals[0] < vals[1] ? vals : [vals[1], vals[0]];
          const n = sp.counts[el];
          const at = [[a, n * (b - m) / (b - a)], [b, n * (m - a) / (b - a)]];
          if (at.every(([, k]) => Number.isInteger(Math.round(k * 1e9) / 1e9) && k > 0)) {
            for (const [v, k] of at) {
              out.push({
                el, label: `${el}(${fmtON(v)})`, atoms: big(Math.round(k)), v, avg: false,
                group: own,
              });
            }
            continue;
          }
        }
        const v = typeof m === 'number' && Number.isFinite(m) ? m : null;
        if (anion && anion.avg.includes(el)
          && !Object.keys(sp.counts).some((x) => x !== 'H' && !(x in anion.ion.counts))) {
          out.push({ el, label: null, atoms, v, avg: true, group: anion.label });
          continue;
        }
        const entry = sp.charge
          ? (BY_F.get(sp.f) || []).find((e) => e.sp.charge === sp.charge) : null;
        const avg = entry ? entry.avg.includes(el) : v !== null && isAverage(el, v, sp.counts[el]);
        out.push({ el, label: null, atoms, v, avg, group: entry ? entry.label : own });
      }
    }
  }
  // Merge the atoms of one element at one site; a lone site needs no name.
  const merged = [];
  for (const s of out) {
    const had = merged.find((x) => x.el === s.el && x.label === s.label);
    if (had) {
      const [p, q] = had.atoms;
      had.atoms = [p * s.atoms[1] + s.atoms[0] * q, q * s.atoms[1]];
    } else {
      merged.push({ ...s });
    }
  }
  // Sites of one element at one value are one site to a learner (O −2 in
  // both UO2²⁺ and SO4²⁻ of UO2SO4): they are merged and need no name.
  const out2 = [];
  for (const s of merged) {
    const same = merged.filter((x) => x.el === s.el);
    if (same.length > 1 && same.every((x) => x.v !== null && x.v === s.v && x.avg === s.avg)) {
      if (same[0] !== s) continue;
      let [p, q] = [0n, 1n];
      for (const x of same) [p, q] = [p * x.atoms[1] + x.atoms[0] * q, q * x.atoms[1]];
      out2.push({ ...s, label: null, atoms: [p, q] });
    } else {
      out2.push({ ...s, label: same.length === 1 ? null : s.label });
    }
  }
  return out2;
}

const toNum = ([p, q]) => (q === 1n && p <= BigInt(Number.MAX_SAFE_INTEGER)
  ? Number(p) : ratioToDouble(p, q));

// The oxidation numbers of a species by site, beside oxNums' one value per
// element: { parts, sites }. `parts` are the ions or mixed-valence parts
// the species is read as ([] for a species read whole), each { label,
// name, ion, k }; `sites` lists each element at each site, { el, label,
// text, atoms, v, avg }, where text names the site as 'NH4NO3/NH4^+' or,
// for an element with one site, as the species alone, and avg says that v
// is only an average over atoms that differ.
export function oxSites(sp) {
  if (sp.e) return null;
  const mixed = mixedValenceOf(sp);
  const split = !mixed && splitOf(sp);
  const parts = mixed
    ? mixed.sites.map((s) => ({ label: s.label, name: null, ion: null, k: s.n }))
    : split && split.some((p) => p.side === 'cation' && p.label !== 'H^+')
      ? split.map((p) => ({ label: p.label, name: p.name, ion: p.ion, k: p.k }))
      : [];
  const text = caret(sp);
  const sites = siteAtoms(sp).map((s) => ({
    el: s.el, label: s.label, text: s.label ? `${text}/${s.label}` : text,
    atoms: toNum(s.atoms), v: s.v, avg: s.avg,
  }));
  return { parts, sites };
}
