// Tabs and the address fragment.

function openTab(key) {
  for (const t of $$('.tab')) {
    const on = t.dataset.tab === key;
    t.classList.toggle('on', on);
    t.setAttribute('aria-selected', String(on));
    if (on) showTab(t);
  }
  for (const p of $$('.pane')) p.hidden = p.id !== 'pane-' + key;
  // After the pane is shown, so that what the hook draws (the first quiz)
  // lands in a visible pane.
  const first = firstOpening.get(key);
  if (first) {
    firstOpening.delete(key);
    first();
  }
}

// On a narrow screen the tab bar scrolls sideways: bring the marked tab into
// it without moving the window itself.
function showTab(t) {
  const bar = t.parentElement;
  // Measured from the bar's own left edge: offsetLeft counts from the header.
  const r = t.getBoundingClientRect();
  const x = r.left - bar.getBoundingClientRect().left - bar.clientLeft + bar.scrollLeft;
  if (x < bar.scrollLeft) bar.scrollLeft = x;
  else if (x + r.width > bar.scrollLeft + bar.clientWidth) {
    bar.scrollLeft = Math.ceil(x + r.width - bar.clientWidth);
  }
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

const tabs = $$('.tab');
tabs.forEach((t, i) => {
  t.addEventListener('click', () => {
    const key = t.dataset.tab;
    openTab(key);
    history.replaceState(null, '', '#' + key);
    window.scrollTo(0, 0);
  });
  // The browser leaves a half-hidden tab where it is when Tab reaches it.
  t.addEventListener('focus', () => showTab(t));
  // Arrow keys move between the tabs, as in any tab list.
  t.addEventListener('keydown', (ev) => {
    const step = { ArrowRight: 1, ArrowLeft: -1 }[ev.key];
    const to = ev.key === 'Home' ? 0 : ev.key === 'End' ? tabs.length - 1
      : step ? (i + step + tabs.length) % tabs.length : -1;
    if (to < 0) return;
    ev.preventDefault();
    tabs[to].focus();
    tabs[to].click();
  });
});
window.addEventListener('hashchange', fromHash);
fromHash();

