"""Checks dpcheck's JSON documents: each one parses as strict RFC 8259 JSON, is valid against
dpcheck.schema.json, and agrees with the report and with the names' bytes.

usage: check.py SCHEMA DOCUMENT REPORT [DOCUMENT REPORT ...]
"""
import json
import sys

import jsonschema


class Fault(Exception):
    pass


def fail(what):
    raise Fault(what)


def no_constant(name):
    fail(f"not JSON: {name}")


def attributes(report):
    """The names of the subschema section that the report copies, each once, in the order they
    first come: its lines up to the first empty one, a carriage return before a line feed being
    part of the line's end, the names between the commas."""
    lines = report.split(b"\n")
    names = []
    for i, line in enumerate(lines):
        if i + 1 < len(lines) and line.endswith(b"\r"):
            line = line[:-1]
        if line == b"":
            break
        for name in line.split(b","):
            if name not in names:
                names.append(name)
    return names


def check(validator, doc_path, report_path):
    raw = open(doc_path, "rb").read()
    if not raw.endswith(b"\n") or raw.count(b"\n") != 1:
        fail("not one line ended by a line feed")
    try:
        doc = json.loads(raw.decode("utf-8"), parse_constant=no_constant)
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        fail(f"does not parse: {e}")
    errors = sorted(validator.iter_errors(doc), key=lambda e: e.path)
    if errors:
        fail("against the schema: " + "; ".join(f"{list(e.path)}: {e.message}" for e in errors[:3]))
    report = open(report_path, "rb").read()
    lost = report.endswith(b"\nnem f\xfcgg\xf5s\xe9g\xf5rz\xf5\n")
    if doc["preserving"] == lost:
        fail("its verdict is not the report's")
    if any(not d["preserved"] for d in doc["dependencies"]) == doc["preserving"]:
        fail("its dependencies disagree with its verdict")
    # A name is its bytes: the hex when given, else the text; the attributes are the names of the
    # report's subschema lines, numbered as they first come.
    want = attributes(report)
    got = []
    for a in doc["attributes"] + doc["names_in_no_subschema"]:
        data = bytes.fromhex(a["hex"]) if "hex" in a else a["name"].encode("utf-8")
        if data.decode("utf-8", errors="replace") != a["name"]:
            fail(f"name {a['name']!r} is not its bytes")
        got.append(data)
    if got[: len(doc["attributes"])] != want or [a["number"] for a in doc["attributes"]] != list(range(1, len(want) + 1)):
        fail(f"the attributes {got[: len(doc['attributes'])]!r} are not the report's subschemas' names {want!r}")
        if "hex" in a:
            try:
                data.decode("utf-8")
                fail(f"hex given for the valid UTF-8 name {a['name']!r}")
            except UnicodeDecodeError:
                pass
    if "decomposition" in doc:
        check_decomposition(doc)
    if "normal_forms" in doc:
        schemas = [(set(t["attributes"]), t) for t in doc["subschemas"]]
        schemas.append((set(a["number"] for a in doc["attributes"]), doc))
        for attrs, t in schemas:
            if (not t["keys_complete"] or t["normal_form"] is None or t.get("cover", []) is None) != ("not_decided" in t):
                fail(f"not_decided where nothing is undecided, or missing: {t}")
            for k in t["keys"]:
                if not set(k) <= attrs or k != sorted(set(k)):
                    fail(f"a key {k} that is not a set of the schema's attributes")
            b = t["breaks"]
            if (b is None) != (t["normal_form"] in ("BCNF", None)):
                fail(f"breaks {b} with normal form {t['normal_form']}")
            if b is not None and (not set(b["left"] + b["right"]) <= attrs or b["right"][0] in b["left"]):
                fail(f"a breaking dependency {b} outside the schema")
            for d in t["cover"] or []:
                if not set(d["left"] + d["right"]) <= attrs or d["right"][0] in d["left"]:
                    fail(f"a dependency {d} of the cover outside the schema")


def check_decomposition(doc):
    """A decomposition's document is the check of the file it was written to: its subschemas are
    the file's, each comes from what it says, and they have what the method promises."""
    dec = doc["decomposition"]
    subs = dec["subschemas"]
    if [t["number"] for t in subs] != list(range(1, len(subs) + 1)):
        fail("the decomposition's subschemas are not numbered in order")
    if [sorted(t["attributes"]) for t in subs] != [sorted(t["attributes"]) for t in doc["subschemas"]]:
        fail("the decomposition's subschemas are not the file's")
    every = set(a["number"] for a in doc["attributes"])
    if set().union(*[set(t["attributes"]) for t in subs]) != every:
        fail("the decomposition's subschemas do not hold every attribute")
    # The splits replayed from the whole schema: each part and rest, each split at most once.
    splits = dec["steps"].get("splits", [])
    parts = {}
    for v in splits:
        key = None if v["of"] is None else (v["of"]["split"], v["of"]["part"])
        if key in parts and parts[key] is None:
            fail(f"split {v['number']} splits what an earlier split split")
        s = every if key is None else parts.get(key)
        if s is None or (key is None and v["number"] != 1):
            fail(f"split {v['number']} splits what no split made")
        left, right = set(v["left"]), set(v["right"])
        if not left <= s or not right <= s or left & right or not right or left | right == s:
            fail(f"split {v['number']} is no split of its subschema")
        parts[key] = None
        parts[(v["number"], "closure")] = left | right
        parts[(v["number"], "rest")] = s - right
    for t in subs:
        o = t["origin"]
        if (o["kind"] == "split") != (dec["method"] == "bcnf" and bool(splits)):
            fail(f"origin {o} for method {dec['method']}")
        if o["kind"] == "split" and parts.get((o["split"], o["part"])) != set(t["attributes"]):
            fail(f"subschema {t['number']} is not the part of the split it names")
        if o["kind"] == "group" and not set(o["left"] + o["right"]) == set(t["attributes"]):
            fail(f"subschema {t['number']} is not its group's attributes")
    if dec["method"] == "bcnf" and splits and sorted(sorted(p) for p in parts.values() if p is not None) != sorted(sorted(t["attributes"]) for t in subs):
        fail("the splits' parts are not the subschemas")
    # A schema of no attributes has no subschema, and its join is no join.
    if doc.get("lossless") is not True and (doc["attributes"] or doc.get("lossless") is not None):
        fail("a decomposition made that is not lossless")
    forms = ("BCNF",) if dec["method"] == "bcnf" else ("BCNF", "3NF")
    for t in doc["subschemas"]:
        if t["normal_form"] not in forms + (None,):
            fail(f"subschema {t['number']} is {t['normal_form']}, not {' or '.join(forms)}")
    outside = any(-1 in d["left"] + d["right"] for d in doc["dependencies"])
    if dec["method"] == "3nf" and not outside and not doc["preserving"]:
        fail("a 3NF synthesis that loses a dependency")


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        validator = jsonschema.Draft202012Validator(json.load(f))
    failed = False
    for doc_path, report_path in zip(sys.argv[2::2], sys.argv[3::2]):
        try:
            check(validator, doc_path, report_path)
        except Fault as e:
            print(f"{doc_path}: {e}", file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


main()
