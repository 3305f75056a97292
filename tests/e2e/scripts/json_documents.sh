# Every document --json writes, with and without --lossless and --normal-forms, on every case's input, the examples
# and generated inputs with odd names: strict JSON on one line, valid against the schema, with the
# report's verdict; the run's report, messages and exit status those of a plain run, and nothing
# but the document on standard output (nothing at all for an input that cannot be read).
. "$(dirname "$0")/../lib.sh" "$1"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
json_inputs
i=$copied
# Generated inputs: names with blanks, quotes, controls, bytes that are not UTF-8, names in no
# subschema, lines that are no dependency.
"$py" - "$i" <<'PY'
import random, sys
r = random.Random(26)
names = [b"A", b"B", b"C", b"D", b" E", b'"q"', b"\\", b"\x01", b"\x1f", b"\xff", b"\xc3\xa9", b"\xe2\x80\xae", b"", b"X"]
start = int(sys.argv[1])
for k in range(200):
    rows = [b",".join(r.choice(names[:12]) for _ in range(r.randint(1, 4))) for _ in range(r.randint(0, 5))]
    deps = []
    for _ in range(r.randint(0, 6)):
        left = b",".join(r.choice(names) for _ in range(r.randint(1, 3)))
        right = b",".join(r.choice(names) for _ in range(r.randint(1, 2)))
        deps.append(left + b"->" + right if r.random() > 0.03 else left)
    open(f"inputs/{start + k}.txt", "wb").write(b"\n".join(rows) + b"\n\n" + b"\n".join(deps) + b"\n")
PY

mkdir docs
checked=0
pairs=()
for f in inputs/*.txt; do
  cp "$f" in.txt
  rm -f plain.txt report.txt
  run in.txt plain.txt
  plain_status=$status
  cp err.bin plain_err.bin
  for opts in "--json" "--json --lossless" "--json --normal-forms" "--json --lossless --normal-forms"; do
    rm -f report.txt
    # shellcheck disable=SC2086
    run $opts in.txt report.txt
    [ "$status" = "$plain_status" ] || fail "$f $opts: exit status $status, plain $plain_status"
    same err.bin plain_err.bin "$f $opts: standard error"
    if [ "$status" != 0 ]; then
      [ ! -s out.bin ] || fail "$f $opts: a document for an input that cannot be read"
      continue
    fi
    same report.txt plain.txt "$f $opts: report"
    case $opts in *--lossless*) grep -q '"lossless":' out.bin || fail "$f: no lossless join" ;; esac
    case $opts in *--normal-forms*) grep -q '"normal_forms":' out.bin || fail "$f: no normal forms" ;; esac
    checked=$((checked + 1))
    cp out.bin "docs/$checked.json"
    cp report.txt "docs/$checked.report"
    pairs+=("docs/$checked.json" "docs/$checked.report")
  done
done
[ "$checked" -gt 0 ] || fail "no document was written"
"$py" "$here/tests/json/check.py" "$here/dpcheck.schema.json" "${pairs[@]}" || fail "a document is at fault"
echo "$checked documents checked"
finish
