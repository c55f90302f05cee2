#!/usr/bin/env bash
# Installs what the build, the tests and the benchmarks need; safe to run
# again and again.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
[ -x /usr/bin/chromium ] || need+=(chromium)
for pkg in cmake g++ make libgtest-dev nodejs npm \
           g++-mingw-w64-x86-64-win32 wine wine64 hyperfine; do
  have "$pkg" || need+=("$pkg")
done
# npm may come with Node itself rather than as a Debian package.
if command -v npm >/dev/null; then need=("${need[@]/npm}"); fi
if command -v node >/dev/null; then need=("${need[@]/nodejs}"); fi
read -ra need <<< "${need[*]}"

if [ "${#need[@]}" -gt 0 ]; then
  echo "install: ${need[*]}"
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" < /dev/null
fi

# Development packages for the page tests, exactly as locked.
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
