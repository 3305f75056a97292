# A run that cannot complete leaves an existing report file as it was.
. "$(dirname "$0")/../lib.sh" "$1"

prep good.txt 'A,B\n\nA->B\n'
prep noarrow.txt 'A,B\n\nA->B\nAB\n'
for args in "good.txt" "missing.txt report.txt" ". report.txt" "noarrow.txt report.txt"; do
  prep report.txt 'old report\n'
  # shellcheck disable=SC2086
  run $args
  [ "$status" != 0 ] || fail "'$args' succeeded"
  [ "$(cat report.txt)" = "old report" ] || fail "'$args' changed the report"
done
finish
