import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open } from './browser.mjs';

let browser;
let page;
let context;
let errors;
let requests;
before(async () => {
  browser = await launch();
  ({ context, page, errors, requests } = await open(browser, { hash: '#cell' }));
});
after(async () => {
  await context.close();
  await browser.close();
});

// The output as the user gets it: each block's tag and class, the headline,
// the six steps and the note, as markup.
function output() {
  return page.$eval('#cOut', (o) => ({
    blocks: [...o.children].map((c) => `${c.tagName.toLowerCase()}.${c.className}`),
    res: o.querySelector('.res')?.innerHTML ?? null,
    steps: [...o.querySelectorAll('ol.steps > li')].map((li) => li.innerHTML),
    note: o.querySelector('p')?.innerHTML ?? null,
    html: o.innerHTML,
  }));
}

async function choose(cat, ano) {
  await page.selectOption('#cat', String(cat));
  await page.selectOption('#ano', String(ano));
}

const OK = '<span class="okt">spontaneous as written (galvanic cell)</span>';
const BAD = '<span class="badt">not spontaneous as written; the reverse reaction is spontaneous (or it needs electrolysis)</span>';
const cf = (n) => `<b class="cf">${n}</b>`;
const res = (e, ok) => `E°<sub>cell</sub> = ${e} V — ${ok ? OK : BAD}`;
const s3 = (c, a, e) => `E°<sub>cell</sub> = E°<sub>cathode</sub> − E°<sub>anode</sub> = (${c}) − (${a}) = <b>${e} V</b>`;
const s4 = (n, eq) => `Overall reaction (electrons equalised, ${n} e⁻ transferred): <b>${eq}</b>`;
const s5 = (n, e, g) => `ΔG° = −nFE° = −${n} × 96 485 × (${e}) = <b>${g} kJ/mol</b>`;
const s6 = (k) => `K = e<sup>nFE°/RT</sup> ≈ <b>${k}</b> at 25 °C`;
const note = (a, c) => 'Cell notation: anode | anode solution || cathode solution | cathode. '
  + `Electrons flow through the wire from the anode (${a} electrode) to the cathode (${c} electrode).`;

