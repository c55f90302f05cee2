// Runs one batch of one property in a worker thread, so that the thread
// that watches it can stop it when a call never returns. Before each input
// it counts a beat and leaves the input's text where the watcher can read
// it after stopping the thread.
import { parentPort, workerData } from 'node:worker_threads';
import fc from 'fast-check';
import { BAL } from '../page/engine/api.js';
import { makeProps } from './props.mjs';

const { prop, seed, runs, beat, text } = workerData;
const { props, ctx } = makeProps(BAL);
const P = props[prop];
const beats = new Int32Array(beat);
const chars = new Uint16Array(text);

function mark(x) {
  const s = P.show(x);
  const n = Math.min(s.length, chars.length);
  for (let i = 0; i < n; i++) chars[i] = s.charCodeAt(i);
  Atomics.store(beats, 1, n);
  Atomics.add(beats, 0, 1);
}

const details = fc.check(fc.property(P.arb, (x) => {
  mark(x);
  P.run(x);
}), { seed, numRuns: runs });

const failure = details.failed ? {
  prop,
  seed,
  input: P.show(details.counterexample[0]),
  message: String(details.errorInstance?.message ?? details.error ?? 'failed'),
  shrinks: details.numShrinks,
} : null;
const { outcomes, ...stats } = ctx.stats;
parentPort.postMessage({ prop, tried: details.numRuns, failure, stats, outcomes: [...outcomes] });
