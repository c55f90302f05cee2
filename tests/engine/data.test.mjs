import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { ELS } from '../../page/data/ELS.js';
import { ELX } from '../../page/engine/elx.js';
import { SRP, ACT, HALO } from '../../page/data/tables.js';
import { BAL } from '../../page/engine/api.js';

describe('element table', () => {
  test('86 rows H to Rn in order of atomic number, fields s n m Z en', () => {
    assert.equal(ELS.length, 86);
    ELS.forEach((el, i) => {
      assert.deepEqual(Object.keys(el), ['s', 'n', 'm', 'Z', 'en']);
      assert.equal(el.Z, i + 1);
      assert.match(el.s, /^[A-Z][a-z]?$/);
      assert.ok(el.en === null || (typeof el.en === 'number' && Math.round(el.en * 100) / 100 === el.en));
    });
    assert.equal(new Set(ELS.map((el) => el.s)).size, 86);
    assert.equal(ELS[0].s, 'H');
    assert.equal(ELS[85].s, 'Rn');
  });

  test('62 metals, 18 nonmetals (noble gases and At), 6 metalloids', () => {
    const of = (m) => ELS.filter((el) => el.m === m).map((el) => el.s);
    assert.equal(of('Metal').length, 62);
    assert.deepEqual(of('Nonmetal'),
      ['H', 'He', 'C', 'N', 'O', 'F', 'Ne', 'P', 'S', 'Cl', 'Ar', 'Se', 'Br', 'Kr', 'I', 'Xe', 'At', 'Rn']);
    assert.deepEqual(of('Metalloid'), ['B', 'Si', 'Ge', 'As', 'Sb', 'Te']);
    assert.equal(ELS.find((el) => el.s === 'Po').m, 'Metal');
  });

  test('He, Ne and Ar alone have no electronegativity; Kr, Xe and Rn have one', () => {
    assert.deepEqual(ELS.filter((el) => el.en === null).map((el) => el.s), ['He', 'Ne', 'Ar']);
    const en = Object.fromEntries(ELS.map((el) => [el.s, el.en]));
    assert.deepEqual([en.Kr, en.Xe, en.Rn], [3.0, 2.6, 2.2]);
  });

  const rows = [
    [1, 'H', 'Hydrogen', 'Nonmetal', 2.2],
    [13, 'Al', 'Aluminum', 'Metal', 1.61],
    [16, 'S', 'Sulfur', 'Nonmetal', 2.58],
    [20, 'Ca', 'Calcium', 'Metal', 1.0],
    [33, 'As', 'Arsenic', 'Metalloid', 2.18],
    [55, 'Cs', 'Cesium', 'Metal', 0.79],
    [74, 'W', 'Tungsten', 'Metal', 2.36],
    [85, 'At', 'Astatine', 'Nonmetal', 2.2],
  ];
  for (const [Z, s, n, m, en] of rows) {
    test(`row ${Z} is ${n}`, () => assert.deepEqual(ELS[Z - 1], { s, n, m, Z, en }));
  }
});

describe('element index', () => {
  const els = ELS;

  test('96 entries: the ELS records themselves, then Ra to Am, then D and T', () => {
    assert.equal(ELX.size, 96);
    els.forEach((el) => assert.equal(ELX.get(el.s), el, `${el.s} is the ELS record`));
    assert.deepEqual([...ELX.keys()].slice(86), ['Ra', 'Ac', 'Th', 'Pa', 'U', 'Np', 'Pu', 'Am', 'D', 'T']);
    assert.deepEqual([...ELX.values()].slice(86, 94).map((el) => [el.n, el.m, el.Z]),
      [['Ra', 'Metal', 88], ['Ac', 'Metal', 89], ['Th', 'Metal', 90], ['Pa', 'Metal', 91],
        ['U', 'Metal', 92], ['Np', 'Metal', 93], ['Pu', 'Metal', 94], ['Am', 'Metal', 95]]);
  });

  test('U is uranium: named "U", a metal of atomic number 92', () => {
    assert.deepEqual(ELX.get('U'), { s: 'U', n: 'U', m: 'Metal', Z: 92, en: 1.38 });
  });

  test('D and T are elements of their own', () => {
    assert.deepEqual(ELX.get('D'), { s: 'D', n: 'Deuterium', m: 'Nonmetal', Z: 1, en: 2.2 });
    assert.deepEqual(ELX.get('T'), { s: 'T', n: 'Tritium', m: 'Nonmetal', Z: 1, en: 2.2 });
  });
});

describe('symbols the reader knows', () => {
  for (const s of [...ELS.map((el) => el.s), 'Ra', 'Ac', 'Th', 'Pa', 'U', 'Np', 'Pu', 'Am', 'D', 'T']) {
    test(`${s} reads as one atom`, () => assert.deepEqual(BAL.parseSpecies(s).counts, { [s]: 1 }));
  }
  for (const s of ['Fr', 'Cm', 'Bk', 'Og', 'X', 'Hx', 'Uuo']) {
    test(`${s} is unknown`, () => {
      assert.throws(() => BAL.parseSpecies(`${s}2O`), { message: `Unknown element "${s.slice(0, 2)}"` });
    });
  }

  test('D2O counts deuterium, never hydrogen', () => {
    assert.deepEqual(BAL.parseSpecies('D2O').counts, { D: 2, O: 1 });
    assert.deepEqual(BAL.parseSpecies('HTO').counts, { H: 1, T: 1, O: 1 });
  });

  test('symbols are case-sensitive: Co is cobalt, CO carbon and oxygen', () => {
    assert.deepEqual(BAL.parseSpecies('Co').counts, { Co: 1 });
    assert.deepEqual(BAL.parseSpecies('CO').counts, { C: 1, O: 1 });
    assert.throws(() => BAL.parseSpecies('cO'), { message: 'Unexpected "c" in cO' });
  });
});

