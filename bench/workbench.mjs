// The balancing workbench in Chromium: one update is the input handler
// (reading, balancing, oxidation numbers, the half-reaction method, the
// markup) and the style and layout it forces, timed from the input event
// to a laid-out page. Prints figures; asserts nothing. Target: every update
// within one frame, 16 ms.
import { launch, open } from '../tests/page/browser.mjs';
import { CORPUS } from './lib/corpus.mjs';

const SKELETONS = [
  'Cr2O7^2- + I^- -> Cr^3+ + I2',
  'MnO4^- + Fe^2+ -> Mn^2+ + Fe^3+',
  'MnO4^- + I^- -> MnO2 + I2',
  'Cl2 -> Cl^- + ClO3^-',
  'H2O2 -> H2O + O2',
  'Cu + NO3^- -> Cu^2+ + NO',
  'MnO4^- + C2O4^2- -> Mn^2+ + CO2',
  'Zn + NO3^- -> Zn^2+ + NH4^+',
  'Cr(OH)3 + ClO3^- -> CrO4^2- + Cl^-',
  'As2S3 + NO3^- -> H3AsO4 + SO4^2- + NO',
];

const TYPED = CORPUS[CORPUS.length - 1];
const RUNS = 7;

const browser = await launch();
const { page } = await open(browser, { hash: '#balance' });

// Each text is set and its update timed RUNS times; the median of the runs
// stands for the text, so that one garbage collection does not.
const times = await page.evaluate(({ texts, runs }) => {
  const box = document.getElementById('bq');
  const sel = document.getElementById('bm');
  const once = (text) => {
    box.value = text;
    const t0 = performance.now();
    box.dispatchEvent(new Event('input'));
    void document.body.offsetHeight;
    return performance.now() - t0;
  };
  const out = [];
  for (const medium of ['acidic', 'basic']) {
    sel.value = medium;
    for (const text of texts) {
      once(text);
      const ts = [];
      for (let i = 0; i < runs; i++) ts.push(once(text));
      ts.sort((a, b) => a - b);
      out.push({ text, medium, ms: ts[runs >> 1] });
    }
  }
  return out;
}, { texts: [...CORPUS, ...SKELETONS], runs: RUNS });

// Typing one character at a time: each keystroke's update, then the next
// frame before the next key.
const frames = await page.evaluate(async (text) => {
  const box = document.getElementById('bq');
  const ms = [];
  for (let pass = 0; pass < 3; pass++) {
    for (let i = 1; i <= text.length; i++) {
      box.value = text.slice(0, i);
      const t0 = performance.now();
      box.dispatchEvent(new Event('input'));
      void document.body.offsetHeight;
      const t = performance.now() - t0;
      ms[i - 1] = pass ? Math.min(ms[i - 1], t) : t;
      await new Promise(requestAnimationFrame);
    }
  }
  return ms;
}, TYPED);

await browser.close();

const sorted = times.map((t) => t.ms).sort((a, b) => a - b);
const median = sorted[sorted.length >> 1];
const worst = times.reduce((a, b) => (b.ms > a.ms ? b : a));
const f = (x) => `${x.toFixed(2)} ms`;
console.log(`workbench update, ${CORPUS.length} corpus equations and ${SKELETONS.length} skeletons in both media (median of ${RUNS} runs each):`);
console.log(`  median  ${f(median)}`);
console.log(`  slowest ${f(worst.ms)}  (${worst.text}, ${worst.medium})`);
const slowKey = frames.indexOf(Math.max(...frames));
console.log(`typing the K4Fe(CN)6 equation, ${TYPED.length} keystrokes (best of 3 passes per keystroke):`);
console.log(`  slowest ${f(frames[slowKey])}  (after "${TYPED.slice(0, slowKey + 1)}")`);
console.log(`  median  ${f([...frames].sort((a, b) => a - b)[frames.length >> 1])}`);
console.log(`target: 16 ms per update`);
