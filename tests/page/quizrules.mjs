// The quiz's rules, worked from what the page itself shows: the order of
// the activity series on its ladder, the ions of the predictor's Solution
// list, and the half-reactions and E° of the potential table. judge() gives
// the answer and the explanation a question must have, or what is wrong
// with it; it never looks at how the quiz drew the question.
import { readAll } from './browser.mjs';

const SUB = '₀₁₂₃₄₅₆₇₈₉';
const SUP = { '⁰': '0', '¹': '1', '²': '2', '³': '3', '⁴': '4', '⁵': '5', '⁶': '6', '⁷': '7', '⁸': '8', '⁹': '9', '⁺': '+', '⁻': '−' };
const SUP_OF = Object.fromEntries(Object.entries(SUP).map(([k, v]) => [v, k]));

// Markup as read off the screen, as read() gives it: H<sub>2</sub>O as H₂O.
export function uni(html) {
  return html
    .replace(/<sub>(.*?)<\/sub>/g, (_, t) => [...t].map((c) => (/\d/.test(c) ? SUB[c] : c)).join(''))
    .replace(/<sup>(.*?)<\/sup>/g, (_, t) => [...t.replace('-', '−')].map((c) => SUP_OF[c] ?? c).join(''))
    .replace(/<[^>]*>/g, '')
    .replace(/&nbsp;/g, ' ')
    .replace(/\s+/g, ' ')
    .trim();
}

// Cu²⁺ as the question writes it, Cu2+.
const plain = (t) => [...t].map((c) => (SUP[c] === '−' ? '-' : SUP[c] ?? c)).join('');

// E° as shown, in volts and in whole millivolts.
const volts = (t) => Number(t.replace('−', '-'));
const mv = (t) => Math.round(volts(t) * 1000);
export function mvText(m) {
  const a = Math.abs(m);
  return (m > 0 ? '+' : m < 0 ? '−' : '') + `${Math.floor(a / 1000)}.${String(a % 1000).padStart(3, '0')}`;
}

// The species of one side of a half-reaction as shown, coefficients and the
// electron left out.
const species = (side) => side.split(' + ').filter((t) => !/^\d*e⁻$/.test(t)).map((t) => t.replace(/^\d+/, ''));

// What the Electrolysis tab predicts at the cathode for each compound it
// lists, molten and in water (a chloride concentrated, as the tab starts),
// with inert electrodes: the product and the first reason, keyed as the
// quiz names the compound ("concentrated aqueous|NaCl").
async function cathodes(page) {
  await page.getByRole('tab', { name: 'Electrolysis' }).click();
  const pane = page.locator('#pane-electrolysis');
  const list = await pane.locator('#eComps option').evaluateAll((os) => os.map((o) => o.value));
  const out = {};
  for (const compound of list) {
    for (const state of ['aqueous', 'molten']) {
      await pane.getByLabel('Compound', { exact: true }).fill(compound);
      await pane.getByLabel('State', { exact: true }).selectOption(state);
      if (await pane.locator('#eErr').innerText()) continue;
      const strength = pane.getByLabel('Strength', { exact: true });
      const how = state === 'molten' ? 'molten'
        : await strength.isVisible() ? `${await strength.inputValue()} aqueous` : 'aqueous';
      const [prod] = await readAll(pane.locator('#eCat .prod'));
      const [why] = await readAll(pane.locator('#eCat .why'));
      out[`${how}|${compound}`] = { prod, why };
    }
  }
  return out;
}

// Reads the ladder, the Solution list, the table and the electrolysis
// predictions, opening their tabs.
export async function pageFacts(page) {
  await page.getByRole('tab', { name: 'Activity series', exact: true }).click();
  const ladder = await page.locator('#ladder > *').evaluateAll((rows) => rows.map((r) => [...r.children].map((c) => c.textContent)));
  await page.getByRole('tab', { name: 'Will it react?' }).click();
  const ions = await readAll(page.locator('#pane-predict').getByLabel('Solution').locator('option'));
  await page.getByRole('tab', { name: 'Reduction potentials' }).click();
  const cells = await readAll(page.locator('#srpT td'));
  const table = [];
  for (let i = 0; i < cells.length; i += 2) table.push({ text: cells[i], e: cells[i + 1] });
  return { ...facts(ladder, ions, table), cathode: await cathodes(page) };
}

