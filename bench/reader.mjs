// How fast the formula reader runs: species and equations per second on a
// mixed corpus, and the time to read megabyte-long hostile texts (each must
// end in a record or a message, in time linear in its length). The engine is
// loaded in this context, not a node:vm one, which would run slower than the
// page does. Times are CPU time of this process, so that a busy machine
// does not skew them (wall time is printed beside). Prints figures; asserts
// nothing.
import { BAL } from '../page/engine/api.js';
import { SRP } from '../page/data/tables.js';

const FORMULAS = [
  'H2O', 'CO2', 'NaCl', 'Fe^3+', 'SO4^2-', 'SO₄²⁻(aq)', 'NH4+', 'Fe3+', 'Cr2O72-', 'MnO4^-', 'e^-', 'e-',
  'Ca(OH)2', '(NH4)2SO4', 'K4[Fe(CN)6]', '[Fe(CN)6]^4-', 'Al2(SO4)3·18H2O', 'CuSO4·5H2O', 'CaSO4·0.5H2O',
  'C6H12O6', 'C12H22O11', 'Cu(NO3)2(aq)', 'AgCl(s)', 'H2(g)', 'Hg2Cl2', 'BF3·NH3', 'D2O', 'UO2^2+',
  'Fe(aq)^3+', 'Cl−', 'Xx2', '(H2O',
];
const EQUATIONS = [...SRP.map(([t]) => t), '2H2+O2=2H2O', 'Zn+Cu2+=Zn2++Cu', 'Cu2+ +2e- -> Cu',
  'KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2', 'H2 + O2 <- H2O', 'H2O(l) -> H2O(g)'];

const cpuMs = () => {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1000;
};

// Runs of the whole list for about `ms` of CPU time; the count per second.
function rate(list, fn, ms = 500) {
  let n = 0;
  const c0 = cpuMs();
  const w0 = performance.now();
  let c = c0;
  while (c - c0 < ms) {
    for (const s of list) {
      try {
        fn(s);
      } catch {
        // failures are part of the corpus
      }
    }
    n += list.length;
    c = cpuMs();
  }
  const per = (t) => Math.round((n * 1000) / t).toLocaleString('en');
  return `${per(c - c0)}/s of CPU (${per(performance.now() - w0)}/s of wall time)`;
}

rate(FORMULAS, BAL.parseSpecies, 200);
console.log(`parseSpecies: ${rate(FORMULAS, BAL.parseSpecies)} species, ${FORMULAS.length} formulas`);
console.log(`parseEquation: ${rate(EQUATIONS, BAL.parseEquation)} equations, ${EQUATIONS.length} equations`);

const M = 1 << 20;
const rep = (s) => s.repeat(Math.ceil(M / s.length)).slice(0, M);
const HOSTILE = [
  ['(', rep('(')], [')', rep(')')], ['[(', rep('[(')], ['( H )', `${rep('(').slice(M / 2)}H${rep(')').slice(M / 2)}`],
  ['digits', rep('7')], ['H digits', `H${rep('9')}`], ['+', rep('+')], [' +', rep(' +')], [' + H2', rep(' + H2')],
  ['->', rep('->')], ['^{', rep('^{')], ['²', rep('²')], ['₂', rep('₂')], ['⁺', rep('⁺')], ['.', rep('.')],
  ['0.5.', rep('0.5.')], [',', rep(',')], ['H2O·', rep('H2O·')], ['e', rep('e')], ['😀', rep('😀')],
];

function timed(fn, s) {
  const t = cpuMs();
  let out;
  try {
    const r = fn(s);
    out = r.L ? `${r.L.length} -> ${r.R.length} ${r.L[0]?.f ? 'species' : 'coefficients'}`
      : `species, ${Object.keys(r.counts).length} elements`;
  } catch (err) {
    out = err.message.length > 40 ? `${err.message.slice(0, 40)}…` : err.message;
  }
  return [cpuMs() - t, out];
}

console.log('\n1 MB texts, CPU ms: parseSpecies, parseEquation, parseEquation with the text on both sides;');
console.log('and what parseSpecies made of it');
let worst = 0;
for (const [name, s] of HOSTILE) {
  const [a, out] = timed(BAL.parseSpecies, s);
  const [b] = timed(BAL.parseEquation, s);
  const [c] = timed(BAL.parseEquation, `${s} -> ${s}`);
  worst = Math.max(worst, a, b, c / 2);
  console.log(`  ${JSON.stringify(name).padEnd(9)} ${a.toFixed(1).padStart(7)} ${b.toFixed(1).padStart(7)}` +
    ` ${c.toFixed(1).padStart(7)} (as both sides)  ${out}`);
}
console.log(`slowest megabyte: ${worst.toFixed(1)} ms`);

// Pastes of up to 100 kB into the workbench, which reads each through
// parseEquation and coefs: nesting past 64 levels is refused at once, and
// nesting up to it reads in time linear in the text.
const K100 = 100 * 1024;
const fill = (unit, head = '') => head + unit.repeat(Math.floor((K100 - head.length) / unit.length));
const deep = (n) => `${'('.repeat(n)}H${')2'.repeat(n)}`;
const PASTES = [
  ['deeply nested', `${'('.repeat(K100 / 2 - 8)}H${')'.repeat(K100 / 2 - 8)} -> H2`],
  ['deeply nested, counts', `${deep(Math.floor(K100 / 3) - 4)} -> H2`],
  ['"[(" then H', `${fill('[(')}H -> H2`],
  ['64 deep, repeated', `${fill(deep(64))} -> H2`],
  ['64 deep terms', `${fill(` + ${deep(64)}`, 'H2')} -> H2`],
  ['complexes and charges', `${fill(' + [Fe(CN)6]4- + SO4 2- + 3.5O2', 'Fe')} -> Fe^+3`],
];
console.log('\n100 kB pastes, CPU ms: parseEquation, coefs; and what the reading gave');
let slowest = 0;
for (const [name, s] of PASTES) {
  const [a, out] = timed(BAL.parseEquation, s);
  const [b] = timed(BAL.coefs, s);
  slowest = Math.max(slowest, a + b);
  console.log(`  ${name.padEnd(22)} ${a.toFixed(1).padStart(7)} ${b.toFixed(1).padStart(7)}  ${out}`);
}
console.log(`slowest 100 kB paste, read and its coefficients taken: ${slowest.toFixed(1)} ms (target: within 1 s)`);
