# --exercise: a seed gives the same exercise every time; without one the key names the seed it drew,
# which draws it again; the key is what the tool says of the exercise; a --want that no draw meets
# leaves an old file as it was.
. "$(dirname "$0")/../lib.sh" "$1"

run --exercise --seed 5 --attributes 12 --subschemas 4 --dependencies 9 one.txt
expect_status 0
cp out.bin key1.txt
run --exercise --seed 5 --attributes 12 --subschemas 4 --dependencies 9 two.txt
same two.txt one.txt "the exercise of one seed"
same out.bin key1.txt "the key of one seed"

# The key's sections after its verdict lines are the run's after the echo.
run --lossless --normal-forms one.txt report.txt
expect_status 0
sed -n '/^lossless join: /,$p' out.bin >run-sections.txt
sed -n '/^lossless join: /,$p' key1.txt >key-sections.txt
same key-sections.txt run-sections.txt "the key's lossless join and normal forms"
if tail -1 report.txt | grep -q '^nem '; then want='verdict: nem függőségőrző (not preserving)'; else want='verdict: függőségőrző (preserving)'; fi
grep -qxF "$want" key1.txt || fail "the key's verdict is not the report's"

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