function facts(ladder, ions, table) {
  const order = ladder.map((cells) => cells[0]);
  const six = ladder.filter((cells) => cells[2] === 'reacts with cold water').map((cells) => cells[0]);
  // The ion each rung's solution holds: "Cu²⁺ (salt solution)", "H⁺ (acid)".
  const ion = Object.fromEntries(order.map((s, i) => [s, ions[i].replace(/ \(.*\)$/, '')]));
  const rows = table.map((r) => {
    const [l, rt] = r.text.split(' → ');
    return { ...r, ox: species(l), red: species(rt), v: volts(r.e) };
  });
  // E° of each rung's own couple: its ion to its element.
  const couple = Object.fromEntries(order.map((s) => [s, rows.find((r) => r.ox.join() === ion[s] && r.red.join() === s)]));
  const above = (a, b) => order.indexOf(a) < order.indexOf(b);
  const disagree = [];
  for (const a of order) {
    for (const b of order) {
      if (a !== b && couple[a] && couple[b] && (couple[a].v < couple[b].v) !== above(a, b)) disagree.push(`${a}/${b}`);
    }
  }
  // The couples q2 asks about: one species each side; the hydrogen electrode
  // has no metal-like reduced form to ask about.
  const q2Pool = rows.filter((r) => r.ox.length === 1 && r.red.length === 1 && r !== couple['H₂']);
  // The couples q3 is made of: a metal ion to its metal.
  const q3Pool = rows.filter((r) => r.ox.length === 1 && /^[A-Z][a-z]?[¹²³]?⁺$/.test(r.ox[0]) && /^[A-Z][a-z]?$/.test(r.red[0]));
  return { order, six, ion, rows, couple, disagree, q2Pool, q3Pool, above };
}

const Q1 = /^Will ([A-Z][a-z]?) react with (?:(dilute hydrochloric acid)|a solution of (\S+) ions)\?$/;
const OXQ = 'Using standard reduction potentials, which is the strongest oxidising agent?';
const REDQ = 'Using standard reduction potentials, which is the strongest reducing agent?';
const Q4 = /^What forms at the cathode when (molten|concentrated aqueous|aqueous) (\S+) is electrolysed with inert electrodes\?$/;
const Q3 = /^What is E°cell for a galvanic cell made from (.+) \(E° = (\S+) V\) and (.+) \(E° = (\S+) V\)\?$/;

