// How long one change of a field takes in the cell calculator's conditions
// section: for every ordered pair of half-reactions (the 2,862 pairs of two
// different entries and the 54 concentration cells), the pair is chosen
// untimed, then one field is set to a non-standard value (the first
// concentration or pressure to 0.1, or the temperature to 40 °C where the
// pair's Q holds nothing) and its "input" event dispatched; the time runs
// until the page has recomputed, redrawn and laid out the section. Three
// timed sweeps after an untimed one that checks what was drawn and warms
// the code up; the median and the slowest single update over all of them,
// against one frame at 60 Hz (16.7 ms).
// Prints figures; asserts nothing.
import { launch, open } from '../tests/page/browser.mjs';

const RUNS = 3;

const browser = await launch();
try {
  const { page } = await open(browser, { hash: '#cell' });
  const out = await page.evaluate((runs) => {
    const cat = document.getElementById('cat');
    const ano = document.getElementById('ano');
    const nOut = document.getElementById('nOut');
    const cond = document.getElementById('cond');
    const pairs = [];
    for (const c of cat.options) for (const a of ano.options) pairs.push([c.value, a.value]);
    const update = ([c, a], value) => {
      cat.value = c;
      ano.value = a;
      ano.dispatchEvent(new Event('change'));
      const field = document.querySelector('#nIn input.nc') || document.getElementById('nT');
      const v = field.id === 'nT' ? value.t : value.c;
      // The new pair's own layout is not the field's.
      void document.body.offsetHeight;
      const t0 = performance.now();
      field.value = v;
      field.dispatchEvent(new Event('input', { bubbles: true }));
      void cond.offsetHeight;
      return performance.now() - t0;
    };
    let drawn = 0;
    for (const p of pairs) {
      update(p, { c: '0.1', t: '40' });
      if (document.getElementById('nE') && !/NaN|Infinity/.test(nOut.textContent)) drawn += 1;
    }
    const times = [];
    for (let i = 0; i < runs; i += 1) {
      // Alternate the values so that every timed update changes the text.
      for (const p of pairs) times.push(update(p, i % 2 ? { c: '0.1', t: '40' } : { c: '2.5e-3', t: '60' }));
    }
    return { pairs: pairs.length, drawn, times };
  }, RUNS);
  const s = [...out.times].sort((a, b) => a - b);
  const q = (f) => s[Math.min(s.length - 1, Math.floor(f * s.length))];
  console.log(`conditions section: ${out.pairs} pairs, ${out.drawn} drawn with E; ${s.length} timed updates (${RUNS} sweeps)`);
  console.log(`  one field changed, recomputed, redrawn and laid out: median ${q(0.5).toFixed(2)} ms,`
    + ` 99th percentile ${q(0.99).toFixed(2)} ms, slowest ${s.at(-1).toFixed(2)} ms (one frame: 16.7 ms)`);
} finally {
  await browser.close();
}
