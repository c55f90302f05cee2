// Loads the data-and-engine script out of the built page and runs it the
// way the browser does: as one classic script whose top-level constants
// the later code can reach by name.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

export const pagePath = fileURLToPath(new URL('../../build/corvantis.html', import.meta.url));

export function engineSource() {
  const html = readFileSync(pagePath, 'utf8');
  const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  if (scripts.length !== 2) throw new Error(`expected two scripts in the page, found ${scripts.length}`);
  return scripts[0];
}

export function loadEngine() {
  // eslint-disable-next-line no-new-func
  return new Function(`${engineSource()}\nreturn { ELS, SRP, ACT, HALO, BAL };`)();
}
