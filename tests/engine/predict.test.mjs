// A metal in a salt solution or a dilute acid, as the predictor and the quiz
// read it: the kind of reaction, the equations (balanced by the engine) and
// the notes that apply, and the E° of every catalogue row to the millivolt.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { BAL } from '../../page/engine/api.js';
import { ACT } from '../../page/data/tables.js';

// A skeleton { L, R } balanced by the engine, written out: 2Na + 2H₂O → …
function written(e) {
  if (!e) return null;
  const { coef } = BAL.balance(e.L, e.R);
  const side = (S, at) => S.map((sp, i) => (coef[at + i] > 1 ? coef[at + i] : '') + BAL.fText(sp))
    .join(' + ');
  return `${side(e.L, 0)} → ${side(e.R, e.L.length)}`;
}

// [metal, solution, kind, place, net ionic equation, what the hydroxide does,
//  E°cell (mV) of the reaction shown, the rungs' E°cell where E° and the
//  series disagree, what is seen of the metal set free, the notes]
const CASES = [
  ['Li', 'K', 'water', 'above', '2Li + 2H₂O → 2Li⁺ + 2OH⁻ + H₂', null, null, null, null, ['water']],
  ['Na', 'Cu', 'water', 'above', '2Na + 2H₂O → 2Na⁺ + 2OH⁻ + H₂', 'Cu²⁺ + 2OH⁻ → Cu(OH)₂',
    null, null, null, ['water']],
  ['K', 'Ag', 'water', 'above', '2K + 2H₂O → 2K⁺ + 2OH⁻ + H₂', '2Ag⁺ + 2OH⁻ → Ag₂O + H₂O',
    null, null, null, ['water']],
  ['Ca', 'Hg', 'water', 'above', 'Ca + 2H₂O → Ca²⁺ + 2OH⁻ + H₂', 'Hg²⁺ + 2OH⁻ → HgO + H₂O',
    null, null, null, ['water']],
  ['Na', 'Li', 'water', 'below', '2Na + 2H₂O → 2Na⁺ + 2OH⁻ + H₂', null, null, null, null, ['water']],
  ['Ba', 'Ba', 'water', 'same', 'Ba + 2H₂O → Ba²⁺ + 2OH⁻ + H₂', null, null, null, null, ['water']],
  ['Li', 'Ca', 'water', 'above', '2Li + 2H₂O → 2Li⁺ + 2OH⁻ + H₂', 'Ca²⁺ + 2OH⁻ → Ca(OH)₂',
    null, null, null, ['water']],
  ['Li', 'H2', 'acid', 'above', '2Li + 2H⁺ → 2Li⁺ + H₂', null, 3040, null, null, ['violent']],
  ['Pb', 'H2', 'acid', 'above', 'Pb + 2H⁺ → Pb²⁺ + H₂', null, 126, null, null, ['lead']],
  ['Al', 'H2', 'acid', 'above', '2Al + 6H⁺ → 2Al³⁺ + 3H₂', null, 1662, null, null, ['oxide layer']],
  ['Cu', 'H2', 'none', 'below', null, null, null, null, null, []],
  ['Zn', 'Cu', 'displace', 'above', 'Zn + Cu²⁺ → Zn²⁺ + Cu', null, 1104, null, 'coat', []],
  ['Mg', 'Cu', 'displace', 'above', 'Mg + Cu²⁺ → Mg²⁺ + Cu', null, 2714, null, 'coat',
    ['magnesium']],
  ['Mg', 'Na', 'none', 'below', null, null, null, null, null, []],
  // Aluminium is never set free from water: magnesium meets the acid of the
  // hydrated Al³⁺ ion instead, and Al(OH)₃ comes down.
  ['Mg', 'Al', 'hydrolysis', 'above', '3Mg + 2Al³⁺ + 6H₂O → 3Mg²⁺ + 2Al(OH)₃ + 3H₂', null, null,
    null, null, []],
  ['Zn', 'Zn', 'self', 'same', null, null, null, null, null, []],
  ['Zn', 'Hg', 'displace', 'above', 'Zn + Hg²⁺ → Zn²⁺ + Hg', null, 1613, null, 'amalgam', []],
  ['Al', 'Hg', 'displace', 'above', '2Al + 3Hg²⁺ → 2Al³⁺ + 3Hg', null, 2513, null, 'amalgam',
    ['aluminium amalgam']],
  ['Fe', 'Hg', 'displace', 'above', 'Fe + Hg²⁺ → Fe²⁺ + Hg', null, 1298, null, 'droplets', []],
  ['Cr', 'Hg', 'displace', 'above', '2Cr + 3Hg²⁺ → 2Cr³⁺ + 3Hg', null, 1595, null, 'droplets', []],
  ['Co', 'Hg', 'displace', 'above', 'Co + Hg²⁺ → Co²⁺ + Hg', null, 1131, null, 'droplets', []],
  ['Ni', 'Hg', 'displace', 'above', 'Ni + Hg²⁺ → Ni²⁺ + Hg', null, 1108, null, 'droplets', []],
  ['Mn', 'Hg', 'displace', 'above', 'Mn + Hg²⁺ → Mn²⁺ + Hg', null, 2036, null, 'droplets', []],
  // Mercury stands above silver in the series, but its couples say it
  // reaches only Hg₂²⁺, by 3 mV; silver does reduce Hg²⁺.
  ['Hg', 'Ag', 'displace', 'above', '2Hg + 2Ag⁺ → Hg₂²⁺ + 2Ag', null, 3, -51, 'dissolves',
    ['barely']],
  ['Ag', 'Hg', 'displace', 'below', '2Ag + Hg²⁺ → 2Ag⁺ + Hg', null, 51, 51, 'amalgam', []],
  ['Hg', 'Au', 'displace', 'above', '3Hg + 2Au³⁺ → 3Hg²⁺ + 2Au', null, 647, null, 'dissolves', []],
  ['Hg', 'Pt', 'displace', 'above', 'Hg + Pt²⁺ → Hg²⁺ + Pt', null, 329, null, 'on mercury', []],
  ['Au', 'Hg', 'none', 'below', null, null, null, null, null, []],
];