// What a question, as read off the screen ({ q, o } in visible text), must
// be answered and explained with: { kind, a, why, bad }, where bad lists the
// rules the question itself breaks. A question on the strongest agent may
// leave a and why open (undefined) when an option stands for two couples of
// the table and the options alone do not tell which was drawn; given the
// explanation shown (why), judge() then checks it against the couples.
export function judge(f, { q, o, why: shownWhy }) {
  const bad = [];
  const m1 = Q1.exec(q);
  if (m1) {
    const [, m, acid, ionText] = m1;
    const s = acid ? 'H₂' : f.order.find((x) => x !== 'H₂' && ionText === plain(f.ion[x]));
    if (!s) return { kind: 'q1', bad: [`no solution of ${ionText} on the list`] };
    if (!f.order.includes(m) || m === 'H₂') bad.push(`${m} is no metal of the series`);
    if (f.six.includes(m) || f.six.includes(s)) bad.push('names a metal that reacts with cold water');
    if (m === s) bad.push('a metal with its own ions');
    if (f.disagree.includes(`${m}/${s}`)) bad.push('asks where the series and E° disagree');
    if (o.join() !== 'Yes,No') bad.push(`options ${o}`);
    const yes = f.above(m, s);
    let why = `${m} is ${yes ? 'above' : 'below'} ${acid ? 'hydrogen' : s} in the activity series.`;
    if (m === 'Pb' && acid) why += ' (Lead reacts only very slowly, because a layer of sparingly soluble PbCl₂ forms.)';
    if (acid && !yes) {
      why += ['Pt', 'Au'].includes(m)
        ? ' It does not dissolve in nitric acid either, only in aqua regia (a mixture of concentrated nitric and hydrochloric acids).'
        : ' It does react with oxidising acids such as nitric acid, which give NO or NO₂ instead of H₂.';
    }
    return { kind: 'q1', pair: `${m}/${s}`, a: yes ? 'Yes' : 'No', why, bad };
  }
  if (q === OXQ || q === REDQ) {
    const ox = q === OXQ;
    const form = (r) => (ox ? r.ox[0] : r.red[0]);
    // Every couple of the pool that each option can stand for.
    const can = o.map((label) => f.q2Pool.filter((r) => form(r) === label));
    if (o.length !== 4 || new Set(o).size !== 4) bad.push(`options ${o}`);
    o.forEach((label, i) => { if (!can[i].length) bad.push(`${label} is no ${ox ? 'oxidised' : 'reduced'} form of the pool`); });
    if (bad.length) return { kind: 'q2', ox, bad };
    // A couple that can be the strongest: it beats a couple of every other option.
    const wins = [];
    o.forEach((label, i) => {
      for (const r of can[i]) {
        if (o.every((_, j) => j === i || can[j].some((x) => (ox ? r.v > x.v : r.v < x.v)))) wins.push({ label, r });
      }
    });
    const say = (r) => (ox
      ? `The strongest oxidising agent is the reactant of the half-reaction with the most positive E° (${r.e} V).`
      : `The strongest reducing agent is the product of the half-reaction with the most negative E° (${r.e} V).`);
    let chosen = wins;
    if (shownWhy !== undefined) {
      chosen = wins.filter((w) => say(w.r) === shownWhy);
      if (!chosen.length) return { kind: 'q2', ox, bad: [`"${shownWhy}" names no couple that beats the other options`] };
    }
    const labels = new Set(chosen.map((w) => w.label));
    if (!labels.size) return { kind: 'q2', ox, bad: [`no option can be the strongest: ${o}`] };
    return {
      kind: 'q2', ox, bad,
      a: labels.size === 1 ? chosen[0].label : undefined,
      why: chosen.length === 1 ? say(chosen[0].r) : undefined,
      labels: o,
    };
  }
  const m3 = Q3.exec(q);
  if (m3) {
    const [, hiText, hiE, loText, loE] = m3;
    for (const [t, e] of [[hiText, hiE], [loText, loE]]) {
      const row = f.q3Pool.find((r) => r.text === t);
      if (!row) bad.push(`${t} is no metal couple of the table`);
      else if (row.e !== e) bad.push(`${t} shown with E° ${e}, not ${row.e}`);
    }
    const [h, l] = [mv(hiE), mv(loE)];
    if (!(h > l)) bad.push('the first half-reaction has not the higher E°');
    if (volts(hiE) - volts(loE) < 0.05) bad.push('two E° closer than 0.05 V');
    const opt = (x) => `${mvText(x)} V`;
    const a = opt(h - l);
    const want = [a, opt(h + l), opt(l - h), opt(Math.abs(h) + Math.abs(l) + 100)];
    if (o.length !== 4 || new Set(o).size !== 4 || [...o].sort().join() !== [...want].sort().join()) {
      bad.push(`options ${o}, not ${want}`);
    }
    const why = `The half-reaction with the higher E° is the cathode: E°cell = ${hiE} − (${loE}) = ${a}.`;
    return { kind: 'q3', rows: [hiText, loText], a, why, bad };
  }
  const m4 = Q4.exec(q);
  if (m4) {
    const [, how, compound] = m4;
    const shown = f.cathode[`${how}|${compound}`];
    if (!shown) return { kind: 'q4', bad: [`the Electrolysis tab predicts no ${how} ${compound}`] };
    // The metal of the salt, hydrogen, oxygen and one more: four different
    // options, the product among them.
    const metal = /^[A-Z][a-z]?/.exec(compound)[0];
    if (o.length !== 4 || new Set(o).size !== 4) bad.push(`options ${o}`);
    for (const x of [metal, 'H₂', 'O₂', shown.prod]) if (!o.includes(x)) bad.push(`no option ${x}`);
    return { kind: 'q4', a: shown.prod, why: shown.why, bad };
  }
  return { kind: null, bad: [`no kind of question: ${q}`] };
}
