// Half-reaction catalogue and the potential table.

const F = 96485; // Faraday constant, C/mol
const Rg = 8.314; // gas constant, J/(mol·K)
const T = 298.15; // 25 °C in kelvin

// The reader drops coefficients, so the electron count is read back from
// the digits written directly before the first "e^-" of the text.
const HR = SRP.map(([e, v], k) => {
  const { L, R } = B.parseEquation(e);
  const m = /(\d*)e\^-/.exec(e);
  const n = L.some((sp) => sp.e) ? (m && m[1] ? Number(m[1]) : 1) : 0;
  return { k, e, v, L, R, n };
});

// The leading digits written before species sp on side d (0 left of "->",
// 1 right) of a half-reaction text, or '' when none stand there or no piece
// matches. The cell calculator reads its coefficients through this too.
function hrCoef(text, d, sp) {
  const z = Math.abs(sp.charge);
  const src = sp.f + (sp.charge ? '^' + (z > 1 ? z : '') + (sp.charge > 0 ? '+' : '-') : '');
  const part = text.split('->')[d] || '';
  const piece = part.split(' + ').map((p) => p.trim()).find((p) => p.replace(/^\d+/, '') === src);
  return piece ? /^\d*/.exec(piece)[0] : '';
}

function hrHTML(h) {
  const side = (list, d) => list.map((sp) => {
    if (sp.e) return (h.n > 1 ? `<b class="cf">${h.n}</b>` : '') + 'e<sup>−</sup>';
    const c = hrCoef(h.e, d, sp);
    return (c ? `<b class="cf">${c}</b>` : '') + B.fHTML(sp);
  }).join(' + ');
  return side(h.L, 0) + ' → ' + side(h.R, 1);
}

// toFixed rounds the exact value the double holds, so a stored 0.5355
// (held just below it) shows as 0.535. A third decimal is shown only when
// the value has a non-zero digit there.
function fv(v) {
  const sign = v > 0 ? '+' : v < 0 ? '−' : '';
  const dp = v !== 0 && Math.abs(v * 100 - Math.round(v * 100)) > 1e-9 ? 3 : 2;
  return sign + Math.abs(v).toFixed(dp);
}

function renderTbl() {
  const q = $('#tq').value.trim().toLowerCase().replace(/\^/g, '');
  const rows = q ? HR.filter((h) => h.e.toLowerCase().replace(/\^/g, '').includes(q)) : HR;
  $('#srpT').innerHTML = '<tr><th>Half-reaction (reduction)</th><th>E° / V</th></tr>'
    + rows.map((h) => `<tr class="${h.v > 0 ? 'pos' : h.v < 0 ? 'neg' : 'zero'}">`
      + `<td>${hrHTML(h)}</td><td class="ev">${fv(h.v)}</td></tr>`).join('');
}

$('#tq').addEventListener('input', renderTbl);
renderTbl();
