// How long the page's start-up work takes in Chromium. Prints figures and
// asserts nothing.
//
// 1. Cold, at load: the interface script's work from its first statement
//    (taking window.__SRC__) to its last (publishing window.ACTS), which
//    covers building the catalogue, drawing the table, the calculator, the
//    ladder and the predictor, and wiring the quiz, the tabs and the menu.
//    It is read from a timeline trace of each load: the "v8.run" slice
//    inside the script's "EvaluateScript" is exactly the run of its
//    statements, after V8 has compiled the script (shown apart). Nothing is
//    added to the page for this. As a cross-check, other loads time the
//    same span from inside the page with performance.now(): an init script
//    notes the first read of document.documentElement (the first statement
//    reads it; the engine script touches no element) and the assignment of
//    window.ACTS.
// 2. Warm, step by step: in the loaded page, the same start-up steps are run
//    again many times and timed with performance.now(). The table and the
//    calculator are redrawn by their own listeners (an "input" event on the
//    filter, a "change" event on a list); the catalogue and the ladder, whose
//    code runs only at load and is private to the page, are rebuilt by
//    equivalent code through the same engine calls and the same markup.
//    Each redraw is followed by a forced layout, so its style and layout cost
//    is counted too. The panes draw their first state when first opened, so
//    the table's and the calculator's are opened once first; then, as at
//    load, only the ladder's pane is visible, and the table and the
//    calculator, redrawn into hidden panes, cost no layout.
import { launch, pageURL } from '../tests/page/browser.mjs';

const LOADS = 15;
const RUNS = 100;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const ms = (x) => `${x.toFixed(3)} ms`;
const row = (label, xs) => console.log(`  ${label.padEnd(40)} median ${ms(median(xs))}, `
  + `first load ${ms(xs[0])}, min ${ms(Math.min(...xs))}, max ${ms(Math.max(...xs))}`);

// The page's inline scripts in one traced load: for each, the whole
// evaluation, V8's compile of it and the run of its statements.
async function tracedLoad(browser) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await browser.startTracing(page, { categories: ['devtools.timeline', 'v8'] });
  await page.goto(pageURL);
  const events = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
  await context.close();
  const inside = (outer, name) => events.filter((e) => e.name === name && e.ph === 'X' && e.tid === outer.tid
    && e.ts >= outer.ts && e.ts + e.dur <= outer.ts + outer.dur);
  return events
    .filter((e) => e.name === 'EvaluateScript' && e.ph === 'X' && String(e.args?.data?.url || '').startsWith('file:'))
    .sort((a, b) => a.ts - b.ts)
    .map((e) => {
      const sum = (name) => inside(e, name).reduce((t, x) => t + x.dur, 0) / 1000;
      return { line: e.args.data.lineNumber, total: e.dur / 1000, compile: sum('v8.compile'), run: sum('v8.run') };
    });
}

// One load timed from inside the page, first statement to window.ACTS.
async function timedLoad(browser) {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    const get = Object.getOwnPropertyDescriptor(Document.prototype, 'documentElement').get;
    let t0 = null;
    Object.defineProperty(Document.prototype, 'documentElement', {
      configurable: true,
      get() {
        if (t0 === null) t0 = performance.now();
        return get.call(this);
      },
    });
    Object.defineProperty(window, 'ACTS', {
      configurable: true,
      set(v) {
        const t1 = performance.now();
        Object.defineProperty(window, 'ACTS', { value: v, writable: true, configurable: true, enumerable: true });
        window.__span = t1 - t0;
      },
    });
  });
  const page = await context.newPage();
  await page.goto(pageURL);
  const span = await page.evaluate(() => window.__span);
  await context.close();
  return span;
}

const browser = await launch();
try {
  const loads = [];
  for (let i = 0; i < LOADS; i += 1) loads.push(await tracedLoad(browser));
  const spans = [];
  for (let i = 0; i < LOADS; i += 1) spans.push(await timedLoad(browser));

  const [engine, ui] = [0, 1].map((j) => loads.map((l) => l[j]));
  console.log(`cold page loads: ${LOADS} traced, ${LOADS} timed from inside the page; `
    + `inline scripts per load: ${loads[0].length} (lines ${loads[0].map((s) => s.line).join(', ')})`);
  console.log('  start-up: interface script, from its first statement until window.ACTS is published');
  row('  traced (the script\'s v8.run)', ui.map((s) => s.run));
  row('  timed inside the page (cross-check)', spans);
  row('  compile, before its first statement', ui.map((s) => s.compile));
  row('  whole evaluation, compile included', ui.map((s) => s.total));
  console.log('  data-and-engine script (defines the tables and BAL)');
  row('  run', engine.map((s) => s.run));
  row('  whole evaluation, compile included', engine.map((s) => s.total));

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pageURL);
  const warm = await page.evaluate((runs) => {
    for (const key of ['srp', 'cell', 'series']) window.ACTS.open(key);
    const t = { catalogue: [], table: [], calculator: [], ladder: [] };
    const tq = document.getElementById('tq');
    const cat = document.getElementById('cat');
    const ladder = document.getElementById('ladder');
    const water = { cold: 'reacts with cold water', hot: 'reacts with hot water / steam', steam: 'reacts with steam (when heated)' };
    for (let i = 0; i < runs; i += 1) {
      let t0 = performance.now();
      const hr = SRP.map(([e, v], k) => {
        const { L, R } = BAL.parseEquation(e);
        const m = /(\d*)e\^-/.exec(e);
        return { k, e, v, L, R, n: L.some((sp) => sp.e) ? Number(m[1] || 1) : 0 };
      });
      t.catalogue.push(performance.now() - t0);
      if (hr.length !== 54) throw new Error('catalogue incomplete');

      t0 = performance.now();
      tq.dispatchEvent(new Event('input'));
      document.getElementById('srpT').offsetHeight; // include style and layout
      t.table.push(performance.now() - t0);

      t0 = performance.now();
      cat.dispatchEvent(new Event('change'));
      document.getElementById('cOut').offsetHeight;
      t.calculator.push(performance.now() - t0);

      t0 = performance.now();
      ladder.innerHTML = ACT.map((r) => {
        const h = r.s === 'H2';
        const w = water[r.w] || (h ? '—' : 'no reaction with water');
        const a = r.a === true ? ['atag yes', 'displaces H₂ from dilute acids']
          : r.a === false ? ['atag no', 'does not react with dilute HCl / H₂SO₄'] : ['atag', ''];
        return `<div class="rung${h ? ' h' : ''}"><b>${h ? 'H₂' : r.s}</b><span class="muted">${h ? '(hydrogen)' : ''}</span>`
          + `<span class="atag">${w}</span><span class="${a[0]}">${a[1]}</span></div>`;
      }).join('');
      ladder.offsetHeight;
      t.ladder.push(performance.now() - t0);
    }
    return t;
  }, RUNS);
  await context.close();
  console.log(`warm re-runs in one loaded page: ${RUNS} each (timer resolution is coarse; medians are what count)`);
  console.log('  catalogue = 54 parses; table = filter input event; calculator = list change event; ladder = 23 rows with layout');
  for (const [step, xs] of Object.entries(warm)) {
    const sum = xs.reduce((a, b) => a + b, 0);
    console.log(`  ${step.padEnd(10)} first ${ms(xs[0])}, median ${ms(median(xs))}, mean ${ms(sum / xs.length)}`);
  }
} finally {
  await browser.close();
}
