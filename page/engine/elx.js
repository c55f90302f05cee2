// The element index by symbol. It decides which symbols the reader accepts,
// so it holds the ELS records themselves plus the heavy metals a formula may
// name (never replacing a row of ELS), and D and T kept apart from H.

import { ELS } from '../data/ELS.js';

export const ELX = new Map();
for (const el of ELS) ELX.set(el.s, el);
for (const [s, Z, en] of [
  ['Ra', 88, 0.9], ['Ac', 89, 1.1], ['Th', 90, 1.3], ['Pa', 91, 1.5],
  ['U', 92, 1.38], ['Np', 93, 1.36], ['Pu', 94, 1.28], ['Am', 95, 1.3],
]) {
  if (!ELX.has(s)) ELX.set(s, { s, n: s, m: 'Metal', Z, en });
}
ELX.set('D', { s: 'D', n: 'Deuterium', m: 'Nonmetal', Z: 1, en: 2.2 });
ELX.set('T', { s: 'T', n: 'Tritium', m: 'Nonmetal', Z: 1, en: 2.2 });