describe('predict: one metal in one solution', () => {
  for (const [m, s, kind, place, eq, then, e0, dis, sight, notes] of CASES) {
    test(`${m} with ${s === 'H2' ? 'the acid' : `${s} ions`}: ${kind}`, () => {
      const r = BAL.predict(m, s);
      assert.deepEqual({
        kind: r.kind, reacts: r.reacts, place: r.place, eq: written(r.eq), then: written(r.then),
        e0: r.e0, disagree: r.disagree && r.disagree.e0, sight: r.sight, notes: r.notes,
      }, {
        kind, reacts: !['none', 'self'].includes(kind), place, eq, then, e0, disagree: dis, sight,
        notes,
      });
    });
  }

  test('the barely-running reaction is the one E° gives only millivolts', () => {
    const barely = [];
    for (const mr of ACT.filter((r) => r.s !== 'H2')) {
      for (const sr of ACT) if (BAL.predict(mr.s, sr.s).barely) barely.push(`${mr.s}/${sr.s}`);
    }
    assert.deepEqual(barely, ['Hg/Ag']);
  });
});

// What the hydroxide from the water does with each cation: the solid that
// comes down, how it looks, and how the page's solubility rules rate it.
describe('predict: the hydroxide from a water-reactive metal', () => {
  const PPT = [
    ['Li', 'soluble', null], ['K', 'soluble', null], ['Ba', 'soluble', null],
    ['Sr', 'soluble', null], ['Na', 'soluble', null],
    ['Ca', 'slightly', 'a white precipitate of Ca(OH)₂'],
    ['Mg', 'insoluble', 'a white precipitate of Mg(OH)₂'],
    ['Al', 'insoluble', 'a white precipitate of Al(OH)₃'],
    ['Mn', 'insoluble', 'an off-white precipitate of Mn(OH)₂ that darkens in air'],
    ['Zn', 'insoluble', 'a white precipitate of Zn(OH)₂'],
    ['Cr', 'insoluble', 'a grey-green precipitate of Cr(OH)₃'],
    ['Fe', 'insoluble', 'a green precipitate of Fe(OH)₂ that turns brown in air'],
    ['Cd', 'insoluble', 'a white precipitate of Cd(OH)₂'],
    ['Co', 'insoluble', 'a blue precipitate of Co(OH)₂ that turns pink on standing'],
    ['Ni', 'insoluble', 'a green precipitate of Ni(OH)₂'],
    ['Sn', 'insoluble', 'a white precipitate of Sn(OH)₂'],
    ['Pb', 'insoluble', 'a white precipitate of Pb(OH)₂'],
    ['Cu', 'insoluble', 'a blue precipitate of Cu(OH)₂'],
    ['Hg', 'insoluble', 'a yellow precipitate of HgO'],
    ['Ag', 'insoluble', 'a brown precipitate of Ag₂O'],
    ['Pt', 'insoluble', null], ['Au', 'insoluble', null],
  ];
  for (const [s, hydroxide, look] of PPT) {
    test(`${s}: ${look ?? hydroxide}`, () => {
      for (const m of ['Li', 'K', 'Ba', 'Sr', 'Ca', 'Na']) {
        const r = BAL.predict(m, s);
        assert.equal(r.kind, 'water', m);
        assert.equal(r.hydroxide, hydroxide, m);
        const p = r.ppt && `${r.ppt.look} of ${BAL.fText(r.ppt.sp)}${r.ppt.later}`;
        assert.equal(p, look, m);
        // The solid of the precipitation equation is the one described.
        if (r.then) assert.ok(r.then.R.includes(r.ppt.sp), m);
        else assert.equal(r.ppt, null, m);
      }
    });
  }
});

