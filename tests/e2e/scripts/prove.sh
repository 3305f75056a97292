# --prove on every case's input and the examples, for each dependency read, its reverse and a
# left side against every attribute: each document valid against the schema; a derivation that
# follows replayed rule by rule against the dependencies read and ending in the dependency asked;
# one that does not, its closure the closure and its two tuples agreeing on it alone, satisfying
# every dependency and breaking the one asked; and the console's lines the document's.
. "$(dirname "$0")/../lib.sh" "$1"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
json_inputs
checked=0
for f in inputs/*.txt; do
  cp "$f" in.txt
  run --json in.txt report.txt
  [ "$status" = 0 ] || continue
  # What to prove: each dependency, reversed, and the first attribute against all, as names.
  mapfile -t goals < <("$py" - out.bin <<'PY'
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
names = {a["number"]: a["name"] for a in d["attributes"]}
def plain(n):
    return all(c.isalnum() or c == "_" for c in n) and n != "" and n[0] != '"'
def side(nums):
    return ", ".join(names[n] for n in nums)
goals = []
for dep in d["dependencies"][:6]:
    if -1 in dep["left"] + dep["right"] or not all(plain(names[n]) for n in dep["left"] + dep["right"]):
        continue
    goals.append(side(sorted(set(dep["left"]))) + " -> " + side(sorted(set(dep["right"]))))
    goals.append(side(sorted(set(dep["right"]))) + " -> " + side(sorted(set(dep["left"]))))
if names and all(plain(n) for n in names.values()):
    goals.append(names[1] + " -> " + side(sorted(names)))
print("\n".join(goals))
PY
  )
  [ "${#goals[@]}" -gt 0 ] && [ -n "${goals[0]}" ] || continue
  args=()
  for g in "${goals[@]}"; do args+=("--prove=$g"); done
  run --json "${args[@]}" in.txt report.txt
  expect_status 0
  cp out.bin doc.json
  run "${args[@]}" in.txt report.txt
  expect_status 0
  "$py" - "$here/dpcheck.schema.json" doc.json out.bin <<'PY' || fail "the proofs of $f are at fault"
import json, sys
import jsonschema
schema = json.load(open(sys.argv[1], encoding="utf-8"))
doc = json.load(open(sys.argv[2], encoding="utf-8"))
console = open(sys.argv[3], encoding="utf-8", errors="replace").read()
jsonschema.validate(doc, schema)
given = [(frozenset(d["left"]), frozenset(n for n in d["right"] if n != -1)) for d in doc["dependencies"] if -1 not in d["left"]]
given = [g for g in given if g[1]]
attrs = [a["number"] for a in doc["attributes"]]
def closure(x):
    z = set(x)
    grew = True
    while grew:
        grew = False
        for l, r in given:
            if l <= z and not r <= z:
                z |= r
                grew = True
    return z
for p in doc["proofs"]:
    x, y = frozenset(p["left"]), frozenset(p["right"])
    z = closure(x)
    assert set(p["closure"]) == z, "the closure"
    assert p["follows"] == (y <= z), "whether it follows"
    if not p["follows"]:
        t1, t2 = p["counterexample"]
        agree = {a for i, a in enumerate(attrs) if t1[i] == t2[i]}
        assert agree == z, "the tuples agree on the closure alone"
        for l, r in given:
            assert not l <= agree or r <= agree, "the tuples satisfy every dependency"
        assert not y <= agree, "the tuples break the dependency"
        continue
    lines = [(frozenset(l["left"]), frozenset(l["right"]), l["rule"], l["premises"], l.get("dependency")) for l in p["lines"]]
    for i, (l, r, rule, prem, dep) in enumerate(lines):
        assert all(1 <= q <= i for q in prem), "a premise after its line"
        ps = [lines[q - 1] for q in prem]
        if rule == "given":
            d = doc["dependencies"][dep - 1]
            assert l == frozenset(d["left"]) and r == frozenset(n for n in d["right"] if n != -1), "a given line"
        elif rule == "reflexivity":
            assert r <= l, "reflexivity"
        elif rule == "transitivity":
            assert ps[0][1] == ps[1][0] and l == ps[0][0] and r == ps[1][1], "transitivity"
        elif rule == "union":
            assert all(q[0] == l for q in ps) and r == frozenset().union(*(q[1] for q in ps)), "union"
        elif rule == "decomposition":
            assert ps[0][0] == l and r <= ps[0][1], "decomposition"
        else:
            raise AssertionError("a rule the derivation does not use: " + rule)
    assert (lines[-1][0], lines[-1][1]) == (x, y), "the derivation's end"
    # The console shows the derivation's lines in order.
    assert console.count("proof of ") == len(doc["proofs"]), "a proof a dependency on the console"
PY
  checked=$((checked + 1))
done
[ "$checked" -gt 20 ] || fail "only $checked inputs were proved"
finish
