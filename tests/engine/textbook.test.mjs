// The textbook table checked on its own, with a reader of its own, so that
// a wrong coefficient, charge or electron count in a row fails here rather
// than being taken as what the engine must say.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { TEXTBOOK, TAGS } from './textbook.mjs';
import { readFormula, readEquation, total } from './tally.mjs';
import { BAL } from '../../page/engine/api.js';
import { caret } from '../../page/engine/ions.js';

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

// The same rows through the engine: the final equation, the net ionic
// equation with its spectators, and the redox comparison by sites.
const show = (T) => T.map(([sp, c]) => `${c === 1 ? '' : c}${caret(sp)}`).sort();
const eqOf = (r) => ({ L: show(r.L), R: show(r.R) });
function written(text) {
  const { L, R } = BAL.parseEquation(text);
  const c = BAL.coefs(text);
  return { L: L.map((sp, i) => [sp, c.L[i] ?? 1]), R: R.map((sp, i) => [sp, c.R[i] ?? 1]) };
}
const species = (T) => T.map(([sp]) => sp);
const coefsOf = (T) => T.map(([, c]) => c);
const exact = (v) => {
  const [p, q] = value(v);
  return p / q;
};

// The balanced equation the engine gives for the typed text: the balancer's
// where it finds one; where the balanced forms are a family (KMnO4 with
// H2O2, which may also decompose on its own), the one the net ionic
// equation stands for; else the half-reaction method's in the row's medium.
function finalOf(r) {
  const { L, R } = BAL.parseEquation(r.text);
  let b;
  try {
    b = BAL.balance(L, R);
  } catch (err) {
    const hm = BAL.halfMethod(L, R, r.medium || 'acidic');
    return { L: hm.L, R: hm.R };
  }
  if (b.multi) return BAL.fromNet(L, R, written(r.net));
  return { L: L.map((sp, i) => [sp, b.coef[i]]), R: R.map((sp, i) => [sp, b.coef[L.length + i]]) };
}

describe('the textbook table through the engine', () => {
  for (const r of TEXTBOOK) {
    test(r.id, () => {
      const fin = finalOf(r);
      assert.deepEqual(eqOf(fin), eqOf(written(r.final)), 'final equation');

      const ni = BAL.netIonic(species(fin.L), species(fin.R), coefsOf(fin.L), coefsOf(fin.R));
      assert.deepEqual(eqOf(ni.net), eqOf(written(r.net)), 'net ionic equation');
      assert.deepEqual(ni.spectators.map(([sp, k]) => `${k}${caret(sp)}`).sort(),
        r.spectators.map(([ion, k]) => `${k}${ion}`).sort(), 'spectators');
      assert.equal(ni.scale, r.scale, 'scale');
      assert.equal(ni.kind, r.tags.includes('ionic') ? 'ionic' : r.dry ? 'dry' : 'molecular', 'kind');

      const rx = BAL.redoxSites(species(ni.net.L), species(ni.net.R), coefsOf(ni.net.L), coefsOf(ni.net.R));
      assert.equal(rx.redox, r.redox, 'redox');
      assert.equal(rx.n ?? 0, r.electrons ?? 0, 'electrons');
      const got = rx.changes.map((c) => [c.el, c.site.text, c.from, c.into.text, c.to, c.e, c.avg]);
      const want = r.changes.map(([el, site, from, into, to, e, avg]) => [el, site, exact(from), into, exact(to), e, avg === 'avg']);
      const near = (a, b) => a.length === b.length && a.every((x, i) => (typeof x === 'number' ? Math.abs(x - b[i]) < 1e-9 : x === b[i]));
      assert.equal(got.length, want.length, `changes: ${JSON.stringify(got)}`);
      for (const w of want) assert.ok(got.some((g) => near(g, w)), `change ${JSON.stringify(w)} not in ${JSON.stringify(got)}`);
      assert.deepEqual(rx.unclear.map((u) => u.el), r.unclear || []);
      for (const kind of ['disproportionation', 'comproportionation']) {
        assert.equal(rx.patterns.some((p) => p.kind === kind), r.tags.includes(kind), kind);
      }
    });
  }
});

describe('net ionic equations carried back to the molecular equation', () => {
  for (const r of TEXTBOOK.filter((x) => x.tags.includes('molecular') && x.net !== x.final)) {
    test(r.id, () => {
      const { L, R } = BAL.parseEquation(r.text);
      const net = written(r.net);
      assert.deepEqual(eqOf(BAL.fromNet(L, R, net)), eqOf(written(r.final)));
    });
  }
});

// The workbench's way with a molecular skeleton: its net ionic skeleton
// completed by the half-reaction method in the row's medium, then carried
// back. The skeleton is the typed text without the water it makes, which
// the method supplies, unless that water is what an oxidising agent becomes
// (H2O2 → H2O).
// The method pairs an oxidising agent only with a product that shares an
// element other than H and O with it, so O2 taken up into a hydroxide has
// no half of its own yet.
const METHOD_GAPS = {
  'iron-hydroxide-air': 'the half-reaction method finds no reduction half for O2 → Fe(OH)3',
};
describe('molecular redox skeletons through the net ionic equation', () => {
  for (const r of TEXTBOOK.filter((x) => x.tags.includes('molecular') && x.redox && !x.dry)) {
    test(r.id, { todo: METHOD_GAPS[r.id] }, () => {
      const { L, R } = BAL.parseEquation(r.text);
      const made = r.changes.some(([, , , into]) => into === 'H2O');
      const [SL, SR] = [L, made ? R : R.filter((sp) => BAL.spKey(sp) !== 'H2O|0')];
      const ni = BAL.netIonic(SL, SR);
      const hm = BAL.halfMethod(ni.core.L, ni.core.R, r.medium || 'acidic');
      assert.deepEqual(eqOf(hm), eqOf(written(r.net)), 'net ionic equation');
      assert.deepEqual(eqOf(BAL.fromNet(SL, SR, hm)), eqOf(written(r.final)), 'molecular equation');
    });
  }
});
