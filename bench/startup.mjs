// How long the page's start-up work takes in Chromium. Prints figures and
// asserts nothing.
//
// 1. Cold, at load: a timeline trace of each page load gives the browser's
//    own evaluation time of the two inline scripts (the data-and-engine
//    script, and the interface script, whose start-up builds the catalogue,
//    draws the table, the calculator, the ladder and the predictor, and wires
//    the quiz and the tabs). Nothing is added to the page to measure this.
// 2. Warm, step by step: in the loaded page, the same start-up steps are run
//    again many times and timed with performance.now(). The table and the
//    calculator are redrawn by their own listeners (an "input" event on the
//    filter, a "change" event on a list); the catalogue and the ladder, whose
//    code runs only at load and is private to the page, are rebuilt by
//    equivalent code through the same engine calls and the same markup.
//    Each redraw is followed by a forced layout, so its style and layout cost
//    is counted too; as at load, only the ladder's pane is visible, so the
//    table and the calculator, drawn into hidden panes, cost no layout.
import { launch, pageURL } from '../tests/page/browser.mjs';

const LOADS = 15;
const RUNS = 300;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const ms = (x) => `${x.toFixed(3)} ms`;

const browser = await launch();
try {
  const scripts = [];
  const lines = new Map();
  for (let i = 0; i < LOADS; i += 1) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await browser.startTracing(page, { categories: ['devtools.timeline'] });
    await page.goto(pageURL);
    const trace = JSON.parse((await browser.stopTracing()).toString());
    const evals = trace.traceEvents
      .filter((e) => e.name === 'EvaluateScript' && e.ph === 'X' && String(e.args?.data?.url || '').startsWith('file:'))
      .sort((a, b) => a.ts - b.ts);
    scripts.push(evals.map((e) => e.dur / 1000));
    evals.forEach((e, j) => lines.set(j, e.args.data.lineNumber));
    await context.close();
  }
  console.log(`cold page loads: ${LOADS}, inline scripts evaluated per load: ${scripts[0].length}`);
  const names = ['data-and-engine script', 'interface script (all start-up steps)'];
  for (let j = 0; j < scripts[0].length; j += 1) {
    const xs = scripts.map((s) => s[j]);
    console.log(`  ${names[j] || `script ${j + 1}`} (line ${lines.get(j)}): `
      + `first load ${ms(xs[0])}, median ${ms(median(xs))}, max ${ms(Math.max(...xs))}`);
  }

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pageURL);
  const warm = await page.evaluate((runs) => {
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
