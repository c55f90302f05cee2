// Prints the launchers' sizes and the POSIX launcher's run time beside
// /bin/true. Figures only: nothing here passes or fails.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..');
const build = join(root, 'build');
const posix = join(build, 'corvantis');
const exe = join(build, 'windows', 'corvantis.exe');
const page = join(build, 'corvantis.html');

const kb = (n) => `${n} bytes (${(n / 1024).toFixed(1)} KiB)`;
const size = (label, file) =>
  console.log(`${label.padEnd(28)} ${existsSync(file) ? kb(statSync(file).size) : 'missing (make build)'}`);

size('page', page);
size('POSIX launcher (stripped)', posix);
size('Windows launcher (stripped)', exe);

function hasHyperfine() {
  try {
    execFileSync('hyperfine', ['--version'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

// Median wall time of `runs` starts of file, each waited for, when hyperfine
// is not there to do it; Node's own spawn cost is in both figures alike.
function spawnMedian(file, env, runs) {
  const ts = [];
  for (let i = 0; i < runs + 20; i += 1) {
    const t0 = process.hrtime.bigint();
    execFileSync(file, [], { env, stdio: 'ignore' });
    if (i >= 20) ts.push(Number(process.hrtime.bigint() - t0) / 1e9);
  }
  ts.sort((a, b) => a - b);
  return ts[ts.length >> 1];
}

if (!existsSync(posix)) {
  console.log('run time: skipped, build/corvantis is missing');
} else {
  // A do-nothing opener first on PATH, so no browser starts, and a cache
  // folder of our own, so the user's is left alone.
  const scratch = mkdtempSync(join(tmpdir(), 'corvantis-bench-'));
  try {
    const bin = join(scratch, 'bin');
    execFileSync('mkdir', ['-p', bin]);
    const opener = process.platform === 'darwin' ? 'open' : 'xdg-open';
    writeFileSync(join(bin, opener), '#!/bin/sh\nexit 0\n', { mode: 0o755 });
    const env = {
      ...process.env,
      PATH: `${bin}:/usr/bin:/bin`,
      XDG_CACHE_HOME: join(scratch, 'cache'),
      HOME: join(scratch, 'home'),
    };
    let launcher;
    let truth;
    let how;
    if (hasHyperfine()) {
      const json = join(scratch, 'times.json');
      execFileSync(
        'hyperfine',
        ['-N', '--warmup', '20', '--runs', '300', '--export-json', json, posix, '/bin/true'],
        { env, stdio: ['ignore', 'ignore', 'inherit'] },
      );
      [launcher, truth] = JSON.parse(readFileSync(json, 'utf8')).results.map((r) => r.median);
      how = 'hyperfine, 300 runs each';
    } else {
      launcher = spawnMedian(posix, env, 300);
      truth = spawnMedian('/bin/true', env, 300);
      how = 'spawned from Node, 300 runs each; hyperfine is not installed';
    }
    const ms = (s) => `${(s * 1000).toFixed(3)} ms`;
    console.log(`run time, median (${how}):`);
    console.log(`${'  launcher'.padEnd(28)} ${ms(launcher)}`);
    console.log(`${'  /bin/true'.padEnd(28)} ${ms(truth)}`);
    console.log(`${'  ratio'.padEnd(28)} ${(launcher / truth).toFixed(2)}x`);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}
