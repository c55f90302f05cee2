// How long one change of a field takes in the cell calculator's conditions
// section. For every ordered pair of half-reactions (the 2,862 pairs of two
// different entries and the 54 concentration cells) the pair is chosen and
// laid out untimed; then one field is set to a non-standard value (the
// first concentration or pressure, or the temperature where the pair's Q
// holds nothing) and its "input" event dispatched, and the time runs until
// the page has recomputed, redrawn and laid out the section. Each pair is
// timed REPS times with alternating values, after an untimed sweep that
// checks what was drawn and warms the code up.
// On a shared machine another process can take the core in the middle of
// an update, so two slowest figures are printed: the slowest single update
// as measured, and the slowest pair's best of its REPS updates, which is
// what the page itself costs for that pair. One frame at 60 Hz is 16.7 ms.
// Prints figures; asserts nothing.
import { launch, open } from '../tests/page/browser.mjs';

const REPS = 5;

const browser = await launch();
try {
  const { page } = await open(browser, { hash: '#cell' });
  const out = await page.evaluate((reps) => {
    const cat = document.getElementById('cat');
    const ano = document.getElementById('ano');
    const nOut = document.getElementById('nOut');
    const cond = document.getElementById('cond');
    const pairs = [];
    for (const c of cat.options) for (const a of ano.options) pairs.push([c.value, a.value]);
    const choose = ([c, a]) => {
      cat.value = c;
      ano.value = a;
      ano.dispatchEvent(new Event('change'));
      void document.body.offsetHeight;
      return document.querySelector('#nIn input.nc') || document.getElementById('nT');
    };
    const update = (field, i) => {
      const v = field.id === 'nT' ? ['40', '60'][i % 2] : ['0.1', '2.5e-3'][i % 2];
      const t0 = performance.now();
      field.value = v;
      field.dispatchEvent(new Event('input', { bubbles: true }));
      void cond.offsetHeight;
      return performance.now() - t0;
    };
    let drawn = 0;
    for (const p of pairs) {
      update(choose(p), 0);
      if (document.getElementById('nE') && !/NaN|Infinity/.test(nOut.textContent)) drawn += 1;
    }
    const all = [];
    const best = [];
    for (const p of pairs) {
      const field = choose(p);
      const ts = [];
      for (let i = 0; i < reps; i += 1) ts.push(update(field, i + 1));
      all.push(...ts);
      best.push([Math.min(...ts), p.join('/')]);
    }
    return { pairs: pairs.length, drawn, all, best };
  }, REPS);
  const sorted = (xs) => [...xs].sort((a, b) => a - b);
  const all = sorted(out.all);
  const best = [...out.best].sort((a, b) => a[0] - b[0]);
  const med = all[Math.floor(all.length / 2)];
  const over = all.filter((t) => t > 1000 / 60).length;
  console.log(`conditions section: ${out.pairs} pairs, ${out.drawn} drawn with E; ${REPS} timed updates a pair`);
  console.log(`  one field changed, recomputed, redrawn and laid out: median ${med.toFixed(2)} ms;`
    + ` slowest pair, best of ${REPS}: ${best.at(-1)[0].toFixed(2)} ms (${best.at(-1)[1]});`
    + ` slowest single update ${all.at(-1).toFixed(2)} ms, ${over} of ${all.length} over one frame (16.7 ms)`);
} finally {
  await browser.close();
}