const cases = [
  {
    name: 'copper cathode, zinc anode', cat: 24, ano: 42,
    res: res('+1.104', true),
    steps: [
      `<b>Cathode (reduction):</b> Cu<sup>2+</sup> + ${cf(2)}e<sup>−</sup> → Cu &nbsp; E° = +0.342 V`,
      `<b>Anode (oxidation):</b> reverse of Zn<sup>2+</sup> + ${cf(2)}e<sup>−</sup> → Zn &nbsp; E° = −0.762 V (do not change its sign; it is subtracted)`,
      s3('+0.342', '−0.762', '+1.104'),
      s4(2, 'Cu<sup>2+</sup> + Zn → Cu + Zn<sup>2+</sup>'),
      s5(2, '+1.104', '−213.0'),
      s6('10<sup>37.3</sup>'),
    ],
    note: note('Zn', 'Cu'),
  },
  {
    name: 'zinc cathode, copper anode', cat: 42, ano: 24,
    res: res('−1.104', false),
    steps: [
      `<b>Cathode (reduction):</b> Zn<sup>2+</sup> + ${cf(2)}e<sup>−</sup> → Zn &nbsp; E° = −0.762 V`,
      `<b>Anode (oxidation):</b> reverse of Cu<sup>2+</sup> + ${cf(2)}e<sup>−</sup> → Cu &nbsp; E° = +0.342 V (do not change its sign; it is subtracted)`,
      s3('−0.762', '+0.342', '−1.104'),
      s4(2, 'Zn<sup>2+</sup> + Cu → Zn + Cu<sup>2+</sup>'),
      s5(2, '−1.104', '+213.0'),
      s6('10<sup>-37.3</sup>'),
    ],
    note: null,
  },
  {
    name: 'iron(III) cathode, gold anode: unequal electrons, not spontaneous', cat: 18, ano: 6,
    res: res('−0.727', false),
    steps: [
      '<b>Cathode (reduction):</b> Fe<sup>3+</sup> + e<sup>−</sup> → Fe<sup>2+</sup> &nbsp; E° = +0.771 V',
      `<b>Anode (oxidation):</b> reverse of Au<sup>3+</sup> + ${cf(3)}e<sup>−</sup> → Au &nbsp; E° = +1.498 V (do not change its sign; it is subtracted)`,
      s3('+0.771', '+1.498', '−0.727'),
      s4(3, `${cf(3)}Fe<sup>3+</sup> + Au → ${cf(3)}Fe<sup>2+</sup> + Au<sup>3+</sup>`),
      s5(3, '−0.727', '+210.4'),
      s6('10<sup>-36.9</sup>'),
    ],
    note: null,
  },
  {
    // The E° are shown rounded (0.7996 as +0.800, 0.7973 as +0.797), and
    // E°cell, ΔG° and K follow from the shown figures.
    name: 'silver cathode, mercury(I) anode: tiny E°, plain K', cat: 16, ano: 17,
    res: res('+0.003', true),
    steps: {
      2: s3('+0.800', '+0.797', '+0.003'),
      3: s4(2, `${cf(2)}Ag<sup>+</sup> + ${cf(2)}Hg → ${cf(2)}Ag + Hg<sub>2</sub><sup>2+</sup>`),
      4: s5(2, '+0.003', '−0.6'),
      5: s6('1.26'),
    },
    note: note('Hg', 'Ag'),
  },
  {
    name: 'sodium cathode, potassium anode: K in exponent notation', cat: 48, ano: 52,
    res: res('+0.221', true),
    steps: {
      3: s4(1, 'Na<sup>+</sup> + K → Na + K<sup>+</sup>'),
      4: s5(1, '+0.221', '−21.3'),
      5: s6('5.44e+3'),
    },
    note: note('K', 'Na'),
  },
  {
    name: 'permanganate cathode, gold anode: fifteen electrons', cat: 5, ano: 6,
    res: res('+0.009', true),
    steps: {
      3: s4(15, `${cf(3)}MnO<sub>4</sub><sup>−</sup> + ${cf(24)}H<sup>+</sup> + ${cf(5)}Au → `
        + `${cf(3)}Mn<sup>2+</sup> + ${cf(12)}H<sub>2</sub>O + ${cf(5)}Au<sup>3+</sup>`),
      4: s5(15, '+0.009', '−13.0'),
      5: s6('191'),
    },
    note: note('Au', 'inert Pt'),
  },
  {
    name: 'acid and basic oxygen electrodes: O2 cancels, common factor 4', cat: 10, ano: 23,
    res: res('+0.828', true),
    steps: {
      3: s4(1, 'H<sup>+</sup> + OH<sup>−</sup> → H<sub>2</sub>O'),
      4: s5(1, '+0.828', '−79.9'),
      5: s6('10<sup>14.0</sup>'),
    },
    note: note('inert Pt', 'inert Pt'),
  },
  {
    name: 'hydrogen electrode and water reduction: H2 cancels, common factor 2', cat: 31, ano: 43,
    res: res('+0.828', true),
    steps: {
      0: `<b>Cathode (reduction):</b> ${cf(2)}H<sup>+</sup> + ${cf(2)}e<sup>−</sup> → H<sub>2</sub> &nbsp; E° = 0.00 V`,
      2: s3('0.00', '−0.828', '+0.828'),
      3: s4(1, 'H<sup>+</sup> + OH<sup>−</sup> → H<sub>2</sub>O'),
    },
    note: note('inert Pt', 'inert Pt'),
  },
  {
    name: 'the reverse of the water couple: H2O splits, not spontaneous', cat: 43, ano: 31,
    res: res('−0.828', false),
    steps: { 3: s4(1, 'H<sub>2</sub>O → OH<sup>−</sup> + H<sup>+</sup>'), 5: s6('10<sup>-14.0</sup>') },
    note: null,
  },
  {
    name: 'calomel cathode, zinc anode: mercury electrode', cat: 25, ano: 42,
    res: res('+1.030', true),
    steps: { 3: s4(2, `Hg<sub>2</sub>Cl<sub>2</sub> + Zn → ${cf(2)}Hg + ${cf(2)}Cl<sup>−</sup> + Zn<sup>2+</sup>`) },
    note: note('Zn', 'Hg'),
  },
  {
    name: 'silver chloride cathode, lead sulfate anode: solid electrodes', cat: 26, ano: 37,
    res: res('+0.581', true),
    steps: {},
    note: note('Pb', 'Ag'),
  },
  {
    name: 'lead dioxide over calomel: the dioxide is the electrode', cat: 7, ano: 25,
    res: res('+1.187', true),
    steps: {},
    note: note('Hg', 'PbO<sub>2</sub>'),
  },
  {
    name: 'lead–acid cell: lead dioxide cathode, lead anode under its sulfate', cat: 4, ano: 37,
    res: res('+2.050', true),
    steps: {
      2: s3('+1.691', '−0.359', '+2.050'),
      3: s4(2, `PbO<sub>2</sub> + ${cf(2)}SO<sub>4</sub><sup>2−</sup> + ${cf(4)}H<sup>+</sup> + Pb → ${cf(2)}PbSO<sub>4</sub> + ${cf(2)}H<sub>2</sub>O`),
      4: s5(2, '+2.050', '−395.6'),
    },
    note: note('Pb', 'PbO<sub>2</sub>'),
  },
  {
    name: 'two operands of two decimals: E°cell still to the millivolt', cat: 9, ano: 12,
    res: res('+0.150', true),
    steps: { 2: s3('+1.33', '+1.18', '+0.150'), 4: s5(6, '+0.150', '−86.8') },
    note: note('Pt', 'inert Pt'),
  },
  {
    name: 'a stored 0.5355 shown as +0.535: E°cell from the shown figures', cat: 9, ano: 21,
    res: res('+0.795', true),
    steps: { 2: s3('+1.33', '+0.535', '+0.795') },
    note: note('inert Pt', 'inert Pt'),
  },
];

