# --notation=textbook: each way a textbook writes an input gives the run of the same input in the
# tool's own notation (its echo, its sections, its document), while the report copies the
# textbook's own bytes; --notation=dpcheck is the plain run.
. "$(dirname "$0")/../lib.sh" "$1"

prep own.txt 'A,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n'
forms=(
  'R1(A, B, C)\nR2(C, D)\n\nA, B -> C\nC -> D\nD -> A\n'
  'R1 = {A, B, C}\nR2 = {C, D}\n{A, B} -> {C}\n{C} \342\206\222 {D}\nD => A\n'
  '{A,B,C}\n{C,D}\nAB -> C\nC->D\nD->A\n'
  '  A , B , C  \r\nC D\r\n\r\nA B -> C\r\nC -> D\r\nD -> A\r\n'
  'R1(ABC)\nR2(CD)\nAB -> C\nC -> D\nD -> A'
)
for options in "" "--lossless --normal-forms" "--json --lossless --normal-forms"; do
  # shellcheck disable=SC2086
  run $options own.txt own-report.txt
  cp out.bin own-out.bin
  i=0
  for form in "${forms[@]}"; do
    prep "in.txt" "$form"
    # shellcheck disable=SC2086
    run --notation=textbook $options in.txt report.txt
    expect_status 0
    if [ "${options#--json}" = "$options" ]; then
      same out.bin own-out.bin "the output of form $i with '$options'"
    else
      sed 's/"name":"in.txt"/"name":"own.txt"/' out.bin >doc.bin
      same doc.bin own-out.bin "the document of form $i"
    fi
    # The report: the textbook's bytes, each line ended as the report ends lines, then the verdict.
    { tr -d '\r' <in.txt | sed -e '$a\'; printf '\n'; tail -1 own-report.txt | tr -d '\r'; } >want.lf
    report_want want.lf want.bin
    same report.txt want.bin "the report of form $i"
    i=$((i + 1))
  done
done

# The tool's own notation named is the plain run.
prep in.txt 'A,B\n\nA->B\n'
run --notation=dpcheck in.txt report.txt
expect_out '1   => 2  \n'
expect_report 'A,B\n\nA->B\n\n'"$(verdict yes)"'\n'

# A fault of the notation: the message with the line and character, no report.
prep in.txt 'R1(A, B)\nA -> B -> A\n'
rm -f report.txt
run --notation=textbook in.txt report.txt
expect_status 1
expect_err "dpcheck: in.txt:2:8: a dependency with a second arrow\n"
expect_absent report.txt
finish
