# --exercise --count N --questions=moodle-xml|gift: the same seed gives the same bank; each bank
# reads as its format (XML; GIFT's questions with their special characters escaped); each
# exercise has its questions, one right answer each, the one its key gives; the key is the feedback.
. "$(dirname "$0")/../lib.sh" "$1"
json_python

for form in moodle-xml gift; do
  run --exercise --seed 40 --count 3 --want lost --questions="$form" "bank-$form"
  expect_status 0
  cp out.bin "lines-$form.txt"
  run --exercise --seed 40 --count 3 --want lost --questions="$form" "again-$form"
  same "again-$form" "bank-$form" "the $form bank of one seed"
done
same lines-gift.txt lines-moodle-xml.txt "the exercises of the two banks"
[ "$(wc -l <lines-gift.txt)" = 3 ] || fail "not a line an exercise: $(cat lines-gift.txt)"
# Each exercise's key, from the line that names it, drawn again.
i=0
while read -r line; do
  seed=$(echo "$line" | sed 's/^exercise: seed \([0-9]*\),.*/\1/')
  run --exercise --seed "$seed" --want lost "ex$i.txt"
  cp out.bin "key$i.txt"
  head -1 "key$i.txt" | grep -qxF "$line" || fail "exercise $i is not the one its line names"
  i=$((i + 1))
done <lines-gift.txt

"$py" - <<'PY' || fail "a bank is at fault"
import re, sys
import xml.etree.ElementTree as ET

def key_answers(k):
    """The right answer of each question, by its name's end, from key k."""
    text = open(f"key{k}.txt").read()
    claims = dict(re.findall(r"^([a-z][^:#]*): (.*)$", text, re.M))
    out = {"preserving": claims["preserving"], "lossless": claims["lossless"]}
    for head, value in claims.items():
        if head.startswith("normal form R"):
            out[head] = value
    return out, text

fault = []
root = ET.parse("bank-moodle-xml").getroot()
qs = root.findall("question")
for k in range(3):
    want, text = key_answers(k)
    mine = [q for q in qs if q.find("name/text").text.startswith(f"Exercise {k + 1} ")]
    got = {}
    for q in mine:
        name = q.find("name/text").text.split("): ", 1)[1]
        right = [a.find("text").text for a in q.findall("answer") if a.get("fraction") == "100"]
        if len(right) != 1 or len([a for a in q.findall("answer") if a.get("fraction") == "0"]) != len(q.findall("answer")) - 1:
            fault.append(f"{name}: not one right answer")
        got[name] = right[0]
        if q.get("type") != "multichoice" or "<pre>exercise: seed" not in q.find("generalfeedback/text").text:
            fault.append(f"{name}: not a multiple choice with the key as its feedback")
    if got != want:
        fault.append(f"exercise {k + 1}: the bank's answers {got} are not the key's {want}")

# GIFT: a question a block; outside its markup no special character is left unescaped.
blocks = [b for b in open("bank-gift", encoding="utf-8").read().split("\n\n") if b.strip() and not b.startswith("//")]
if len(blocks) != len(qs):
    fault.append(f"the GIFT bank has {len(blocks)} questions, the Moodle one {len(qs)}")
for b in blocks:
    m = re.fullmatch(r"::((?:[^:\\]|\\.)*)::\[html\]((?:[^~=#{}:\\]|\\.)*) \{\n((?:[=~](?:[^~=#{}:\\\n]|\\.)*\n)+)####((?:[^~=#{}:\\\n]|\\.)*)\n\}\n?", b)
    if not m:
        fault.append("a GIFT question is not one: " + b[:80])
    elif m.group(3).count("\n=") + m.group(3).startswith("=") != 1:
        fault.append("a GIFT question without exactly one right answer: " + m.group(1))
if fault:
    print("\n".join(fault), file=sys.stderr)
    sys.exit(1)
PY

# --count without --questions, and a bank's count out of bounds, are wrong command lines.
run --exercise --count 2 ex.txt
expect_status 2
expect_err "dpcheck: option '--count' needs '--questions': an exercise file holds one exercise\nusage: dpcheck [OPTIONS] [--] [INPUT REPORT]; dpcheck --batch [OPTIONS] FILE...; dpcheck --exercise [OPTIONS] OUT\n"
run --exercise --count 1001 --questions=gift ex.txt
expect_status 2
run --questions=gift ex.txt report.txt
expect_status 2
finish
