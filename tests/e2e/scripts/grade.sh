# --grade: a class graded against one exercise as a table, as JSON Lines and in the graders' files
# (checked against their formats' fields); a points file; each student's own exercise drawn from
# the key's line; an exercise in a textbook's notation graded as its own form; and the runs
# refused before any file is written.
. "$(dirname "$0")/../lib.sh" "$1"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

run --exercise --seed 2026 --attributes 7 --subschemas 3 --dependencies 6 --want lost,lossless ex.txt
expect_status 0
cp out.bin key.txt
mkdir answers
prep answers/alice.txt 'preserving: no\nkeys: {C, E, F}\nlossless: no\n'
prep answers/bob.txt 'preserving: yes\nkeys: CEF\n'
prep answers/carol.txt 'exercise: seed 7, draw 1: 6 attributes, 3 subschemas, 5 dependencies\npreserving: yes\n'
cp key.txt answers/dora.txt

# The table: a column for each claim, as the class first makes it; "-" where a student makes none.
run --batch --grade answers ex.txt
expect_status 1
head -1 out.bin | grep -q $'^student\tscore\tmaximum\tpreserving\tkeys\tlossless\t' || fail "the table's header: $(head -1 out.bin)"
grep -q $'^alice\t2\t3\t1\t1\t0\t' out.bin || fail "alice's row: $(grep '^alice' out.bin)"
grep -q $'^bob\t1\t2\t0\t1\t-\t' out.bin || fail "bob's row: $(grep '^bob' out.bin)"
grep -q $'^carol\t\t\t.*\tnot graded: line 1 names another exercise than ex.txt$' out.bin || fail "carol's row: $(grep '^carol' out.bin)"
grep -qE $'^dora\t([0-9]+)\t\\1\t' out.bin || fail "the key's row is not full marks: $(grep '^dora' out.bin)"
expect_err "dpcheck: cannot grade answer file 'answers/carol.txt': line 1 names another exercise than ex.txt\n"

# An exercise file with CR LF line ends, as Windows writes one, or without its last line feed, is
# the exercise that a key's line names.
perl -pe 's/\n/\r\n/' ex.txt >ex-crlf.txt
head -c -1 ex.txt >ex-cut.txt
for given in ex-crlf.txt ex-cut.txt; do
  run --grade answers/dora.txt "$given"
  expect_status 0
  tail -1 out.bin | grep -qE '^score: ([0-9]+) of \1$' || fail "the key against $given: $(tail -1 out.bin)"
done

# The same as JSON Lines, and each grader's files, as their formats read them.
json_python
for form in gradescope prairielearn csv; do
  rm -rf "out-$form"
  mkdir "out-$form"
  run --batch --grade answers ex.txt --json --reports "out-$form" --grades="$form"
  expect_status 1
  [ "$(wc -l <out.bin)" = 4 ] || fail "not a line a student with --json"
  cp out.bin "grades-$form.jsonl"
  "$py" "$here/tests/json/check_grade.py" "$here/dpcheck.schema.json" "grades-$form.jsonl" "out-$form" "$form" || fail "the $form files are at fault"
  for s in alice bob carol dora; do [ -f "out-$form/$s.txt" ] || fail "no feedback file for $s"; done
done
run --grade answers/alice.txt ex.txt
cmp -s out.bin out-csv/alice.txt || fail "alice's feedback file is not her grading"
grep -q '^bob,1,2,preserving: wrong: dependency 1 (E -> B) is lost: its Z ends as {E}$' out-csv/grades.csv ||
  fail "bob's line of the CSV: $(grep '^bob' out-csv/grades.csv)"

# A student's name that a spreadsheet would take for a formula is kept text in the CSV file.
mkdir formula out-formula
prep "formula/=1+2.txt" 'lost: 1\n'
run --batch --grade formula ex.txt --reports out-formula --grades=csv
expect_status 0
[ "$(sed -n 2p out-formula/grades.csv)" = "'=1+2,1,1," ] || fail "the formula's line of the CSV: $(sed -n 2p out-formula/grades.csv)"

# A points file: its claims alone score, at its points; one that is not answered is wrong.
prep points.txt '# what each claim is worth\nkeys: 2\nlossless: 1\nnormal form: 1.5\n'
run --grade answers/bob.txt ex.txt --points points.txt
expect_status 0
expect_out 'line 1: preserving: wrong: dependency 1 (E -> B) is lost: its Z ends as {E} [not scored]\nline 2: keys: right [2 points]\nlossless: wrong: not answered\nnormal form: wrong: not answered [1.5 points]\nscore: 2 of 4.5\n'
prep bad-points.txt 'keys: 2\nkeys R1 two\n'
run --grade answers/bob.txt ex.txt --points bad-points.txt
expect_status 1
expect_err "dpcheck: bad-points.txt:2: no ':' between a claim's head and its points\n"

# Without an exercise file, each answer's line draws its own: two students, two exercises.
mkdir own
cp key.txt own/erin.txt
run --exercise --seed 5 five.txt
cp out.bin own/finn.txt
run --batch --grade own
expect_status 0
[ "$(grep -cE $'^(erin|finn)\t([0-9]+)\t\\2\t' out.bin)" = 2 ] || fail "the keys of two exercises are not both full marks: $(cat out.bin)"

# An exercise in a textbook's notation is graded as its own form.
"$py" - <<'PY'
lines = open("ex.txt").read().split("\n")
gap = lines.index("")
out = [f"R{i + 1}({', '.join(l.split(','))})" for i, l in enumerate(lines[:gap])]
out += [l.replace(",", ", ").replace("->", " -> ") for l in lines[gap + 1 :] if l]
open("ex-textbook.txt", "w").write("\n".join(out) + "\n")
PY
run --grade answers/alice.txt ex.txt
cp out.bin own-form.bin
run --grade answers/alice.txt --notation=textbook ex-textbook.txt
expect_status 0
same out.bin own-form.bin "the grading against the textbook's form"

# Refused before anything is written: feedback that would be an answer file, two files that are
# one student's, the graders' files with no folder, a points file with no grading.
run --batch --grade answers ex.txt --reports answers
expect_status 1
expect_err "dpcheck: report would overwrite the input file: 'answers/alice.txt' is 'answers/alice.txt'\n"
cmp -s answers/bob.txt <(printf 'preserving: yes\nkeys: CEF\n') || fail "an answer file was changed"
mkdir twice out-twice
prep twice/gil.txt 'lost: none\n'
prep twice/gil.md 'lost: none\n'
run --batch --grade twice ex.txt --reports out-twice
expect_status 2
expect_err "dpcheck: answer files would be one student: 'twice/gil.md' and 'twice/gil.txt' are both 'gil'\nusage: dpcheck [OPTIONS] [--] [INPUT REPORT]; dpcheck --batch [OPTIONS] FILE...; dpcheck --exercise [OPTIONS] OUT\n"
[ -z "$(ls out-twice)" ] || fail "files were written for a class refused"
run --grade answers/bob.txt ex.txt --grades=csv
expect_status 2
run --points points.txt ex.txt report.txt
expect_status 2
expect_absent report.txt
finish
