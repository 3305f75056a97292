# --batch: every case's input in one run gives, line for line, the documents and reports of single
# runs, and rows that say what those documents say; a bad file gets its row and the status 1; a
# folder's subfolders and FIFOs are passed over; report names that collide, leave the folder or
# name an input are refused before anything is written.
. "$(dirname "$0")/../lib.sh" "$1"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

mkdir inputs
for d in "$here"/tests/e2e/cases/*/; do
  [ -f "$d/in" ] && cp "$d/in" "inputs/$(basename "$d").txt"
done
# Names in byte order, as the folder's files are taken.
names=$(cd inputs && LC_ALL=C ls)

# JSON Lines: each line the document of a single run with the same options, or for an input that
# cannot be read its message; the reports those of single runs.
mkdir reports single
run --batch --json --lossless --normal-forms --reports reports inputs
batch_status=$status
cp out.bin batch.jsonl
: >want.jsonl
any_failed=0
for n in $names; do
  run --json --lossless --normal-forms "inputs/$n" "single/$n"
  if [ "$status" = 0 ]; then
    cat out.bin >>want.jsonl
    if [ -f "reports/$n" ]; then same "reports/$n" "single/$n" "the report of $n"; else fail "no report for $n"; fi
  else
    any_failed=1
    message=$(sed 's/^dpcheck: //' err.bin)
    printf '{"format":"dpcheck","version":1,"input":{"name":"inputs/%s"},"error":"%s"}\n' "$n" "${message//\"/\\\"}" >>want.jsonl
    expect_absent "reports/$n"
  fi
done
same batch.jsonl want.jsonl "the JSON Lines"
[ "$any_failed" = 1 ] || fail "no case input fails, so no failing row was checked"
[ "$batch_status" = 1 ] || fail "batch exit status $batch_status with a failing input, expected 1"

# The table: a row for each file that says what its document says.
run --batch --lossless --normal-forms inputs
[ "$status" = 1 ] || fail "table exit status $status, expected 1"
cp out.bin table.tsv
if [ -z "${DPCHECK_WINE:-}" ] && command -v python3 >/dev/null; then
  python3 - table.tsv batch.jsonl <<'PY' || fail "the table does not say what the documents say"
import json, sys
rows = open(sys.argv[1], encoding="utf-8").read().split("\n")
docs = [json.loads(l) for l in open(sys.argv[2], encoding="utf-8")]
assert rows[0] == "file\tattributes\tsubschemas\tdependencies\tpreserving\tlost\tlossless\tnormal_forms\terror", rows[0]
assert rows[-1] == "" and len(rows) == len(docs) + 2, (len(rows), len(docs))
for row, d in zip(rows[1:], docs):
    cells = row.split("\t")
    assert len(cells) == 9, row
    if "error" in d:
        assert cells[0] == d["input"]["name"] and cells[1:8] == [""] * 7 and cells[8] == d["error"], row
        continue
    lost = ",".join(str(x["number"]) for x in d["dependencies"] if not x["preserved"])
    lossless = "no subschemas" if d["lossless"] is None else "yes" if d["lossless"] else "no"
    forms = ",".join(s["normal_form"] or "not decided" for s in d["subschemas"])
    want = [d["input"]["name"], str(len(d["attributes"])), str(len(d["subschemas"])), str(len(d["dependencies"])),
            "yes" if d["preserving"] else "no", lost, lossless, forms, ""]
    assert cells == want, (cells, want)
PY
fi
# Every line valid against the schema: a document, or for an input not checked its error.
if [ -z "${DPCHECK_WINE:-}" ] && /usr/bin/python3 -c 'import jsonschema' 2>/dev/null; then
  /usr/bin/python3 - "$here/dpcheck.schema.json" batch.jsonl <<'PY' || fail "a JSON Lines line is not valid against the schema"
import json, sys, jsonschema
schema = json.load(open(sys.argv[1]))
whole = jsonschema.Draft202012Validator(schema)
error = jsonschema.Draft202012Validator({**schema["$defs"]["batch_error"], "$defs": schema["$defs"]})
for line in open(sys.argv[2], encoding="utf-8"):
    doc = json.loads(line)
    (error if "error" in doc else whole).validate(doc)
PY
fi
# The plain table: the first six columns and the error.
run --batch inputs
head -1 out.bin | cmp -s - <(printf 'file\tattributes\tsubschemas\tdependencies\tpreserving\tlost\terror\n') || fail "plain header"
cut -f1-6,9 table.tsv | tail -n +2 >want.bin
tail -n +2 out.bin >got.bin
same got.bin want.bin "the plain table"
cp out.bin table-plain.tsv

# One bad file among good ones, named on the command line: its row, the others go on, status 1;
# with no progress line, as standard error is no terminal, only the message.
prep good.txt 'A,B\n\nA->B\n'
prep bad.txt 'A,B\n\nA\n'
run --batch good.txt missing.txt bad.txt good.txt
expect_status 1
expect_out 'file\tattributes\tsubschemas\tdependencies\tpreserving\tlost\terror\ngood.txt\t2\t1\t1\tyes\t\t\nmissing.txt\t\t\t\t\t\tcannot read input file '"'"'missing.txt'"'"': No such file or directory\nbad.txt\t\t\t\t\t\tbad.txt:3: dependency has no "->"\ngood.txt\t2\t1\t1\tyes\t\t\n'
expect_err "dpcheck: cannot read input file 'missing.txt': No such file or directory\ndpcheck: bad.txt:3: dependency has no \"->\"\n"
run --batch good.txt
expect_status 0
expect_err ''
# Every second input goes to the second process, where there is one: its failures count as well.
for bad in missing.txt bad.txt; do
  run --batch good.txt "$bad" good.txt
  expect_status 1
done

# A folder's subfolders and FIFOs are no inputs of it; a name given itself is one.
if [ -z "${DPCHECK_WINE:-}" ]; then
  mkdir -p mixed/sub
  cp good.txt mixed/b.txt
  cp good.txt mixed/sub/a.txt
  mkfifo mixed/a.fifo
  ln -s b.txt mixed/c.txt
  timeout 10 "$prog" --batch mixed >out.bin 2>err.bin
  status=$?
  expect_status 0
  expect_out 'file\tattributes\tsubschemas\tdependencies\tpreserving\tlost\terror\nmixed/b.txt\t2\t1\t1\tyes\t\t\nmixed/c.txt\t2\t1\t1\tyes\t\t\n'
fi

# On a terminal, standard error shows how far the run has got, clears that line before a message
# and at the end, and the table is the same.
if [ -z "${DPCHECK_WINE:-}" ] && command -v script >/dev/null; then
  timeout 20 script -qec "'$prog' --batch inputs >terminal.tsv" /dev/null >typescript.bin 2>&1
  grep -aq "dpcheck: 0 of $(echo "$names" | wc -l) done: inputs/" typescript.bin || fail "no progress line on a terminal"
  perl -0777 -ne 'exit(/(?:^|[\r\n])dpcheck: inputs\/no_arrow\.txt:/ ? 0 : 1)' typescript.bin ||
    fail "a message is not at the start of its line"
  same terminal.tsv table-plain.tsv "the table written beside a progress line"
  mkdir -p good
  cp inputs/typical.txt inputs/lossless_yes.txt good/
  timeout 20 script -qec "'$prog' --batch good >/dev/null" /dev/null >typescript.bin 2>&1
  [ "$(tail -c 1 typescript.bin)" = $'\r' ] || fail "the progress line is not cleared at the end"
fi

# Report names: two inputs of one name collide; an input's own folder would overwrite it; a name
# that climbs out of its folder still gets its report inside the reports folder.
mkdir -p a b out
cp good.txt a/x.txt
cp bad.txt b/x.txt
run --batch --reports out a/x.txt b/x.txt
expect_status 2
expect_err "dpcheck: reports would collide: 'a/x.txt' and 'b/x.txt' both give 'out/x.txt'\nusage: dpcheck [OPTIONS] [--] [INPUT REPORT]; dpcheck --batch [OPTIONS] FILE...; dpcheck --exercise [OPTIONS] OUT\n"
expect_out ''
[ -z "$(ls out)" ] || fail "a report was written although the names collide"
run --batch --reports a a
expect_status 1
expect_err "dpcheck: report would overwrite the input file: 'a/x.txt' is 'a/x.txt'\n"
cmp -s a/x.txt good.txt || fail "the input was changed"
mkdir -p deep/er
(cd deep/er && "${prog_cmd[@]}" --batch --reports ../../out ../../good.txt >../../out.bin 2>../../err.bin)
status=$?
expect_status 0
expect_report 'A,B\n\nA->B\n\n'"$(verdict yes)"'\n' out/good.txt
[ "$(ls out)" = good.txt ] || fail "reports outside the reports folder: $(ls out)"
# A byte shown as \xHH and a name's own backslash stay apart in the table (Windows names can hold
# neither).
if [ -z "${DPCHECK_WINE:-}" ]; then
  mkdir odd
  cp good.txt "odd/a"$'\x01'".txt"
  cp good.txt 'odd/a\x01.txt'
  run --batch odd
  expect_status 0
  cut -f1 out.bin >names.bin
  printf '%s' $'file\nodd/a\\x01.txt\nodd/a\\\\x01.txt\n' >want_names.bin
  same names.bin want_names.bin "the table's names"
fi
run --batch --reports missing-folder good.txt
expect_status 1
expect_err "dpcheck: cannot write reports to folder 'missing-folder': No such file or directory\n"
run --batch --reports good.txt good.txt
expect_status 1
expect_err "dpcheck: cannot write reports to folder 'good.txt': not a folder\n"
finish
