// Tabs and the address fragment.

function openTab(key) {
  for (const t of $$('.tab')) t.classList.toggle('on', t.dataset.tab === key);
  for (const p of $$('.pane')) p.hidden = p.id !== 'pane-' + key;
  // After the pane is shown, so the first quiz is drawn into a visible pane.
  if (key === 'quiz' && !QZ.length) newQuiz();
}

function fromHash() {
  let key;
  try {
    key = decodeURIComponent(location.hash.slice(1));
  } catch (err) {
    return; // not valid percent-encoding
  }
  // The fragment is only ever compared with pane ids, never used as a selector.
  if (key && document.getElementById('pane-' + key)) openTab(key);
}

for (const t of $$('.tab')) {
  t.addEventListener('click', () => {
    const key = t.dataset.tab;
    openTab(key);
    history.replaceState(null, '', '#' + key);
    window.scrollTo(0, 0);
  });
}
window.addEventListener('hashchange', fromHash);
fromHash();

