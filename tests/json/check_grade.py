"""Checks what a class's grading wrote: each --json line against dpcheck.schema.json's grade, its
score the sum of its scored claims; each Gradescope results.json and PrairieLearn results.json
with the fields those graders read; the CSV file as a learning system imports it.

usage: check_grade.py SCHEMA JSONL FOLDER FORMAT"""

import csv
import json
import sys

import jsonschema


class Fault(Exception):
    pass


def fail(why):
    raise Fault(why)


def hundredths(x):
    return round(x * 100)


def check_document(validator, doc):
    errors = list(validator.iter_errors(doc))
    if errors:
        fail("against the schema: " + "; ".join(f"{list(e.path)}: {e.message}" for e in errors[:3]))
    if not doc["gradable"]:
        return
    scored = [c for c in doc["claims"] if c["scored"]]
    if hundredths(doc["score"]) != sum(hundredths(c["points"]) for c in scored):
        fail("the score is not the sum of the claims' points")
    if hundredths(doc["maximum"]) != sum(hundredths(c["maximum"]) for c in scored):
        fail("the maximum is not the sum of the claims' maximums")
    for c in doc["claims"]:
        if c["verdict"] != "right" and c["points"]:
            fail(f"claim {c['claim']} scores though it is {c['verdict']}")
        if c["verdict"] == "right" and c["scored"] and c["points"] != c["maximum"]:
            fail(f"claim {c['claim']} is right and scores less than it is worth")
        if (c["verdict"] == "right") != (c["reason"] == ""):
            fail(f"claim {c['claim']}: a reason only for a claim that is not right")


def check_gradescope(res, doc):
    if set(res) != {"score", "output", "tests"} or not isinstance(res["output"], str):
        fail("not Gradescope's results.json: score, output and tests")
    for t in res["tests"]:
        if set(t) != {"name", "score", "max_score", "output"}:
            fail(f"a test of other fields than name, score, max_score, output: {sorted(t)}")
        if not 0 <= t["score"] <= t["max_score"]:
            fail(f"test {t['name']} scores outside 0 to its max_score")
    if hundredths(res["score"]) != sum(hundredths(t["score"]) for t in res["tests"]):
        fail("the score is not the sum of the tests' scores")
    want = [(c["claim"], c["points"], c["maximum"]) for c in doc.get("claims", []) if c["scored"]]
    if [(t["name"], t["score"], t["max_score"]) for t in res["tests"]] != want:
        fail("the tests are not the document's scored claims, their points and maximums")
    if doc["gradable"] and hundredths(res["score"]) != hundredths(doc["score"]):
        fail("the score is not the document's")


def check_prairielearn(res, doc):
    if not isinstance(res.get("gradable"), bool) or res["gradable"] != doc["gradable"]:
        fail("gradable is not the document's")
    if not 0 <= res["score"] <= 1:
        fail("PrairieLearn's score is from 0 to 1")
    if not res["gradable"]:
        return
    want = doc["score"] / doc["maximum"] if doc["maximum"] else 0
    if abs(res["score"] - want) > 1e-3:
        fail(f"the score {res['score']} is not the document's share {want}")
    for t in res["tests"]:
        if set(t) != {"name", "points", "max_points", "message"}:
            fail(f"a test of other fields than name, points, max_points, message: {sorted(t)}")
    want = [(c["claim"], c["points"], c["maximum"]) for c in doc["claims"] if c["scored"]]
    if [(t["name"], t["points"], t["max_points"]) for t in res["tests"]] != want:
        fail("the tests are not the document's scored claims, their points and maximums")


def check_csv(path, docs):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if rows[0] != ["student", "score", "maximum", "feedback"]:
        fail(f"the CSV's header is {rows[0]}")
    if [r[0] for r in rows[1:]] != [d["student"] for d in docs]:
        fail("the CSV's students are not the documents'")
    for r, d in zip(rows[1:], docs):
        if len(r) != 4:
            fail(f"a row of {len(r)} fields")
        if d["gradable"] and (float(r[1]) != d["score"] or float(r[2]) != d["maximum"]):
            fail(f"{r[0]}'s score in the CSV is not the document's")


def main():
    schema_path, jsonl_path, folder, form = sys.argv[1:5]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    validator = jsonschema.Draft202012Validator({"$schema": schema["$schema"], "$defs": schema["$defs"], "$ref": "#/$defs/grade"})
    with open(jsonl_path, encoding="utf-8") as f:
        docs = [json.loads(line) for line in f]
    try:
        for doc in docs:
            check_document(validator, doc)
            if form in ("gradescope", "prairielearn"):
                with open(f"{folder}/{doc['student']}.json", encoding="utf-8") as f:
                    res = json.load(f)
                (check_gradescope if form == "gradescope" else check_prairielearn)(res, doc)
        if form == "csv":
            check_csv(f"{folder}/grades.csv", docs)
    except Fault as e:
        print(f"{jsonl_path}: {e}", file=sys.stderr)
        sys.exit(1)


main()
