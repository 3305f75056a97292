# --decompose=3nf and --decompose=bcnf on every case's input, the examples and generated inputs
# with odd names: the echo a plain run's, the messages and exit status a plain run's, the file
# written the same with --json and on every run, read back by a plain run, and the document of its
# check valid against the schema, with the subschemas that file holds, lossless and each in the
# normal form its method promises.
. "$(dirname "$0")/../lib.sh" "$1"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
json_inputs
i=$copied
"$py" - "$i" <<'PY'
import random, sys
r = random.Random(39)
names = [b"A", b"B", b"C", b"D", b" E", b'"q"', b"\\", b"\x01", b"\xff", b"\xc3\xa9", b"", b"X"]
start = int(sys.argv[1])
for k in range(100):
    rows = [b",".join(r.choice(names[:10]) for _ in range(r.randint(1, 5))) for _ in range(r.randint(1, 3))]
    deps = []
    for _ in range(r.randint(0, 7)):
        left = b",".join(r.choice(names) for _ in range(r.randint(1, 3)))
        right = b",".join(r.choice(names) for _ in range(r.randint(1, 2)))
        deps.append(left + b"->" + right)
    open(f"inputs/{start + k}.txt", "wb").write(b"\n".join(rows) + b"\n\n" + b"\n".join(deps) + b"\n")
PY

mkdir docs
checked=0
pairs=()
for f in inputs/*.txt; do
  cp "$f" in.txt
  rm -f plain.txt
  run in.txt plain.txt
  plain_status=$status
  cp out.bin plain_out.bin
  cp err.bin plain_err.bin
  for method in 3nf bcnf; do
    rm -f made.txt json.txt again.txt report.txt
    run --decompose=$method in.txt made.txt
    [ "$status" = "$plain_status" ] || fail "$f $method: exit status $status, plain $plain_status"
    same err.bin plain_err.bin "$f $method: standard error"
    if [ "$status" != 0 ]; then
      expect_absent made.txt
      continue
    fi
    head -c "$(stat -c %s plain_out.bin)" out.bin >echo.bin
    same echo.bin plain_out.bin "$f $method: the echo"
    run --decompose=$method in.txt again.txt
    same again.txt made.txt "$f $method: a second run"
    run --json --decompose=$method in.txt json.txt
    same json.txt made.txt "$f $method: the file made with --json"
    cp out.bin "docs/$checked.json"
    run made.txt report.txt
    [ "$status" = 0 ] || fail "$f $method: the file made cannot be read back"
    cp report.txt "docs/$checked.report"
    pairs+=("docs/$checked.json" "docs/$checked.report")
    checked=$((checked + 1))
  done
done
[ "$checked" -gt 0 ] || fail "no decomposition was made"
"$py" "$here/tests/json/check.py" "$here/dpcheck.schema.json" "${pairs[@]}" || fail "a document is at fault"
echo "$checked decompositions checked"
finish
