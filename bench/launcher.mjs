// Prints the launchers' sizes, and the POSIX launcher's run time beside a
// minimal C program that makes the same system calls (make the folders,
// write the page beside its target and rename it over, find and start the
// opener) and nothing else. Figures only: nothing here passes or fails.
// CORVANTIS_BENCH_LAUNCHER=path times another build of the launcher.
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..');
const build = join(root, 'build');
const posix = process.env.CORVANTIS_BENCH_LAUNCHER || join(build, 'corvantis');
const exe = join(build, 'windows', 'corvantis.exe');
const page = join(build, 'corvantis.html');

const kb = (n) => `${n} bytes (${(n / 1024).toFixed(1)} KiB)`;
const size = (label, file) =>
  console.log(`${label.padEnd(28)} ${existsSync(file) ? kb(statSync(file).size) : 'missing (make build)'}`);

size('page', page);
size('POSIX launcher (stripped)', posix);
size('Windows launcher (stripped)', exe);

// The floor for the launcher's run: the page in the program, the same calls
// in the same order, no C++ runtime and no checks beyond the planted-opener
// one. Built here so that it always carries the current page.
const minimalC = (bytes) => `#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

extern char **environ;

static const unsigned char page[] = {${Array.from(bytes).join(',')}};

int main(void) {
  char folder[4096], target[4096], temp[4096], found[4096];
  snprintf(folder, sizeof folder, "%s/Tarvolen/ActivitySeries", getenv("XDG_CACHE_HOME"));
  for (char *p = strchr(folder + 1, '/'); p; p = strchr(p + 1, '/')) {
    *p = 0;
    mkdir(folder, 0755);
    *p = '/';
  }
  mkdir(folder, 0755);

  snprintf(target, sizeof target, "%s/TVE_Activity_Series.html", folder);
  snprintf(temp, sizeof temp, "%s/.TVE_Activity_Series.html.%d.tmp", folder, (int)getpid());
  int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    if (write(fd, page, sizeof page) == (ssize_t)sizeof page && close(fd) == 0) rename(temp, target);
  }

  struct stat st;
  stat("xdg-open", &st);
  char path[4096];
  snprintf(path, sizeof path, "%s", getenv("PATH"));
  for (char *dir = strtok(path, ":"); dir; dir = strtok(NULL, ":")) {
    snprintf(found, sizeof found, "%s/xdg-open", dir);
    if (stat(found, &st) == 0 && access(found, X_OK) == 0) {
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      for (int i = 0; i <= 2; i++) posix_spawn_file_actions_addopen(&actions, i, "/dev/null", i ? O_WRONLY : O_RDONLY, 0);
      char *argv[] = {"xdg-open", target, NULL};
      pid_t pid;
      posix_spawn(&pid, found, &actions, NULL, argv, environ);
      break;
    }
  }
  return 0;
}
`;

function hasHyperfine() {
  try {
    execFileSync('hyperfine', ['--version'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];

// Wall times of `runs` starts of each file, each waited for, when hyperfine
// is not there to do it; Node's own spawn cost is in every figure alike.
function spawnTimes(files, env, runs) {
  const times = files.map(() => []);
  for (let i = 0; i < runs + 20; i += 1) {
    files.forEach((file, k) => {
      const t0 = process.hrtime.bigint();
      execFileSync(file, [], { env, stdio: 'ignore' });
      if (i >= 20) times[k].push(Number(process.hrtime.bigint() - t0) / 1e9);
    });
  }
  return times;
}

if (!existsSync(posix) || !existsSync(page)) {
  console.log('run time: skipped, build/corvantis is missing');
} else if (process.platform !== 'linux') {
  console.log('run time: measured on Linux only');
} else {
  // A do-nothing opener first on PATH, so no browser starts, and a cache
  // folder of our own, so the user's is left alone. The opener is a copy of
  // /bin/true rather than a script: less work left running behind each
  // start to disturb the next. The folder is in memory where there is
  // /dev/shm: on a disk, the flush that ext4 starts on a rename over a file
  // costs both programs alike and varies far more than they differ.
  const scratch = mkdtempSync(join(existsSync('/dev/shm') ? '/dev/shm' : tmpdir(), 'corvantis-bench-'));
  try {
    const bin = join(scratch, 'bin');
    mkdirSync(bin);
    copyFileSync('/bin/true', join(bin, 'xdg-open'));
    const env = {
      ...process.env,
      PATH: `${bin}:/usr/bin:/bin`,
      XDG_CACHE_HOME: join(scratch, 'cache'),
      HOME: join(scratch, 'home'),
    };
    const src = join(scratch, 'minimal.c');
    const minimal = join(scratch, 'minimal');
    writeFileSync(src, minimalC(readFileSync(page)));
    execFileSync('cc', ['-O2', '-s', '-o', minimal, src], { stdio: 'inherit' });

    const files = [posix, minimal, '/bin/true'];
    const rounds = 20;
    const runs = 30;
    let times;
    let how;
    if (hasHyperfine()) {
      // Short rounds, in turn forwards and backwards, so that a change of
      // load on a shared machine falls on every program alike instead of on
      // whichever ran last.
      times = files.map(() => []);
      const json = join(scratch, 'times.json');
      for (let r = 0; r < rounds; r += 1) {
        const order = r % 2 ? [...files.keys()].reverse() : [...files.keys()];
        execFileSync('hyperfine', ['-N', '--warmup', '5', '--runs', String(runs), '--export-json', json, ...order.map((k) => files[k])], {
          env,
          // Its warnings about outliers on a busy machine are noise here;
          // an error still stops the benchmark with hyperfine's message.
          stdio: ['ignore', 'ignore', 'pipe'],
        });
        JSON.parse(readFileSync(json, 'utf8')).results.forEach((res, i) => times[order[i]].push(...res.times));
      }
      how = `hyperfine, ${rounds} rounds of ${runs} runs each`;
    } else {
      times = spawnTimes(files, env, rounds * runs);
      how = `spawned from Node, ${rounds * runs} runs each; hyperfine is not installed`;
    }
    const [launcher, floor, truth] = times.map(median);
    const ms = (s) => `${(s * 1000).toFixed(3)} ms`;
    console.log(`run time, median (${how}):`);
    console.log(`${'  launcher'.padEnd(28)} ${ms(launcher)}`);
    console.log(`${'  minimal C program'.padEnd(28)} ${ms(floor)}`);
    console.log(`${'  /bin/true'.padEnd(28)} ${ms(truth)}`);
    console.log(`${'  launcher / minimal C'.padEnd(28)} ${(launcher / floor).toFixed(2)}x (target 1.10x at most)`);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}
