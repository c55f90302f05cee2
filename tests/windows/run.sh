#!/usr/bin/env bash
# Runs the Windows launcher under Wine through its scenarios and checks what
# it wrote and how it started the fake rundll32.
#   tests/windows/run.sh [build folder]     (default: build)
#
# Each scenario gets a folder of its own with a copy of the fake on the PATH
# it is given, and a CRLF batch file that sets the environment and the
# current folder before starting the launcher: Wine neither passes the Unix
# PATH through nor lets LocalAppData be set from outside. All scenarios run
# first; once every Wine process has ended, the results are checked.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
exe=$build/windows/corvantis.exe
fake=$build/windows/tests/windows/rundll32.exe
resource_check=$build/windows/tests/windows/resource_check.exe
together_exe=$build/windows/tests/windows/together.exe
page=$build/corvantis.html
work=$build/wine-scenarios

for f in "$exe" "$fake" "$resource_check" "$together_exe" "$page"; do
  [ -f "$f" ] || { echo "wine: missing $f (run make build)"; exit 1; }
done
command -v wine >/dev/null || { echo "wine: wine is not installed"; exit 1; }

export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all
# The batch files are written in code page 437, the one Wine's cmd reads
# them in under this locale.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k >/dev/null 2>&1' EXIT

rm -rf "$WINEPREFIX" "$work"
mkdir -p "$work"
echo "wine: preparing a fresh prefix"
# Mono and Gecko are not wanted; rundll32 must stay usable for the setup.
if ! WINEDLLOVERRIDES="mscoree,mshtml=" timeout 120 wineboot --init >"$work/wineboot.log" 2>&1 </dev/null; then
  echo "wine: wineboot failed, see $work/wineboot.log"
  exit 1
fi

# Unix path to the Windows path Wine gives it (drive Z: is the Unix root).
win() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# bat FILE LINE...: a batch file with CRLF line ends in code page 437.
bat() {
  local file=$1; shift
  printf '%s\r\n' '@echo off' "$@" 'exit /b %ERRORLEVEL%' | iconv -f UTF-8 -t CP437 >"$file"
}

# Sets the folders of one scenario up. PATH, LocalAppData ("-" unsets it)
# and the current folder are given relative to the scenario's folder.
# With LAUNCHES=n, n launchers are started together (see together.cpp);
# with FSIZE=n, Wine runs them with files limited to n blocks of 512 bytes
# and SIGXFSZ ignored, so that a longer write fails instead of killing it.
#   [LAUNCHES=n] [FSIZE=n] scenario NAME LOCALAPPDATA PATH CWD [ARGS...]
scenario() {
  local name=$1 local=$2 path=$3 cwd=$4; shift 4
  local d=$work/$name
  mkdir -p "$d/bin" "$d/tmp" "$d/empty" "$d/cwd"
  [ -z "${FSIZE:-}" ] || echo "$FSIZE" >"$d/fsize"
  cp "$fake" "$d/bin/rundll32.exe"
  local dirs=() p
  IFS=';' read -ra parts <<<"$path"
  for p in "${parts[@]}"; do
    case $p in
      /*) dirs+=("$(win "$d$p")") ;;  # a folder of the scenario
      *) dirs+=("$p") ;;              # as written: relative entries
    esac
  done
  local launch=
  [ "${LAUNCHES:-1}" = 1 ] || launch="\"$(win "$together_exe")\" $LAUNCHES "
  local set_local="set LocalAppData="
  [ "$local" = - ] || set_local="set LocalAppData=$(win "$d/$local")"
  bat "$d/run.bat" \
    "$set_local" \
    "set PATH=$(IFS=';'; echo "${dirs[*]}")" \
    "set TMP=$(win "$d/tmp")\\" \
    "set TEMP=$(win "$d/tmp")\\" \
    "cd /d \"$(win "$d/$cwd")\"" \
    "$launch\"$(win "$exe")\"$(printf ' %s' "$@")"
}

run_all() {
  local d
  for d in "$work"/*/; do
    d=${d%/}
    find "$d" -type f | sort >"$d/before.list"
    if [ -f "$d/fsize" ]; then
      # The limit is for the launcher, not for the server of the prefix:
      # one is started without it first, for the limited processes to join.
      wineserver -p5 >/dev/null 2>&1
      (
        trap '' XFSZ
        ulimit -f "$(cat "$d/fsize")"
        WINEDLLOVERRIDES="mscoree,mshtml=;rundll32.exe=n" \
          exec timeout 60 wine cmd /c "$(win "$d/run.bat")" >"$d/wine.log" 2>&1 </dev/null
      )
    else
      WINEDLLOVERRIDES="mscoree,mshtml=;rundll32.exe=n" \
        timeout 60 wine cmd /c "$(win "$d/run.bat")" >"$d/wine.log" 2>&1 </dev/null
    fi
    echo $? >"$d/status"
  done
  # The launcher never waits for its child; wait here until every process
  # of the prefix has ended so the records are complete.
  timeout 60 wineserver -w
}