// Atoms and charge of a written equation counted here, apart from the
// balancer: what each side holds, coefficient times count.
function tally(e) {
  const { coef } = BAL.balance(e.L, e.R);
  const sum = (S, at) => {
    const t = { charge: 0 };
    S.forEach((sp, i) => {
      t.charge += coef[at + i] * sp.charge;
      for (const [el, n] of Object.entries(sp.counts)) t[el] = (t[el] ?? 0) + coef[at + i] * n;
    });
    return Object.entries(t).sort();
  };
  return [sum(e.L, 0), sum(e.R, e.L.length)];
}

describe('predict: every metal with every solution', () => {
  const metals = ACT.filter((r) => r.s !== 'H2');
  const rows = metals.flatMap((mr) => ACT.map((sr) => [mr, sr, BAL.predict(mr.s, sr.s)]));

  test('the cold-water metals react with the water of every salt solution, the rest by the series', () => {
    const bad = [];
    for (const [mr, sr, r] of rows) {
      const above = ACT.indexOf(mr) < ACT.indexOf(sr);
      const want = sr.s === 'H2' ? (above ? 'acid' : 'none')
        : mr.w === 'cold' ? 'water'
          : mr === sr ? 'self'
            : mr.s === 'Mg' && sr.s === 'Al' ? 'hydrolysis'
            // Only mercury and silver stand in the series against their E°.
            : (mr.s === 'Ag' && sr.s === 'Hg') || above ? 'displace' : 'none';
      if (r.kind !== want) bad.push(`${mr.s}/${sr.s}: ${r.kind}, not ${want}`);
    }
    assert.deepEqual(bad, []);
  });

  test('only mercury and silver, both ways, are marked where the series and E° disagree', () => {
    assert.deepEqual(rows.filter(([, , r]) => r.disagree).map(([mr, sr]) => `${mr.s}/${sr.s}`),
      ['Hg/Ag', 'Ag/Hg']);
  });

  test('every equation shown balances in atoms and charge, in one form', () => {
    const bad = [];
    for (const [mr, sr, r] of rows) {
      for (const e of [r.eq, r.then].filter(Boolean)) {
        const [l, rt] = tally(e);
        if (JSON.stringify(l) !== JSON.stringify(rt) || !BAL.balance(e.L, e.R).coef) {
          bad.push(`${mr.s}/${sr.s}: ${written(e)}`);
        }
      }
      if (r.reacts !== Boolean(r.eq)) bad.push(`${mr.s}/${sr.s}: reacts ${r.reacts}, eq ${r.eq}`);
    }
    assert.deepEqual(bad, []);
  });

  test('no amalgam for the metals mercury does not wet', () => {
    const noAmalgam = ['Mn', 'Cr', 'Fe', 'Co', 'Ni', 'Pt'];
    for (const [mr, sr, r] of rows) {
      if (sr.s !== 'Hg' || r.kind !== 'displace') continue;
      assert.equal(r.sight, noAmalgam.includes(mr.s) ? 'droplets' : 'amalgam', mr.s);
    }
  });
});

describe('predict: arguments', () => {
  const cases = [
    [['H2', 'Cu'], 'predict: the first argument must be the symbol of a metal of the activity series.'],
    [['Xx', 'Cu'], 'predict: the first argument must be the symbol of a metal of the activity series.'],
    [['Zn', 'Cu^2+'], 'predict: the second argument must be the symbol of a rung of the activity series.'],
    [['Zn'], 'predict: the second argument must be the symbol of a rung of the activity series.'],
  ];
  for (const [args, message] of cases) {
    test(args.join(', '), () => assert.throws(() => BAL.predict(...args), { message }));
  }
});

// Each E° in SRP as written in its source, rounded to the millivolt on that
// decimal text, half away from zero: what the catalogue must hold.
describe('catalogue: E° to the millivolt from the decimal written', () => {
  const source = readFileSync(new URL('../../page/data/tables.js', import.meta.url), 'utf8');
  const written = [...source.matchAll(/^\s*\["[^"]+", (-?\d+(?:\.\d+)?)\]/gm)].map((m) => m[1]);
  const byHand = (t) => {
    const [int, frac = ''] = t.replace('-', '').split('.');
    const f = frac.padEnd(4, '0');
    const mv = Number(int) * 1000 + Number(f.slice(0, 3)) + (f[3] >= '5' ? 1 : 0);
    return t.startsWith('-') ? -mv : mv;
  };

  test('all 54 rows', () => {
    const HR = BAL.catalogue();
    assert.equal(written.length, 54);
    assert.deepEqual(HR.map((h) => h.mv), written.map(byHand));
  });

  test('the rows written with a fourth decimal of 5', () => {
    const HR = BAL.catalogue();
    const ties = written.map((t, k) => [t, k]).filter(([t]) => /\.\d{3}5$/.test(t))
      .map(([t, k]) => [t, HR[k].mv]);
    assert.deepEqual(ties, [['0.5355', 536], ['-0.1375', -138]]);
  });
});
