// Cell potential calculator.

{
  const opts = HR.map((h) => `<option value="${h.k}">`
    + `${h.e.replace(/\^/g, '').replace('->', '→')}  (${fv(h.v)} V)</option>`).join('');
  $('#cat').innerHTML = opts;
  $('#ano').innerHTML = opts;
  $('#cat').value = HR.find((h) => h.e.startsWith('Cu^2+ + 2e')).k;
  $('#ano').value = HR.find((h) => h.e.startsWith('Zn^2+')).k;
}

// The cathode as written plus the anode reversed, both scaled to move the
// same number of electrons; species on both sides cancel in the net table.
function combine(c, a) {
  const m = B.lcm(c.n, a.n);
  const kc = m / c.n;
  const ka = m / a.n;
  const net = new Map();
  const add = (h, d, list, k) => {
    for (const sp of list) {
      if (sp.e) continue;
      const key = sp.f + '|' + sp.charge;
      if (!net.has(key)) net.set(key, { sp, c: 0 });
      net.get(key).c += k * Number(hrCoef(h.e, d, sp) || 1);
    }
  };
  add(c, 0, c.L, kc);
  add(c, 1, c.R, -kc);
  add(a, 1, a.R, ka);
  add(a, 0, a.L, -ka);
  const all = [...net.values()].filter((t) => t.c !== 0);
  const g = all.reduce((x, t) => B.gcd(x, t.c), 0);
  const s = g > 1 ? g : 1;
  return {
    A: all.filter((t) => t.c > 0).map((t) => [t.sp, t.c / s]),
    B: all.filter((t) => t.c < 0).map((t) => [t.sp, -t.c / s]),
    n: m / s,
  };
}

function elec(h) {
  const metal = (sp) => {
    const els = Object.keys(sp.counts);
    return !sp.e && sp.charge === 0 && els.length === 1
      && ELS.some((x) => x.s === els[0] && x.m === 'Metal');
  };
  const sp = h.L.concat(h.R).find(metal);
  return sp ? sp.f : 'inert Pt';
}

function cell() {
  const c = HR[$('#cat').value];
  const a = HR[$('#ano').value];
  if (c === a) {
    $('#cOut').innerHTML = '<p class="muted">Choose two different half-reactions.</p>';
    return;
  }
  const E = c.v - a.v;
  const r = combine(c, a);
  const dG = -r.n * F * E / 1000;
  const lnK = r.n * F * E / (Rg * T);
  const lgK = lnK / Math.LN10;
  // The exponent keeps toFixed's own hyphen-minus.
  const K = Math.abs(lgK) < 4 ? (10 ** lgK).toPrecision(3) : `10<sup>${lgK.toFixed(1)}</sup>`;
  // Shown rounded to four decimals first, so 1.1037 reads +1.104; ΔG° and K
  // use the unrounded difference.
  const es = fv(Number(E.toFixed(4)));
  const ok = E > 0;
  $('#cOut').innerHTML = `<div class="res">E°<sub>cell</sub> = ${es} V — `
    + (ok ? '<span class="okt">spontaneous as written (galvanic cell)</span>'
      : '<span class="badt">not spontaneous as written; the reverse reaction is spontaneous (or it needs electrolysis)</span>')
    + '</div><ol class="steps">'
    + `<li><b>Cathode (reduction):</b> ${hrHTML(c)} &nbsp; E° = ${fv(c.v)} V</li>`
    + `<li><b>Anode (oxidation):</b> reverse of ${hrHTML(a)} &nbsp; E° = ${fv(a.v)} V (do not change its sign; it is subtracted)</li>`
    + `<li>E°<sub>cell</sub> = E°<sub>cathode</sub> − E°<sub>anode</sub> = (${fv(c.v)}) − (${fv(a.v)}) = <b>${es} V</b></li>`
    + `<li>Overall reaction (electrons equalised, ${r.n} e⁻ transferred): <b>${B.hh(r.A, r.B)}</b></li>`
    + `<li>ΔG° = −nFE° = −${r.n} × 96 485 × (${es}) = <b>${dG < 0 ? '−' : '+'}${Math.abs(dG).toFixed(1)} kJ/mol</b></li>`
    + `<li>K = e<sup>nFE°/RT</sup> ≈ <b>${K}</b> at 25 °C</li></ol>`
    + (ok ? '<p class="muted small">Cell notation: anode | anode solution || cathode solution | cathode. '
      + `Electrons flow through the wire from the anode (${elec(a)} electrode) to the cathode (${elec(c)} electrode).</p>` : '');
}

$('#cat').addEventListener('change', cell);
$('#ano').addEventListener('change', cell);
cell();
