// A reader of its own for the tables' caret notation, independent of the
// engine's, so that the tables are checked by other means than the code
// they test.

// A formula in caret notation, as the table writes it: elements, round and
// square brackets with counts, and a charge after "^".
export function readFormula(text) {
  const [body, q = ''] = text.split('^');
  let charge = 0;
  if (q) {
    const m = /^(\d*)([+-])$/.exec(q);
    if (!m) throw new Error(`bad charge in ${text}`);
    charge = (m[2] === '-' ? -1 : 1) * (m[1] ? Number(m[1]) : 1);
  }
  const stack = [{}];
  let i = 0;
  const count = () => {
    const m = /^\d+/.exec(body.slice(i));
    if (!m) return 1;
    i += m[0].length;
    return Number(m[0]);
  };
  while (i < body.length) {
    const c = body[i];
    if (c === '(' || c === '[') {
      stack.push({});
      i++;
    } else if (c === ')' || c === ']') {
      i++;
      const inner = stack.pop();
      const k = count();
      for (const [el, n] of Object.entries(inner)) stack.at(-1)[el] = (stack.at(-1)[el] || 0) + n * k;
    } else {
      const m = /^[A-Z][a-z]?/.exec(body.slice(i));
      if (!m) throw new Error(`bad formula ${text}`);
      i += m[0].length;
      const k = count();
      stack.at(-1)[m[0]] = (stack.at(-1)[m[0]] || 0) + k;
    }
  }
  if (stack.length !== 1) throw new Error(`unbalanced brackets in ${text}`);
  return { text, counts: stack[0], charge };
}

// Terms [coefficient, species] of each side.
export function readEquation(text) {
  const sides = text.split(' -> ');
  if (sides.length !== 2) throw new Error(`one arrow expected in ${text}`);
  return sides.map((side) => side.split(' + ').map((t) => {
    const m = /^(\d*)(.+)$/.exec(t.trim());
    return [m[1] ? Number(m[1]) : 1, readFormula(m[2])];
  }));
}

// Atoms and charge of a list of terms, as one map ('q' for the charge).
export function total(terms) {
  const out = {};
  for (const [k, sp] of terms) {
    for (const [el, n] of Object.entries(sp.counts)) out[el] = (out[el] || 0) + k * n;
    if (sp.charge) out.q = (out.q || 0) + k * sp.charge;
  }
  for (const key of Object.keys(out)) if (out[key] === 0) delete out[key];
  return out;
}
