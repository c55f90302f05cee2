// The long fuzz run: node fuzz/run.mjs [count] [--seed N] [--prop name]
// draws `count` inputs (a million unless given) spread over the engine's
// properties, from a random seed printed first, and reports the inputs
// tried, the engine calls, the slowest call and every failure. A failure
// names its batch seed: running that seed with the batch's count and
// property draws the same inputs again.
import { availableParallelism } from 'node:os';
import { runFuzz, PROPERTIES } from './harness.mjs';

const args = process.argv.slice(2);
const opt = (name) => {
  const i = args.indexOf(name);
  return i < 0 ? undefined : args.splice(i, 2)[1];
};
const seedArg = opt('--seed');
const propArg = opt('--prop');
const runs = Number(args[0] ?? 1e6);
const seed = seedArg === undefined ? (Math.random() * 2 ** 31) | 0 : Number(seedArg);
const props = propArg ? [propArg] : Object.keys(PROPERTIES);
if (!Number.isSafeInteger(runs) || runs < 1 || !Number.isSafeInteger(seed) || props.some((p) => !PROPERTIES[p])) {
  console.error('usage: node fuzz/run.mjs [count] [--seed N] [--prop species|equation|sides]');
  process.exit(2);
}
const workers = Math.max(1, availableParallelism());
const batch = Math.min(20000, Math.ceil(runs / props.length));

console.log(`fuzz: seed ${seed}, ${runs} inputs over ${props.join(', ')}, ${workers} workers, batches of ${batch}`);
const t0 = Date.now();
const secs = () => ((Date.now() - t0) / 1000).toFixed(0);
const clip = (s, n = 200) => (s.length > n ? `${s.slice(0, n)}… (${s.length} characters)` : s);

const total = await runFuzz({
  seed, runs, props, batch, workers, hangMs: 60000,
  onBatch(job, r, sum) {
    const bad = r.failure ? `  FAILED: ${clip(r.failure.message, 120)}` : '';
    console.log(`  ${secs()} s  ${job.prop} seed ${job.seed}: ${r.tried} inputs; ${sum.tried} in all${bad}`);
  },
});

const s = total.slowest;
console.log('');
console.log(`inputs tried: ${total.tried} (${Object.entries(total.byProp).map(([p, n]) => `${p} ${n}`).join(', ')}) in ${secs()} s`);
console.log(`engine calls: ${total.calls}`);
console.log(`checked exactly: ${total.exactBalances} balanced equations (${total.bigCoefs} with coefficients past 2^53), ` +
  `${total.exactHalves} of ${total.halves} half-reaction results`);
console.log(`slowest call: ${s.ms.toFixed(1)} ms, ${s.op} (${s.prop}) on ${JSON.stringify(s.input)}`);
const norm = (o) => o.replace(/^(balance: )\S+ (appears)/, '$1{element} $2')
  .replace(/(Unknown element|Unexpected) .*/, '$1 …');
const outcomes = new Map();
for (const [o, n] of total.outcomes) outcomes.set(norm(o), (outcomes.get(norm(o)) ?? 0) + n);
console.log('outcomes:');
for (const [o, n] of [...outcomes].sort((a, b) => b[1] - a[1])) console.log(`  ${String(n).padStart(9)}  ${o}`);
console.log(`failures: ${total.failures.length}`);
for (const f of total.failures) {
  console.log(`  ${f.prop}, batch seed ${f.seed}: ${clip(f.message, 400)}`);
  console.log(`    input: ${JSON.stringify(clip(f.input, 400))}`);
}
process.exit(total.failures.length ? 1 : 0);
