# Helpers for end-to-end checks: a scratch folder, one run of the program, exact comparisons.
# A script sources this with the program as its first argument, then calls run and the checks.
# With DPCHECK_WINE set, the program is a Windows build run under Wine: the console's CR LF line
# endings are turned back into LF before comparing (the echo bytes are otherwise the same), and
# reports are expected with CR LF, as the report is written in the platform's text mode.
set -u

prog=$1
prog_cmd=("$prog")
# Under Wine every run is bounded in time, so that a name taken for a device cannot hang the suite.
[ -z "${DPCHECK_WINE:-}" ] || prog_cmd=(timeout 60 wine "$prog")
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

fail() {
  printf 'FAIL: %s\n' "$*" >&2
  failed=1
}

# prep FILE BYTES: writes BYTES (printf escapes allowed) to FILE.
prep() { printf -- "$2" >"$1"; }

# run ARGS...: runs the program with standard input from the file stdin.txt (empty when absent),
# keeping standard output, standard error and the exit status.
run() {
  [ -e stdin.txt ] || : >stdin.txt
  "${prog_cmd[@]}" "$@" <stdin.txt >out.bin 2>err.bin
  status=$?
  if [ -n "${DPCHECK_WINE:-}" ]; then
    # Wine now and then fails to start a program: status 1 with no output at all, which the
    # program itself never gives (every failing run says why, and a crash has another status).
    # Only that is tried again, and each retry is counted in DPCHECK_WINE_RETRIES.
    local tries=0
    while [ "$status" = 1 ] && [ ! -s err.bin ] && [ ! -s out.bin ] && [ "$tries" -lt 2 ]; do
      echo "Wine did not start the program (status 1, no output): trying again" >&2
      [ -z "${DPCHECK_WINE_RETRIES:-}" ] || echo "$*" >>"$DPCHECK_WINE_RETRIES"
      tries=$((tries + 1))
      "${prog_cmd[@]}" "$@" <stdin.txt >out.bin 2>err.bin
      status=$?
    done
    perl -pi -e 's/\r\n/\n/g' out.bin err.bin
  fi
}

# nobody_prog: sets nobody_bin to a path of the program that the user nobody can run, opening the
# scratch folder to it: the program itself, or a copy in the scratch folder when the program's own
# folder is closed to nobody (as a checkout in a private folder is).
nobody_prog() {
  chmod 755 "$work"
  nobody_bin=$prog
  setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$prog" && return
  mkdir -p "$work/prog" && cp "$prog" "$work/prog/dpcheck" && chmod 755 "$work/prog" "$work/prog/dpcheck"
  nobody_bin=$work/prog/dpcheck
}

# run_unprivileged ARGS...: as run, but without root's right to read and write every file: as
# the user nobody when the tests run as root (the scratch folder is opened to it for that).
run_unprivileged() {
  if [ "$(id -u)" != 0 ]; then run "$@"; return; fi
  nobody_prog
  local saved=("${prog_cmd[@]}")
  prog_cmd=(setpriv --reuid=65534 --regid=65534 --clear-groups "$nobody_bin")
  run "$@"
  prog_cmd=("${saved[@]}")
}

# posix_only WHAT: ends the script as skipped under Wine, for a check that needs POSIX files
# (/dev/stdin, /dev/full, FIFOs, file size limits).
posix_only() {
  [ -z "${DPCHECK_WINE:-}" ] && return
  echo "skipped under Wine: $1"
  exit 77
}

# report_want EXPECTED-FILE OUT-FILE: the expected report as this platform writes it.
report_want() {
  if [ -n "${DPCHECK_WINE:-}" ]; then perl -pe 's/\n/\r\n/g' "$1" >"$2"; else cp "$1" "$2"; fi
}

# same FILE EXPECTED-FILE WHAT: compares two files byte for byte.
same() {
  if ! cmp -s "$1" "$2"; then
    fail "$3 differs"
    { printf -- '--- expected\n'; od -c "$2" | head -20; printf -- '--- got\n'; od -c "$1" | head -20; } >&2
  fi
}

# expect_status N
expect_status() { [ "$status" = "$1" ] || fail "exit status $status, expected $1"; }

# expect_out BYTES / expect_err BYTES: the whole of standard output / standard error (printf escapes).
expect_out() { printf -- "$1" >want.bin; same out.bin want.bin "standard output"; }
expect_err() { printf -- "$1" >want.bin; same err.bin want.bin "standard error"; }

# expect_report BYTES [FILE]: the whole report file, report.txt unless FILE is given.
expect_report() {
  local file=${2:-report.txt}
  if [ ! -f "$file" ]; then fail "no report file $file"; return; fi
  printf -- "$1" >want.lf
  report_want want.lf want.bin
  same "$file" want.bin "report $file"
}

# expect_no_temporary FOLDER: no temporary report file is left in FOLDER.
expect_no_temporary() {
  local left
  left=$(find "$1" -maxdepth 1 -name '.*.dpcheck-*')
  [ -z "$left" ] || fail "temporary files left: $left"
}

# expect_absent FILE: the run left no such file.
expect_absent() { [ ! -e "$1" ] || fail "$1 exists"; }

# verdict yes|no: prints the verdict line of the report.
verdict() {
  [ "$1" = yes ] || printf 'nem '
  printf '\146\374\147\147\365\163\351\147\365\162\172\365\n'
}

finish() { exit "$failed"; }

# The JSON checks' start: sets py to the system's Python with jsonschema (where Debian's
# python3-jsonschema goes), else the first on the path, skipping the script without one.
json_python() {
  local candidate
  [ -z "${DPCHECK_WINE:-}" ] || posix_only "python3 checks the documents"
  py=
  for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import jsonschema' 2>/dev/null; then py=$candidate; break; fi
  done
  if [ -z "$py" ]; then
    echo "skipped: python3 with jsonschema (python3-jsonschema) is not installed"
    exit 77
  fi
}

# And copies every case's input and the examples into inputs/, setting copied to how many.
json_inputs() {
  local here f
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  json_python
  mkdir inputs
  copied=0
  for f in "$here"/tests/e2e/cases/*/in "$here"/examples/*.txt; do
    cp "$f" "inputs/$copied.txt"
    copied=$((copied + 1))
  done
}
