# Helpers for end-to-end checks: a scratch folder, one run of the program, exact comparisons.
# A script sources this with the program as its first argument, then calls run and the checks.
set -u

prog=$1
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
  "$prog" "$@" <stdin.txt >out.bin 2>err.bin
  status=$?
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

# expect_report BYTES: the whole report file report.txt.
expect_report() {
  if [ ! -f report.txt ]; then fail "no report file"; return; fi
  printf -- "$1" >want.bin
  same report.txt want.bin "report"
}

# expect_absent FILE: the run left no such file.
expect_absent() { [ ! -e "$1" ] || fail "$1 exists"; }

# verdict yes|no: prints the verdict line of the report.
verdict() {
  [ "$1" = yes ] || printf 'nem '
  printf '\146\374\147\147\365\163\351\147\365\162\172\365\n'
}

finish() { exit "$failed"; }
