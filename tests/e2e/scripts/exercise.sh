# --exercise: a seed gives the same exercise every time; without one the key names the seed it drew,
# which draws it again; the key is what the tool says of the exercise, an answer that scores full
# marks; a --want that no draw meets leaves an old file as it was.
. "$(dirname "$0")/../lib.sh" "$1"

run --exercise --seed 5 --attributes 12 --subschemas 4 --dependencies 9 one.txt
expect_status 0
cp out.bin key1.txt
run --exercise --seed 5 --attributes 12 --subschemas 4 --dependencies 9 two.txt
same two.txt one.txt "the exercise of one seed"
same out.bin key1.txt "the key of one seed"

# The key says what the run says: the verdict, the lossless join, each schema's normal form.
run --lossless --normal-forms one.txt report.txt
expect_status 0
cp out.bin run.txt
if tail -1 report.txt | grep -q '^nem '; then want='preserving: no'; else want='preserving: yes'; fi
grep -qxF "$want" key1.txt || fail "the key's verdict is not the report's"
grep -qxF "lossless: $(sed -n 's/^lossless join: //p' run.txt)" key1.txt || fail "the key's lossless join is not the run's"
sed -n 's/^  normal form: \([A-Z0-9]*\).*/\1/p' run.txt >run-forms.txt
sed -n 's/^normal form[^:]*: //p' key1.txt >key-forms.txt
same key-forms.txt run-forms.txt "the key's normal forms"

# The key, graded as an answer, scores full marks: against its file, and drawn again from its line.
for exercise in one.txt ''; do
    run --grade key1.txt $exercise
    expect_status 0
    tail -1 out.bin | grep -qE '^score: ([0-9]+) of \1$' || fail "the key does not score full marks: $(tail -1 out.bin)"
    ! grep -qE ': (wrong|not graded)' out.bin || fail "a claim of the key is not right: $(grep -E ': (wrong|not graded)' out.bin)"
done

# Without a seed: the key names the one drawn, and it draws the same exercise again.
run --exercise free.txt
expect_status 0
seed=$(sed -n '1s/^exercise: seed \([0-9]*\),.*/\1/p' out.bin)
[ -n "$seed" ] || fail "the key names no seed: $(head -1 out.bin)"
run --exercise --seed "$seed" again.txt
same again.txt free.txt "the exercise drawn again from its seed"

# A schema of two attributes is always in BCNF: no draw is 2NF, and the old file stays.
prep old.txt 'kept\n'
run --exercise --seed 1 --attributes 2 --want 2nf old.txt
expect_status 1
expect_err "dpcheck: no exercise has what --want asks for: none of 1000 drawn from seed 1 is 2nf\n"
expect_out ''
printf 'kept\n' | cmp -s - old.txt || fail "the old file was changed"
finish
