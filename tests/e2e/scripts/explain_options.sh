# Options: --explain anywhere before "--", a file named like an option after "--" or as "./-x",
# an unknown option refused before any file is touched, and --explain at the prompts. The echo
# and the report of an explained run are those of a plain run.
. "$(dirname "$0")/../lib.sh" "$1"

prep in.txt 'A,B\nB,C\n\nA->B\nC->A\n'
run in.txt plain.txt
expect_status 0
cp out.bin plain_out.bin
run --explain in.txt report.txt
expect_status 0
same report.txt plain.txt "explained run's report"
head -c "$(wc -c <plain_out.bin)" out.bin >head.bin
same head.bin plain_out.bin "explained run's echo"
grep -q '^dependency 2: not preserved: C -> A$' out.bin || fail "no line for the lost dependency"

cp in.txt ./-x
for args in "-- -x report.txt" "./-x report.txt"; do
  rm -f report.txt
  # shellcheck disable=SC2086
  run $args
  expect_status 0
  expect_out '1   => 2  \n3   => 1  \n'
  same report.txt plain.txt "report of '$args'"
done

rm -f report.txt
run -x report.txt
expect_status 2
expect_out ''
expect_err "dpcheck: unknown option '-x'\nusage: dpcheck [OPTIONS] [--] [INPUT REPORT]; dpcheck --batch [OPTIONS] FILE...; dpcheck --exercise [OPTIONS] OUT\n"
expect_absent report.txt

prep stdin.txt 'in.txt report.txt\n'
run --explain
expect_status 0
head -3 out.bin >head.bin
expect_out_head() { printf -- "$1" >want.bin; same head.bin want.bin "standard output"; }
expect_out_head 'Input neve:\nOutput neve:\n1   => 2  \n'
grep -q '^verdict: nem ' out.bin || fail "no verdict line at the prompts"
finish