test('the lists hold every half-reaction, with copper and zinc chosen at load', async () => {
  const lists = await page.evaluate(() => ['cat', 'ano'].map((id) => {
    const s = document.getElementById(id);
    return { value: s.value, values: [...s.options].map((o) => o.value), texts: [...s.options].map((o) => o.textContent) };
  }));
  assert.equal(lists[0].value, '24');
  assert.equal(lists[1].value, '42');
  for (const l of lists) {
    assert.deepEqual(l.values, Array.from({ length: 54 }, (_, k) => String(k)));
    assert.equal(l.texts[24], '(+0.342 V) Cu²⁺ + 2e⁻ → Cu');
    assert.equal(l.texts[31], '(0.00 V) 2H⁺ + 2e⁻ → H₂');
    assert.equal(l.texts[5], '(+1.507 V) MnO₄⁻ + 8H⁺ + 5e⁻ → Mn²⁺ + 4H₂O');
    assert.equal(l.texts[53], '(−3.040 V) Li⁺ + e⁻ → Li');
  }
  assert.deepEqual(lists[0].texts, lists[1].texts);
});

test('at load the pane shows the copper–zinc cell', async () => {
  const got = await output();
  assert.deepEqual(got.blocks, ['div.res', 'ol.steps', 'p.muted small']);
  assert.equal(got.res, cases[0].res);
  assert.deepEqual(got.steps, cases[0].steps);
  assert.equal(got.note, cases[0].note);
});

