# A report that names the input file, by any path, is refused before anything is written. Only
# a plain file can be overwritten by its own report: a device may be both.
. "$(dirname "$0")/../lib.sh" "$1"

prep in.txt 'A,B\n\nA->B\n'
cp in.txt original.txt
mkdir sub
ln -s in.txt link.txt
ln in.txt hard.txt
for report in in.txt ./in.txt sub/../in.txt "$work/in.txt" link.txt hard.txt; do
  run in.txt "$report"
  expect_status 1
  expect_out ''
  expect_err "dpcheck: report would overwrite the input file: '$report' is 'in.txt'\n"
  cmp -s in.txt original.txt || fail "in.txt changed with report $report"
done
if [ -z "${DPCHECK_WINE:-}" ]; then
  run /dev/null /dev/null
  expect_status 0
  expect_out ''
  expect_err ''
fi
finish
