#!/usr/bin/env bash
# Installs what the build, the tests and the benchmarks need; safe to run
# again and again.
#   scripts/install.sh         everything (make test, make bench)
#   scripts/install.sh build   only what building the POSIX launcher needs,
#                              and only what is missing (make run)
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

if [ "${1:-}" = build ]; then
  # Asked of the commands, not of the package database: tools that came
  # some other way, or a system without Debian's packages, are fine.
  command -v cmake >/dev/null || need+=(cmake)
  command -v c++ >/dev/null || command -v g++ >/dev/null || need+=(g++)
  command -v make >/dev/null || need+=(make)
  command -v esbuild >/dev/null || need+=(esbuild)
else
  [ -x /usr/bin/chromium ] || need+=(chromium)
  # librsvg2-bin and icoutils draw the Windows launcher's icon.
  for pkg in cmake g++ make esbuild libgtest-dev nodejs npm \
             g++-mingw-w64-x86-64-win32 wine wine64 hyperfine librsvg2-bin icoutils; do
    have "$pkg" || need+=("$pkg")
  done
  # npm may come with Node itself rather than as a Debian package.
  if command -v npm >/dev/null; then need=("${need[@]/npm}"); fi
  if command -v node >/dev/null; then need=("${need[@]/nodejs}"); fi
  read -ra need <<< "${need[*]}"
fi

if [ "${#need[@]}" -gt 0 ]; then
  echo "install: ${need[*]}"
  if ! command -v apt-get >/dev/null; then
    echo "install: no apt-get here; install ${need[*]} with this system's package manager"
    exit 1
  fi
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" < /dev/null
fi

[ "${1:-}" = build ] && exit 0

# Development packages for the page tests, exactly as locked.
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
