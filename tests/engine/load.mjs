// Loads the engine the two ways its callers reach it.
//
// loadEngine runs the data-and-engine script out of the built page the way
// the browser does: as one classic script whose top-level constants the
// later code can reach by name.
//
// engineScope runs the same pieces in one scope, in the build's order, the
// way the engine's own pieces see each other, and gives back the names
// asked for: private helpers are tested as the engine's own code calls them,
// and no piece is changed for it.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const root = new URL('../../', import.meta.url);
export const pagePath = fileURLToPath(new URL('build/corvantis.html', root));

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

// The pieces of one group of the page as CMakeLists.txt lists them.
function pieces(group) {
  const cmake = readFileSync(new URL('CMakeLists.txt', root), 'utf8');
  const m = new RegExp(`set\\(${group}\\s([^)]*)\\)`).exec(cmake);
  if (!m) throw new Error(`CMakeLists.txt lists no ${group}`);
  return m[1].replace(/#.*$/gm, '').split(/\s+/).filter(Boolean);
}

export function engineScope(names) {
  const code = [...pieces('PAGE_DATA'), ...pieces('PAGE_ENGINE')].map((p) => {
    const text = readFileSync(new URL(p, root), 'utf8');
    // As the build does: a table kept as JSON is the constant it is named after.
    const json = /([A-Za-z_$][\w$]*)\.json$/.exec(p);
    return json ? `const ${json[1]} = ${text};` : text;
  }).join('\n');
  for (const name of names) if (!/^[A-Za-z_$][\w$]*$/.test(name)) throw new Error(`not a name: ${name}`);
  // eslint-disable-next-line no-new-func
  return new Function(`'use strict';\n${code}\nreturn { ${names.join(', ')} };`)();
}
