// The potential table, filtered as the user types.

function renderTbl() {
  const q = $('#tq').value.trim().toLowerCase().replace(/\^/g, '');
  const rows = q ? HR.filter((h) => h.e.toLowerCase().replace(/\^/g, '').includes(q)) : HR;
  $('#srpT').innerHTML = '<tr><th>Half-reaction (reduction)</th><th>E° / V</th></tr>'
    + rows.map((h) => `<tr class="${h.v > 0 ? 'pos' : h.v < 0 ? 'neg' : 'zero'}">`
      + `<td>${hrHTML(h)}</td><td class="ev">${fv(h.v)}</td></tr>`).join('');
}

$('#tq').addEventListener('input', renderTbl);
renderTbl();
