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
    # A name is its bytes: the hex when given, else the text.
    for a in doc["attributes"] + doc["names_in_no_subschema"]:
        data = bytes.fromhex(a["hex"]) if "hex" in a else a["name"].encode("utf-8")
        if data.decode("utf-8", errors="replace") != a["name"]:
            fail(f"name {a['name']!r} is not its bytes")
        if "hex" in a:
            try:
                data.decode("utf-8")
                fail(f"hex given for the valid UTF-8 name {a['name']!r}")
            except UnicodeDecodeError:
                pass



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
