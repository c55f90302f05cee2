// How long the page takes to compute and draw every choice its two
// calculators offer: all 2,862 ordered pairs of different half-reactions in
// the cell calculator and all 506 metal and solution pairs in the predictor.
// Each pair is drawn by the page's own "change" listener, dispatched on the
// second list after both values are set, with the pane open; a forced
// layout after each draw counts the style and layout of what it drew. The
// same sweep without the forced layout gives the listeners' own share.
// Medians over repeated sweeps in one loaded page, after an untimed sweep
// that checks what was drawn and warms the code up. Changing a list's value
// makes Chromium lay that list out again, which is most of the cost with
// layout.
// Prints figures; asserts nothing.
import { launch, open } from '../tests/page/browser.mjs';

const RUNS = 5;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const browser = await launch();
try {
  const { page } = await open(browser, { hash: '#cell' });
  const out = await page.evaluate((runs) => {
    const tools = {
      cell: { pane: 'cell', a: 'cat', b: 'ano', out: 'cOut', same: false },
      predictor: { pane: 'predict', a: 'pm', b: 'ps', out: 'prOut', same: true },
    };
    const res = {};
    for (const [name, t] of Object.entries(tools)) {
      window.ACTS.open(t.pane);
      const a = document.getElementById(t.a);
      const b = document.getElementById(t.b);
      const o = document.getElementById(t.out);
      const pairs = [];
      for (const x of a.options) {
        for (const y of b.options) if (t.same || x.value !== y.value) pairs.push([x.value, y.value]);
      }
      const sweep = (layout) => {
        const t0 = performance.now();
        for (const [x, y] of pairs) {
          a.value = x;
          b.value = y;
          b.dispatchEvent(new Event('change'));
          if (layout) void o.offsetHeight;
        }
        return performance.now() - t0;
      };
      // What the sweep drew, read in an untimed pass: every pair gives a
      // result heading, or the predictor's message for a metal and its own ion.
      let drawn = 0;
      let yes = 0;
      for (const [x, y] of pairs) {
        a.value = x;
        b.value = y;
        b.dispatchEvent(new Event('change'));
        if (o.querySelector('.res') || o.textContent.includes('does not displace itself')) {
          drawn += 1;
        }
        if (o.querySelector('.okt') || o.textContent.startsWith('Yes')) yes += 1;
      }
      const withLayout = [];
      const scriptOnly = [];
      for (let i = 0; i < runs; i += 1) {
        withLayout.push(sweep(true));
        scriptOnly.push(sweep(false));
      }
      res[name] = { pairs: pairs.length, drawn, yes, withLayout, scriptOnly };
    }
    return res;
  }, RUNS);

  console.log(`sweeps of every pair, median of ${RUNS} after an untimed sweep (one loaded page)`);
  for (const [name, r] of Object.entries(out)) {
    const verdict = name === 'cell' ? 'spontaneous' : 'react';
    console.log(`  ${name}: ${r.pairs} pairs, ${r.drawn} drawn, ${r.yes} ${verdict}`);
    for (const [label, xs] of [['compute and draw (with layout)', r.withLayout], ['listeners only', r.scriptOnly]]) {
      const m = median(xs);
      console.log(`    ${label.padEnd(31)} ${m.toFixed(1).padStart(7)} ms in all, ${(m * 1000 / r.pairs).toFixed(1).padStart(6)} µs a pair`
        + `  (min ${Math.min(...xs).toFixed(1)}, max ${Math.max(...xs).toFixed(1)} ms)`);
    }
  }
} finally {
  await browser.close();
}