describe('reduction potentials', () => {
  test('54 rows from fluorine to lithium, strictly descending', () => {
    assert.equal(SRP.length, 54);
    assert.deepEqual(SRP[0], ['F2 + 2e^- -> 2F^-', 2.866]);
    assert.deepEqual(SRP[53], ['Li^+ + e^- -> Li', -3.0401]);
    for (let k = 1; k < 54; k++) assert.ok(SRP[k][1] < SRP[k - 1][1], `row ${k} is below row ${k - 1}`);
  });

  test('the values written with trailing zeros are plain numbers', () => {
    assert.equal(SRP[2][1], 2.01);
    assert.equal(SRP[38][1], -0.403);
    assert.ok(Object.is(SRP[31][1], 0));
    assert.deepEqual(SRP.filter(([, v]) => !(v > 0) && !(v < 0)).map(([t]) => t), ['2H^+ + 2e^- -> H2']);
  });

  test('dichromate carries the teaching value; only k 24 begins "Cu^2+ + 2e"', () => {
    assert.deepEqual(SRP[9], ['Cr2O7^2- + 14H^+ + 6e^- -> 2Cr^3+ + 7H2O', 1.33]);
    assert.deepEqual(SRP.map(([t], k) => [t, k]).filter(([t]) => t.startsWith('Cu^2+ + ')).map(([, k]) => k), [24, 28]);
    assert.deepEqual(SRP.map(([t], k) => [t, k]).filter(([t]) => t.startsWith('Cu^2+ + 2e')).map(([, k]) => k), [24]);
  });

  // The species written back in the table's own notation: coefficient digits
  // when above 1, the formula, then "^", the magnitude when above 1, the sign.
  const writeBack = (sp, c) => {
    const q = sp.charge;
    const charge = q ? `^${Math.abs(q) === 1 ? '' : Math.abs(q)}${q < 0 ? '-' : '+'}` : '';
    return `${c > 1 ? c : ''}${sp.e ? 'e' : sp.f}${charge}`;
  };
  SRP.forEach(([text], k) => {
    test(`row ${k} reads back piece by piece: ${text}`, () => {
      const { L, R } = BAL.parseEquation(text);
      const [l, r] = text.split(' -> ').map((side) => side.split(' + '));
      const coef = (piece) => Number(/^\d*/.exec(piece)[0] || 1);
      assert.deepEqual(L.map((sp, i) => writeBack(sp, coef(l[i]))), l);
      assert.deepEqual(R.map((sp, i) => writeBack(sp, coef(r[i]))), r);
      assert.ok(L.some((sp) => sp.e), 'an electron on the left');
      assert.ok(!R.some((sp) => sp.e), 'no electron on the right');
      for (const side of [l, r]) assert.equal(new Set(side.map((p) => p.replace(/^\d+/, ''))).size, side.length);
    });
  });
});

describe('activity series', () => {
  test('23 rungs, hydrogen at 17 without behaviours, every other rung with both', () => {
    assert.equal(ACT.length, 23);
    assert.equal(new Set(ACT.map((r) => r.s)).size, 23);
    assert.deepEqual(ACT[17], { s: 'H2', ion: 'H^+', w: '—', a: null });
    ACT.forEach((r, i) => {
      if (i === 17) return;
      assert.ok(['cold', 'hot', 'steam', 'none'].includes(r.w), `${r.s} water`);
      assert.equal(r.a, i < 17, `${r.s} displaces hydrogen only above it`);
    });
  });

  test('the order and ions of the rungs', () => {
    assert.deepEqual(ACT.map((r) => r.s).join(' '),
      'Li K Ba Sr Ca Na Mg Al Mn Zn Cr Fe Cd Co Ni Sn Pb H2 Cu Hg Ag Pt Au');
    assert.deepEqual(ACT.map((r) => r.w).join(' '),
      'cold cold cold cold cold cold hot steam steam steam steam steam none none none none none — none none none none none');
    const ion = Object.fromEntries(ACT.map((r) => [r.s, r.ion]));
    assert.deepEqual([ion.Fe, ion.Cr, ion.Ag, ion.Au, ion.Hg], ['Fe^2+', 'Cr^3+', 'Ag^+', 'Au^3+', 'Hg^2+']);
  });

  test('every ion reads as one atom of its metal with a positive charge', () => {
    for (const r of ACT) {
      const sp = BAL.parseSpecies(r.ion);
      const metal = r.s === 'H2' ? 'H' : r.s;
      assert.deepEqual(sp.counts, { [metal]: 1 }, r.ion);
      assert.ok(sp.charge > 0, r.ion);
    }
  });

  test('the halogens, strongest oxidising agent first', () => {
    assert.deepEqual(HALO, [
      { s: 'F2', ion: 'F^-' }, { s: 'Cl2', ion: 'Cl^-' }, { s: 'Br2', ion: 'Br^-' }, { s: 'I2', ion: 'I^-' },
    ]);
  });
});
