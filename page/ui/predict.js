// Displacement predictor ("Will it react?"): the verdict comes from the
// order of ACT alone; E° values play no part.

// The same records as ACT, not copies: the quiz compares rungs by identity.
const metals = ACT.filter((r) => r.s !== 'H2');

function idx(s) {
  return ACT.findIndex((r) => r.s === s);
}

// These react with the water of a salt solution before they could displace
// a metal from it; the quiz leaves them out for the same reason.
const veryReactive = ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na'];

// The balanced net ionic equation, or '' when the engine cannot give one
// single balanced form: the rest of the prediction stands without it.
function predEq(m, mm, ss, s) {
  try {
    const { L, R } = B.parseEquation(`${m} + ${ss.ion} -> ${mm.ion} + ${s === 'H2' ? 'H2' : s}`);
    const r = B.balance(L, R);
    // Several independent forms would leave the skeleton unbalanced on screen.
    if (!r.coef) return '';
    return B.eqHTML(L, R, r.coef.slice(0, L.length), r.coef.slice(L.length));
  } catch (err) {
    return '';
  }
}

function pred() {
  const m = $('#pm').value;
  const s = $('#ps').value;
  if (m === s) {
    $('#prOut').innerHTML = '<p class="muted">A metal does not displace itself.</p>';
    return;
  }
  const im = idx(m);
  const is = idx(s);
  const yes = im < is;
  const mm = ACT[im];
  const ss = ACT[is];
  const ion = B.fHTML(B.parseSpecies(ss.ion));
  const other = s === 'H2' ? 'hydrogen' : s;
  const eq = yes ? predEq(m, mm, ss, s) : '';

  let h = yes
    ? '<div class="res">Yes — a reaction occurs</div>'
      + `<p>${m} is above ${other} in the activity series, so it is more reactive and gives up electrons to ${ion}.</p>`
    : '<div class="res">No reaction</div>'
      + `<p>${m} is below ${other} in the activity series, so it is less reactive and cannot reduce ${ion}.</p>`;
  if (eq) h += `<p><b>Net ionic equation:</b> ${eq}</p>`;
  if (yes && s === 'Hg') {
    h += `<p class="muted small">Silvery mercury forms on the ${m} (an amalgam), and the colour of the solution may change.</p>`;
  } else if (yes && s !== 'H2') {
    const colour = s === 'Cu' ? ' (reddish-brown)' : s === 'Ag' ? ' (grey/silvery crystals)' : '';
    h += `<p class="muted small">You would see ${s} metal coat the ${m}${colour}, and the colour of the solution may change.</p>`;
  }
  if (yes && s === 'H2') {
    h += '<p class="muted small">Bubbles of hydrogen gas are given off (it burns with a squeaky pop).</p>';
  }
  if (veryReactive.includes(m) && s !== 'H2') {
    h += '<p class="note2">In practice these very reactive metals react with the water first (giving the hydroxide and H₂), so they are not used to displace other metals from solutions.</p>';
  }
  if (m === 'Al' && yes) {
    h += '<p class="muted small">Aluminium reacts slowly at first because of its protective oxide layer.</p>';
  }
  if (m === 'Pb' && s === 'H2') {
    h += '<p class="muted small">Lead reacts only very slowly with dilute HCl or H₂SO₄ (an insoluble PbCl₂ or PbSO₄ layer forms).</p>';
  }
  $('#prOut').innerHTML = h;
}

for (const r of metals) $('#pm').add(new Option(r.s, r.s));
for (const r of ACT) {
  const text = r.s === 'H2' ? 'H⁺ (acid)' : r.ion.replace(/\^/g, '') + ' (salt solution)';
  $('#ps').add(new Option(text, r.s));
}
$('#pm').value = 'Zn';
$('#ps').value = 'Cu';
$('#pm').addEventListener('change', pred);
$('#ps').addEventListener('change', pred);
pred();
