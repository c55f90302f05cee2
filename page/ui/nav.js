// Tabs and the address fragment.

import { $, $$, firstOpening } from './frame.js';

const hwrap = $('.hwrap');
const bar = $('nav.tabs');
const [back, fwd] = $$('.tscroll');
let laidOut = false;

export function openTab(key) {
  for (const t of $$('.tab')) {
    const on = t.dataset.tab === key;
    t.classList.toggle('on', on);
    t.setAttribute('aria-selected', String(on));
    // The tab list is one stop for the Tab key, at the open tab; the arrow
    // keys move along it.
    t.tabIndex = on ? 0 : -1;
    // Until the first frame lays the header out, fitTabs does this.
    if (on && laidOut) showTab(t);
  }
  for (const p of $$('.pane')) p.hidden = p.id !== 'pane-' + key;
  // After the pane is shown, so that what the hook draws (the first quiz)
  // lands in a visible pane.
  runFirstOpening(key);
}

// A pane draws its first state when its tab first opens, so that start-up
// draws only the pane on screen.
function runFirstOpening(key) {
  const first = firstOpening.get(key);
  if (first) {
    firstOpening.delete(key);
    first();
  }
}

// When the tab bar scrolls sideways, bring the marked tab into it, clear of
// the scroll cues, without moving the window itself.
function showTab(t) {
  const pad = parseFloat(getComputedStyle(bar).scrollPaddingLeft) || 0;
  // Measured from the bar's own left edge: offsetLeft counts from the header.
  const r = t.getBoundingClientRect();
  const x = r.left - bar.getBoundingClientRect().left - bar.clientLeft + bar.scrollLeft;
  if (x - pad < bar.scrollLeft) bar.scrollLeft = Math.max(0, x - pad);
  else if (x + r.width + pad > bar.scrollLeft + bar.clientWidth) {
    bar.scrollLeft = Math.ceil(x + r.width + pad - bar.clientWidth);
  }
  cues();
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
// The pane on screen at load, unless the fragment opened one.
runFirstOpening($('.tab.on').dataset.tab);

// The header keeps one row while the heading, every tab and Download fit on
// it, if need be without the heading's subtitle; otherwise the tabs get a
// row of their own (the style sheet decides where that applies). The test
// uses the parts' own widths, so it holds for any number of tabs and gives
// the same answer whichever layout is in place.
function fitTabs() {
  laidOut = true;
  const cs = getComputedStyle(hwrap);
  const gap = parseFloat(cs.columnGap) || 0;
  const room = hwrap.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight);
  const first = tabs[0].getBoundingClientRect();
  const last = tabs[tabs.length - 1].getBoundingClientRect();
  const h1 = $('h1', hwrap);
  const sub = $('span', h1);
  // Set aside by .bare, the subtitle keeps its width but takes no room.
  const subW = sub.getBoundingClientRect().width;
  const inFlow = !hwrap.classList.contains('bare');
  const bare = h1.getBoundingClientRect().width - (inFlow ? subW : 0) + gap
    + (last.right - first.left)
    + gap + $('.dl', hwrap).getBoundingClientRect().width;
  const split = bare > room + 0.5;
  // A few pixels to spare, so that a width on the edge does not flip the
  // subtitle at every resize.
  hwrap.classList.toggle('bare', !split && bare + subW > room - 8);
  hwrap.classList.toggle('split', split);
  const on = $('.tab.on');
  if (on) showTab(on);
  cues();
}
// A cue at each end of the bar beyond which more tabs lie.
function cues() {
  back.hidden = bar.scrollLeft <= 1;
  fwd.hidden = bar.scrollLeft + bar.clientWidth >= bar.scrollWidth - 1;
}
// A cue moves the bar so that the first tab it partly or wholly hides comes
// into view next to the other end, so no tab is ever skipped.
function stepBar(dir) {
  const pad = parseFloat(getComputedStyle(bar).scrollPaddingLeft) || 0;
  const b = bar.getBoundingClientRect();
  const hidden = tabs.map((t) => t.getBoundingClientRect())
    .filter((r) => (dir > 0 ? r.right > b.right - pad + 0.5 : r.left < b.left + pad - 0.5));
  if (!hidden.length) return;
  const r = dir > 0 ? hidden[0] : hidden[hidden.length - 1];
  bar.scrollLeft += dir > 0 ? r.left - b.left - pad : r.right - b.right + pad;
  cues();
}
back.addEventListener('click', () => stepBar(-1));
fwd.addEventListener('click', () => stepBar(1));
bar.addEventListener('scroll', cues, { passive: true });
window.addEventListener('resize', fitTabs);
// Measured once laid out, before the first paint, so start-up forces no layout.
requestAnimationFrame(fitTabs);

