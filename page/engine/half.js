// Redox balancing the way it is taught: split the skeleton into an oxidation
// and a reduction half, balance each with water, hydrogen ions and
// electrons, equalise the electrons, add, cancel, and write every stage down.

const W = { f: 'H2O', counts: { H: 2, O: 1 }, charge: 0, state: '' };
const HP = { f: 'H', counts: { H: 1 }, charge: 1, state: '' };
const OH = { f: 'OH', counts: { O: 1, H: 1 }, charge: -1, state: '' };
const EL_ = { f: 'e', counts: {}, charge: -1, state: '', e: true };

const HM_NOREDOX = 'No element changes oxidation number, so this is not a redox reaction. Use the ordinary balancer.';
const HM_ONEWAY = 'Could not find both an oxidation and a reduction in an ionic skeleton. ' +
  'For molecular reactions such as Fe + O₂ → Fe₂O₃ use the ordinary balancer.';
const HM_MANY = 'More than two half-reactions: this tool handles one oxidation and one reduction. Try the ordinary balancer.';
const HM_SPLIT = 'Could not split this into two simple half-reactions (for example when one compound contains ' +
  'both the oxidised and the reduced element). Use the ordinary balancer.';

// Species are the same substance here when formula and charge agree,
// whatever their states.
const key = (sp) => `${sp.f}|${sp.charge}`;

function keyEls(sp) {
  const els = Object.keys(sp.counts);
  const k = els.filter((s) => s !== 'H' && s !== 'O');
  return k.length ? k : els;
}

const hmTotal = (T, of) => T.reduce((a, [sp, n]) => a + n * of(sp), 0);

function balanceHalf(h, label) {
  const sps = [...h.rs, ...h.ps];
  const els = [];
  for (const sp of sps) {
    for (const s of Object.keys(sp.counts)) if (s !== 'H' && s !== 'O' && !els.includes(s)) els.push(s);
  }
  if (!els.length) els.push(h.el);
  const rows = els.map((s) => sps.map((sp, j) => (sp.counts[s] || 0) * (j < h.rs.length ? 1 : -1)));
  const basis = nullspace(rows, sps.length);
  if (basis.length !== 1) throw new Error(HM_SPLIT);
  const c = toInts(basis[0]);
  // Coefficients too large for a double arrive as BigInt; the sums below
  // cannot take them, and no half-reaction a learner writes gets there.
  if (c.some((x) => typeof x !== 'number' || x <= 0)) throw new Error(HM_SPLIT);

  const A = h.rs.map((sp, j) => [sp, c[j]]);
  const B = h.ps.map((sp, j) => [sp, c[h.rs.length + j]]);
  const sh = [`${label} half: ${hh(A, B)} (atoms other than O and H balanced)`];
  const put = (sp, d) => (d > 0 ? A : B).push([sp, Math.abs(d)]);
  const side = (d) => (d > 0 ? 'left' : 'right');

  const dO = hmTotal(B, (sp) => sp.counts.O || 0) - hmTotal(A, (sp) => sp.counts.O || 0);
  if (dO) {
    put(W, dO);
    sh.push(`Add ${Math.abs(dO)} H₂O to the ${side(dO)} to balance O: ${hh(A, B)}`);
  }
  const dH = hmTotal(B, (sp) => sp.counts.H || 0) - hmTotal(A, (sp) => sp.counts.H || 0);
  if (dH) {
    put(HP, dH);
    sh.push(`Add ${Math.abs(dH)} H⁺ to the ${side(dH)} to balance H: ${hh(A, B)}`);
  }
  const dq = hmTotal(A, (sp) => sp.charge) - hmTotal(B, (sp) => sp.charge);
  if (dq) put(EL_, dq);
  sh.push(`Add ${Math.abs(dq)} e⁻ to the ${side(dq)} to balance charge: ${hh(A, B)}`);

  // An unusual H or O value (a hydride, a peroxo group) or a value the rules
  // could not find can leave a half with no electrons, or with them on the
  // wrong side; the sum would then keep electrons, which is no equation.
  if (h.type === 'ox' ? dq >= 0 : dq <= 0) throw new Error(HM_SPLIT);
  return { type: h.type, L: A, R: B, n: Math.abs(dq), sh };
}