for (const c of cases) {
  test(`cell ${c.cat}/${c.ano}: ${c.name}`, async () => {
    await choose(24, 42);
    await choose(c.cat, c.ano);
    const got = await output();
    assert.deepEqual(got.blocks, ['div.res', 'ol.steps', ...(c.note ? ['p.muted small'] : [])]);
    assert.equal(got.res, c.res);
    assert.equal(got.steps.length, 6);
    for (const [i, s] of Object.entries(c.steps)) assert.equal(got.steps[i], s, `step ${Number(i) + 1}`);
    assert.equal(got.note, c.note);
  });
}

test('the same entry twice asks for two different half-reactions', async () => {
  await choose(24, 42);
  await page.selectOption('#ano', '24');
  assert.equal((await output()).html, '<p class="muted">Choose two different half-reactions.</p>');
  await page.selectOption('#cat', '42');
  assert.equal((await output()).res, cases[1].res);
});

test('every ordered pair gives a whole result that conserves atoms and charge', async () => {
  const got = await page.evaluate(() => {
    const { HR, combine } = window.ACTS._t;
    const cat = document.getElementById('cat');
    const ano = document.getElementById('ano');
    const out = document.getElementById('cOut');
    const bad = [];
    const kinds = { exp: 0, plain: 0, pow: 0 };
    let pairs = 0;
    // Atoms and charge of one side of the overall reaction.
    const tally = (terms) => {
      const t = { charge: 0 };
      for (const [sp, c] of terms) {
        t.charge += sp.charge * c;
        for (const [el, x] of Object.entries(sp.counts)) t[el] = (t[el] || 0) + x * c;
      }
      return JSON.stringify(Object.keys(t).sort().map((el) => [el, t[el]]));
    };
    for (const c of HR) {
      for (const a of HR) {
        if (c === a) continue;
        pairs += 1;
        cat.value = c.k;
        ano.value = a.k;
        ano.dispatchEvent(new Event('change'));
        const steps = out.querySelectorAll('ol.steps > li');
        const res = out.querySelector('.res');
        const text = out.textContent;
        const ok = c.v - a.v > 0;
        const k = steps[5]?.querySelector('b')?.innerHTML ?? '';
        if (k.startsWith('10<sup>')) kinds.pow += 1;
        else if (/e[+-]/.test(k)) kinds.exp += 1;
        else kinds.plain += 1;
        const r = combine(c, a);
        const whole = [...r.A, ...r.B].every(([, x]) => Number.isInteger(x) && x > 0) && Number.isInteger(r.n) && r.n > 0;
        const fault = [
          steps.length !== 6 && 'steps',
          !res && 'headline',
          /undefined|NaN|Infinity|null/.test(text) && 'bad text',
          !!res?.querySelector(ok ? '.okt' : '.badt') !== true && 'verdict',
          !!out.querySelector('p.muted.small') !== ok && 'note',
          !whole && 'counts',
          tally(r.A) !== tally(r.B) && 'unbalanced',
          !steps[3]?.innerHTML.includes(`, ${r.n} e⁻ transferred`) && 'electrons',
        ].filter(Boolean);
        if (fault.length) bad.push(`${c.k}/${a.k}: ${fault.join(', ')}`);
      }
    }
    return { pairs, kinds, bad };
  });
  assert.equal(got.pairs, 2862);
  assert.deepEqual(got.bad, []);
  assert.deepEqual(got.kinds, { exp: 13, plain: 101, pow: 2862 - 114 });
});

// The lists carry long half-reaction texts; on a phone they must shrink to
// the card rather than push the whole pane sideways.
test('at 390px the lists fit inside the pane', async () => {
  const narrow = await open(browser, { hash: '#cell', width: 390 });
  try {
    const got = await narrow.page.evaluate(() => {
      const sec = document.querySelector('#pane-cell .sec').getBoundingClientRect();
      return ['cat', 'ano'].map((id) => document.getElementById(id).getBoundingClientRect().right <= sec.right);
    });
    assert.deepEqual(got, [true, true]);
    assert.deepEqual(narrow.errors, []);
  } finally {
    await narrow.context.close();
  }
});

test('no error is logged and no request leaves the page', () => {
  assert.deepEqual(errors, []);
  assert.deepEqual(requests, []);
});
