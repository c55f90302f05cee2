// Runs the engine's properties in batches on worker threads and gathers what
// they report: inputs tried, engine calls, the slowest call and every
// failure with its shrunk input. A batch whose thread stops beating for
// `hangMs` is stopped and reported as a hang, with the input it was on.
import { Worker } from 'node:worker_threads';

const WORKER = new URL('./worker.mjs', import.meta.url);
const TEXT = 1 << 16;

export { PROPERTIES } from './props.mjs';

function runBatch(job, hangMs) {
  const beat = new SharedArrayBuffer(8);
  const text = new SharedArrayBuffer(2 * TEXT);
  const beats = new Int32Array(beat);
  return new Promise((resolve) => {
    const w = new Worker(WORKER, { workerData: { ...job, beat, text } });
    let last = -1;
    let still = 0;
    let done = false;
    const finish = (r) => {
      if (done) return;
      done = true;
      clearInterval(timer);
      resolve(r);
    };
    const timer = setInterval(() => {
      const n = Atomics.load(beats, 0);
      still = n === last ? still + 250 : 0;
      last = n;
      if (still < hangMs) return;
      const len = Atomics.load(beats, 1);
      const input = String.fromCharCode(...new Uint16Array(text, 0, Math.min(len, 4000)));
      w.terminate();
      finish({ prop: job.prop, tried: n, failure: {
        prop: job.prop, seed: job.seed, input, message: `no result after ${hangMs / 1000} s`, shrinks: 0,
      } });
    }, 250);
    w.on('message', finish);
    w.on('error', (e) => finish({ prop: job.prop, tried: Atomics.load(beats, 0), failure: {
      prop: job.prop, seed: job.seed, input: '', message: `the worker failed: ${e?.stack ?? e}`, shrinks: 0,
    } }));
    w.on('exit', () => finish({ prop: job.prop, tried: Atomics.load(beats, 0), failure: {
      prop: job.prop, seed: job.seed, input: '', message: 'the worker ended without a report', shrinks: 0,
    } }));
  });
}

// Batch k of a run draws from seed + k, so any batch can be run again alone.
export async function runFuzz({ seed, runs, props, batch = runs, workers = 1, hangMs = 30000, onBatch }) {
  const jobs = [];
  const per = Math.ceil(runs / props.length);
  let k = 0;
  for (const prop of props) {
    for (let left = per; left > 0; left -= batch) {
      jobs.push({ prop, seed: (seed + k++) | 0, runs: Math.min(batch, left) });
    }
  }
  const total = { tried: 0, calls: 0, byProp: {}, failures: [], slowest: { ms: -1 }, outcomes: new Map(),
    exactBalances: 0, bigCoefs: 0, halves: 0, exactHalves: 0 };
  let next = 0;
  const lane = async () => {
    while (next < jobs.length) {
      const job = jobs[next++];
      const r = await runBatch(job, hangMs);
      total.tried += r.tried;
      total.byProp[r.prop] = (total.byProp[r.prop] ?? 0) + r.tried;
      if (r.stats) {
        total.calls += r.stats.calls;
        for (const key of ['exactBalances', 'bigCoefs', 'halves', 'exactHalves']) total[key] += r.stats[key];
        if (r.stats.slowest.ms > total.slowest.ms) total.slowest = { ...r.stats.slowest, prop: r.prop };
        for (const [o, n] of r.outcomes) total.outcomes.set(o, (total.outcomes.get(o) ?? 0) + n);
      }
      if (r.failure) total.failures.push(r.failure);
      onBatch?.(job, r, total);
    }
  };
  await Promise.all(Array.from({ length: workers }, lane));
  return total;
}