function halfMethod(L, R, medium) {
  const ons = new Map();
  for (const sp of [...L, ...R]) if (!sp.e) ons.set(sp, oxNums(sp).on);

  const pairs = [];
  for (const r of L) {
    if (r.e) continue;
    for (const p of R) {
      if (p.e) continue;
      const a = ons.get(r);
      const b = ons.get(p);
      const pk = keyEls(p);
      for (const el of keyEls(r)) {
        if (!pk.includes(el) || !(el in a) || !(el in b)) continue;
        const d = (b[el] ?? 0) - (a[el] ?? 0);
        if (Math.abs(d) > 1e-9) {
          pairs.push({ r, p, el, d });
          break;
        }
      }
    }
  }
  if (!pairs.length) throw new Error(HM_NOREDOX);

  const halves = [];
  for (const pr of pairs) {
    const type = pr.d > 0 ? 'ox' : 'red';
    let h = halves.find((x) => x.type === type && (x.rs.includes(pr.r) || x.ps.includes(pr.p)));
    if (!h) {
      h = { type, rs: [], ps: [], el: pr.el };
      halves.push(h);
    }
    if (!h.rs.includes(pr.r)) h.rs.push(pr.r);
    if (!h.ps.includes(pr.p)) h.ps.push(pr.p);
  }
  const oxs = halves.filter((h) => h.type === 'ox');
  const reds = halves.filter((h) => h.type === 'red');
  if (!oxs.length || !reds.length) throw new Error(HM_ONEWAY);
  if (oxs.length > 1 || reds.length > 1) throw new Error(HM_MANY);
  const [ho, hr] = [oxs[0], reds[0]];

  const shown = [];
  for (const sp of [...ho.rs, ...ho.ps, ...hr.rs, ...hr.ps]) if (!shown.includes(sp)) shown.push(sp);
  const entry = (sp) => {
    const on = ons.get(sp);
    const onlyHO = Object.keys(sp.counts).every((s) => s === 'H' || s === 'O');
    const vals = Object.keys(on).filter((s) => onlyHO || (s !== 'H' && s !== 'O'));
    return `${fHTML(sp)}: ${vals.map((s) => `${s} ${fmtON(on[s])}`).join(', ')}`;
  };
  const from = (h, sp) => fmtON(ons.get(sp)[h.el]);
  let first = `${shown.map(entry).join(' · ')}. ` +
    `${ho.el} is oxidised (${from(ho, ho.rs[0])} → ${from(ho, ho.ps[0])}); ` +
    `${hr.el} is reduced (${from(hr, hr.rs[0])} → ${from(hr, hr.ps[0])}).`;
  if (ho.rs.some((sp) => hr.rs.includes(sp))) {
    first += ' This is disproportionation: the same species is both oxidised and reduced, so it is written in both half-reactions.';
  }
  const steps = [{ t: 'Assign oxidation numbers and find what changes', h: first }];

  const ox = balanceHalf(ho, 'Oxidation');
  steps.push({ t: 'Oxidation half-reaction', list: ox.sh });
  const red = balanceHalf(hr, 'Reduction');
  steps.push({ t: 'Reduction half-reaction', list: red.sh });

  const m = lcm(ox.n, red.n);
  const ko = m / ox.n;
  const kr = m / red.n;
  steps.push({
    t: 'Make the electrons equal',
    h: `Electrons lost = electrons gained = ${m}: multiply the oxidation half by ${ko} and the reduction half by ${kr}.`,
  });

  // Insertion order of the table is the order of the written sum.
  const table = new Map();
  const entryOf = (sp) => {
    const k = key(sp);
    if (!table.has(k)) table.set(k, { sp, t: 0 });
    return table.get(k);
  };
  for (const [T, f] of [[ox.L, ko], [red.L, kr], [ox.R, -ko], [red.R, -kr]]) {
    for (const [sp, n] of T) entryOf(sp).t += n * f;
  }
  const sides = () => {
    const A = [];
    const B = [];
    for (const { sp, t } of table.values()) {
      if (t > 0) A.push([sp, t]);
      else if (t < 0) B.push([sp, -t]);
    }
    return [A, B];
  };
  steps.push({
    t: 'Add the half-reactions and cancel',
    h: `Electrons cancel and species on both sides are cancelled: ${hh(...sides())}`,
  });

  const hp = table.get(key(HP));
  if (medium === 'basic' && hp && hp.t !== 0) {
    const k = Math.abs(hp.t);
    const left = hp.t > 0;
    const w = entryOf(W);
    const oh = entryOf(OH);
    w.t += left ? k : -k;
    oh.t += left ? -k : k;
    hp.t = 0;
    steps.push({
      t: 'Convert to basic solution',
      h: `Add ${k} OH⁻ to both sides. On the ${left ? 'left' : 'right'}, ${k} H⁺ + ${k} OH⁻ combine to ${k} H₂O; ` +
        'then cancel water that appears on both sides.',
    });
  }

  let g = 0;
  for (const e of table.values()) if (e.t) g = gcd(g, e.t);
  if (g > 1) {
    for (const e of table.values()) e.t /= g;
    steps.push({ t: 'Simplify', h: `All coefficients share a factor of ${g}; divide through by ${g}.` });
  }

  // The input's own substances keep their written order; what the method
  // added follows: hydrogen ions, then hydroxide, then water.
  const ADDED = { H: 100, OH: 101, H2O: 102 };
  const rank = ([sp]) => {
    const k = key(sp);
    const i = L.findIndex((s) => key(s) === k);
    if (i >= 0) return i;
    const j = R.findIndex((s) => key(s) === k);
    if (j >= 0) return j;
    return ADDED[sp.f] ?? 99;
  };
  const [A, B] = sides().map((T) => T.map((t) => [t, rank(t)]).sort((x, y) => x[1] - y[1]).map(([t]) => t));
  return { L: A, R: B, steps, ox, red };
}
