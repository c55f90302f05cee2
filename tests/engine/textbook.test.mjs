// The textbook table checked on its own, with a reader of its own, so that
// a wrong coefficient, charge or electron count in a row fails here rather
// than being taken as what the engine must say.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { TEXTBOOK, TAGS } from './textbook.mjs';
import { readFormula, readEquation, total } from './tally.mjs';

const sorted = (m) => Object.fromEntries(Object.entries(m).sort(([a], [b]) => a.localeCompare(b)));
const gcd = (a, b) => (b ? gcd(b, a % b) : Math.abs(a));

function assertBalanced(text) {
  const [L, R] = readEquation(text);
  assert.deepEqual(sorted(total(L)), sorted(total(R)), `${text} does not balance`);
  const g = [...L, ...R].reduce((x, [k]) => gcd(x, k), 0);
  assert.equal(g, 1, `${text}: coefficients share a factor ${g}`);
  return [L, R];
}

// Values as [numerator, denominator]: 2, -3 or '5/2', '-8/3'.
function value(v) {
  if (typeof v === 'number') return [v, 1];
  const [p, q] = v.split('/').map(Number);
  return [p, q];
}

const speciesOf = (site) => site.split('/')[0];
const keys = (terms) => terms.map(([, sp]) => sp.text);

describe('the textbook table itself', () => {
  test('has at least 60 rows with unique names and known tags', () => {
    assert.ok(TEXTBOOK.length >= 60, `${TEXTBOOK.length} rows`);
    assert.equal(new Set(TEXTBOOK.map((r) => r.id)).size, TEXTBOOK.length);
    for (const r of TEXTBOOK) {
      for (const t of r.tags) assert.ok(TAGS.includes(t), `${r.id}: unknown tag ${t}`);
      assert.ok([null, 'acidic', 'basic'].includes(r.medium), `${r.id}: medium ${r.medium}`);
    }
  });

  test('covers every kind of equation', () => {
    for (const tag of TAGS) {
      const n = TEXTBOOK.filter((r) => r.tags.includes(tag)).length;
      assert.ok(n >= 3, `only ${n} rows tagged ${tag}`);
    }
  });

  test('holds every equation the issue quotes', () => {
    const texts = TEXTBOOK.map((r) => r.text);
    for (const t of [
      'Fe3O4 + HCl -> FeCl2 + FeCl3 + H2O',
      'Pb3O4 + HNO3 -> Pb(NO3)2 + PbO2 + H2O',
      'NH4NO3 -> N2O + H2O',
      'Zn + HNO3 -> Zn(NO3)2 + NH4NO3 + H2O',
      'K2Cr2O7 + FeSO4 + H2SO4 -> Cr2(SO4)3 + Fe2(SO4)3 + K2SO4 + H2O',
      'NH4NO2 -> N2 + H2O',
      '(NH4)2Cr2O7 -> N2 + Cr2O3 + H2O',
      'AgNO3 + NaCl -> AgCl + NaNO3',
      'Cu^2+ + NH3 -> [Cu(NH3)4]^2+',
    ]) assert.ok(texts.includes(t), `missing ${t}`);
  });

  for (const r of TEXTBOOK) {
    test(r.id, () => {
      const [FL, FR] = assertBalanced(r.final);
      const [NL, NR] = assertBalanced(r.net);

      // The final equation is the typed one with coefficients, plus what
      // the medium supplies to an ionic skeleton.
      const [TL, TR] = readEquation(r.text);
      for (const [k] of [...TL, ...TR]) assert.equal(k, 1, `${r.id}: the typed text carries no coefficients`);
      const extra = r.medium === 'acidic' ? ['H^+', 'H2O'] : r.medium === 'basic' ? ['OH^-', 'H2O'] : [];
      const added = r.tags.includes('ionic') ? extra : [];
      for (const [F, T] of [[FL, TL], [FR, TR]]) {
        for (const s of keys(T)) assert.ok(keys([...FL, ...FR]).includes(s), `${r.id}: ${s} lost`);
        for (const s of keys(F)) {
          assert.ok(keys([...TL, ...TR]).includes(s) || added.includes(s), `${r.id}: ${s} added`);
        }
      }

      // Each side of the molecular equation is `scale` times that side of
      // the net ionic equation plus the spectators, atom for atom and in
      // charge.
      const spect = r.spectators.map(([ion, k]) => [k, readFormula(ion)]);
      for (const [, sp] of spect) assert.notEqual(sp.charge, 0, `${r.id}: a spectator is an ion`);
      for (const [F, N] of [[FL, NL], [FR, NR]]) {
        const scaled = N.map(([k, sp]) => [k * r.scale, sp]);
        assert.deepEqual(sorted(total([...scaled, ...spect])), sorted(total(F)), `${r.id}: net ionic and spectators`);
      }

      // Electrons: what the oxidations give, the reductions take, and each
      // change moves a whole number of atoms that the net equation holds.
      let lost = 0;
      let gained = 0;
      for (const [el, site, from, into, to, e, avg] of r.changes) {
        assert.ok(avg === undefined || avg === 'avg', `${r.id}: marker ${avg}`);
        const [a, b] = value(from);
        const [c, d] = value(to);
        const step = [Math.abs(c * b - a * d), b * d];
        assert.notEqual(step[0], 0, `${r.id}: ${el} ${from} → ${to} is no change`);
        const atoms = (e * step[1]) / step[0];
        assert.ok(Number.isInteger(atoms) && atoms > 0, `${r.id}: ${e} e⁻ is no whole number of ${el} atoms`);
        const held = (side, sp) => side.filter(([, s]) => s.text === sp).reduce((t, [k, s]) => t + k * (s.counts[el] || 0), 0);
        assert.ok(held(NL, speciesOf(site)) >= atoms, `${r.id}: ${site} holds fewer than ${atoms} ${el} on the left`);
        assert.ok(held(NR, speciesOf(into)) >= atoms, `${r.id}: ${into} holds fewer than ${atoms} ${el} on the right`);
        if (c * b > a * d) lost += e;
        else gained += e;
      }
      assert.equal(lost, gained, `${r.id}: electrons lost and gained`);
      if (r.redox === null) {
        assert.equal(r.electrons, null);
        assert.ok(r.unclear.length > 0, `${r.id}: what cannot be told`);
      } else {
        assert.equal(lost, r.electrons, `${r.id}: electrons`);
        assert.equal(r.redox, r.electrons > 0, `${r.id}: redox when electrons move`);
      }
    });
  }
});