failed=0 passed=0
failures=()
check() {
  local name=$1 what=$2; shift 2
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    failures+=("$name: $what")
  fi
}

# The record of the one start in the scenario, or nothing.
records() { find "$work/$1" -name 'started-*.txt' | sort; }
field() { grep -m1 "^$2=" "$1" | cut -d= -f2-; }
# The copy that the opener of a record made of the file it was handed.
copy_of() { local id=${1##*/started-}; printf '%s/copy-%s.html' "$(dirname "$1")" "${id%.txt}"; }
is_null_device() { [ "$1" = '\Device\Null' ] || [[ "$1" == *'\dev\null' ]]; }

# expect NAME PAGE OPENED: PAGE is where the page must be (relative to the
# scenario), OPENED whether the fake must have been started with it.
expect() {
  local name=$1 rel=$2 opened=$3 d=$work/$1
  check "$name" "exit status 0 (got $(cat "$d/status"))" [ "$(cat "$d/status")" = 0 ]
  check "$name" "page at $rel equals the built page" cmp -s "$page" "$d/$rel"

  # The page is the only file the launcher leaves behind.
  local added
  added=$(find "$d" -type f | sort | comm -13 "$d/before.list" - |
    grep -v -e '/bin/started-[0-9]*\.txt$' -e '/bin/copy-[0-9]*\.html$' \
      -e '/wine\.log$' -e '/status$' -e '/before\.list$')
  check "$name" "no other file written (got: $added)" \
    [ -z "$added" -o "$added" = "$d/$rel" ]

  local recs
  mapfile -t recs < <(records "$name")
  if [ "$opened" = no ]; then
    check "$name" "nothing started (got ${#recs[@]})" [ "${#recs[@]}" = 0 ]
    return
  fi
  check "$name" "started once (got ${#recs[@]})" [ "${#recs[@]}" = 1 ]
  [ "${#recs[@]}" = 1 ] || return
  local r=${recs[0]} target
  target=$(win "$d/$rel")
  check "$name" "the opener read the whole page ($(field "$r" copy))" \
    cmp -s "$page" "$(copy_of "$r")"
  check "$name" "started from the PATH folder" [ "$(dirname "$r")" = "$d/bin" ]
  local quoted=$target
  [[ "$target" == *' '* ]] && quoted="\"$target\""
  check "$name" "command line" \
    [ "$(field "$r" cmdline)" = "rundll32 url.dll,FileProtocolHandler $quoted" ]
  check "$name" "three arguments" [ "$(field "$r" argc)" = 3 ]
  check "$name" "first argument" [ "$(field "$r" argv1)" = "url.dll,FileProtocolHandler" ]
  check "$name" "page path as one argument" [ "$(field "$r" argv2)" = "$target" ]
  # STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES, and SW_HIDE.
  check "$name" "start-up flags" [ "$(field "$r" flags)" = 257 ]
  check "$name" "hidden window" [ "$(field "$r" show)" = 0 ]
  local s
  for s in stdin stdout stderr; do
    check "$name" "$s is the null device ($(field "$r" $s))" is_null_device "$(field "$r" $s)"
  done
}

in_folders='Tarvolen/ActivitySeries/TVE_Activity_Series.html'

# LocalAppData with a space and a letter outside ASCII; an empty folder
# ahead of the fake on PATH.
scenario local-appdata 'local Zoë' '/empty;/bin' cwd
# Wine's cmd cannot set an empty variable: "set X=" removes it.
scenario no-local-appdata - '/bin' cwd
scenario folder-is-a-file 'local' '/bin' cwd
mkdir -p "$work/folder-is-a-file/local/Tarvolen"
echo 'not a folder' >"$work/folder-is-a-file/local/Tarvolen/ActivitySeries"
scenario longer-file 'local' '/bin' cwd
mkdir -p "$work/longer-file/local/Tarvolen/ActivitySeries"
{ cat "$page" "$page"; echo 'old tail'; } >"$work/longer-file/local/$in_folders"
scenario no-rundll32-on-path 'local' '/empty' cwd
# A copy is a different file, even with the same bytes.
scenario different-exe-in-cwd 'local' '/bin' cwd
cp "$fake" "$work/different-exe-in-cwd/cwd/rundll32.exe"
scenario different-bat-in-cwd 'local' '/bin' cwd
printf 'echo planted > planted.txt\r\n' >"$work/different-bat-in-cwd/cwd/rundll32.bat"
scenario same-file-in-cwd 'local' '/bin' bin
# Relative entries name folders below the current one: never searched.
scenario relative-entries-skipped 'local' '.;bin;.\bin' .
scenario arguments-ignored 'local' '/bin' cwd --help '"C:\other place\x.html"' /quiet
# Files limited to 4 KiB, so that neither the page in its folder nor the one
# in the temporary directory can be written. The page carried, left whole in
# the cache folder, is opened there; a part of it or nothing is not, and the
# opener is handed the path in the temporary directory as before.
for standing in page part none; do
  FSIZE=8 scenario "nothing-written-$standing" 'local' '/bin' cwd
  mkdir -p "$work/nothing-written-$standing/local/Tarvolen/ActivitySeries"
done
cp "$page" "$work/nothing-written-page/local/$in_folders"
head -c 8192 "$page" >"$work/nothing-written-part/local/$in_folders"
# Launchers started together, each opener reading the page at once.
together=16
LAUNCHES=$together scenario together 'local' '/bin' cwd

echo "wine: running $(ls -d "$work"/*/ | wc -l) scenarios"
run_all

expect local-appdata "local Zoë/$in_folders" yes
expect no-local-appdata "tmp/$in_folders" yes
expect folder-is-a-file tmp/TVE_Activity_Series.html yes
check folder-is-a-file "the file in the way is left alone" \
  grep -qx 'not a folder' "$work/folder-is-a-file/local/Tarvolen/ActivitySeries"
expect longer-file "local/$in_folders" yes
expect no-rundll32-on-path "local/$in_folders" no
expect different-exe-in-cwd "local/$in_folders" no
expect different-bat-in-cwd "local/$in_folders" no
expect same-file-in-cwd "local/$in_folders" yes
expect relative-entries-skipped "local/$in_folders" no
expect arguments-ignored "local/$in_folders" yes

open_failed() { [[ "$1" == 'open failed '* ]]; }

# expect_unwritten NAME HANDED [STANDING]: nothing was written or removed
# (what the limited fake leaves aside), the opener was started once with
# HANDED and read what stands there, and STANDING, a copy of what stood at
# the cache path, is still there unchanged.
expect_unwritten() {
  local name=$1 handed=$2 standing=${3:-} d=$work/$1
  check "$name" "exit status 0 (got $(cat "$d/status"))" [ "$(cat "$d/status")" = 0 ]
  local now
  now=$(find "$d" -type f | sort | grep -v -e '/bin/started-[0-9]*\.txt$' \
    -e '/bin/copy-[0-9]*\.html$' -e '/wine\.log$' -e '/status$' -e '/before\.list$')
  check "$name" "no file written or removed" \
    [ "$now" = "$(grep -v '/before\.list$' "$d/before.list")" ]
  [ -z "$standing" ] ||
    check "$name" "the file at the cache path is unchanged" \
      cmp -s "$standing" "$d/local/$in_folders"
  local recs
  mapfile -t recs < <(records "$name")
  check "$name" "started once (got ${#recs[@]})" [ "${#recs[@]}" = 1 ]
  [ "${#recs[@]}" = 1 ] || return
  local r=${recs[0]}
  check "$name" "handed $handed ($(field "$r" argv2))" \
    [ "$(field "$r" argv2)" = "$(win "$d/$handed")" ]
  if [ -f "$d/$handed" ]; then
    check "$name" "the opener read the whole page ($(field "$r" read) bytes)" \
      [ "$(field "$r" read)" = "$(stat -c %s "$page")" ]
  else
    check "$name" "nothing to read ($(field "$r" copy))" open_failed "$(field "$r" copy)"
  fi
}
part=$work/part.html
head -c 8192 "$page" >"$part"
expect_unwritten nothing-written-page "local/$in_folders" "$page"
expect_unwritten nothing-written-part tmp/TVE_Activity_Series.html "$part"
expect_unwritten nothing-written-none tmp/TVE_Activity_Series.html

# Every opener read the whole page. A launcher whose rename was refused,
# because an opener held the page open, and that could not write in place
# either, wrote to the temporary directory: whole there too, and nothing
# else is left.
d=$work/together
in_temp=tmp/TVE_Activity_Series.html
check together "exit status of every launcher 0" [ "$(cat "$d/status")" = 0 ]
check together "page equals the built page" cmp -s "$page" "$d/local/$in_folders"
mapfile -t recs < <(records together)
check together "$together openers started (got ${#recs[@]})" [ "${#recs[@]}" = "$together" ]
for r in "${recs[@]}"; do
  handed=$(field "$r" argv2)
  check together "${r##*/}: handed a page the launcher wrote ($handed)" \
    [ "$handed" = "$(win "$d/local/$in_folders")" -o "$handed" = "$(win "$d/$in_temp")" ]
  check together "${r##*/}: read the whole page ($(field "$r" copy))" \
    cmp -s "$page" "$(copy_of "$r")"
done
[ -e "$d/$in_temp" ] && check together "page in the temporary directory equals the built page" \
  cmp -s "$page" "$d/$in_temp"
added=$(find "$d" -type f | sort | comm -13 "$d/before.list" - |
  grep -v -e '/bin/started-[0-9]*\.txt$' -e '/bin/copy-[0-9]*\.html$' \
    -e '/wine\.log$' -e '/status$' -e '/before\.list$' -e "^$d/$in_temp\$")
check together "no other file written (got: $added)" [ "$added" = "$d/local/$in_folders" ]

# The launcher's icon, version information and manifest, read back by a
# Windows program.
report=$work/resources.txt
timeout 60 wine "$resource_check" "$(win "$exe")" >"$report" 2>/dev/null </dev/null
status=$?
check resources "resource_check ended with 0 (got $status)" [ "$status" = 0 ]
while read -r verdict what; do
  check resources "$what" [ "$verdict" = ok ]
done < <(tr -d '\r' <"$report")

for f in "${failures[@]}"; do echo "FAIL $f"; done
echo "wine: $passed checks passed, $failed failed"
[ "$failed" = 0 ]
