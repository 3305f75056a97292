# Inputs far outside a classroom's: random bytes, odd bytes in names, huge lines, many
# dependencies and names, lines of nothing but separators, a FIFO. Each gives its result or its
# clear error, leaves the input as it was, and leaves no report when it does not complete.
. "$(dirname "$0")/../lib.sh" "$1"

# bad NAME: runs the program on in.txt and checks that the input was left alone.
bad() {
  cp in.txt in.orig
  rm -f report.txt
  run in.txt report.txt
  cmp -s in.txt in.orig || fail "$1: the input changed"
}

# completes NAME VERDICT: the run completed, and the report is the input by the copy rules
# (CR LF to LF, a last line gets its LF), an empty line and the verdict (yes, no, or any).
completes() {
  [ "$status" = 0 ] || { fail "$1: exit status $status"; return; }
  [ -s err.bin ] && fail "$1: wrote to standard error"
  perl -0777 -pe 's/\r\n/\n/g; $_ .= "\n" if length && !/\n\z/; $_ .= "\n"' in.txt >want.lf
  case $2 in
    yes | no) verdict "$2" >>want.lf ;;
    any)
      if perl -0777 -ne 'exit(/\nnem f\xFCgg\xF5s\xE9g\xF5rz\xF5\r?\n\z/ ? 0 : 1)' report.txt; then
        verdict no >>want.lf
      else
        verdict yes >>want.lf
      fi
      ;;
  esac
  report_want want.lf want.bin
  same report.txt want.bin "$1: report"
}

# Random bytes, and random text made of the input's own separators: each run either completes or
# stops at a line without "->", naming it, with no report left.
for seed in 1 2 3 4 5 6 7 8; do
  if [ "$seed" -le 2 ]; then
    perl -e "srand($seed); print map { chr(int(rand(256))) } 1..200000" >in.txt
  else
    perl -e "srand($seed); my @b = split //, \"AB,-> \\r\\n\\n\"; print map { \$b[int(rand(@b))] } 1..20000" >in.txt
  fi
  bad "random $seed"
  if [ "$status" = 1 ]; then
    grep -Eqx "dpcheck: in.txt:[0-9]+: dependency has no \"->\"" err.bin || fail "random $seed: $(cat err.bin)"
    expect_absent report.txt
  else
    completes "random $seed" any
  fi
done

# Random names that are no attribute: every side is -1, and (-1) -> (-1) is preserved.
perl -e 'srand(9); my @n = grep { !/[\n\r,-]/ } map { chr } 0..255;
  sub name { join "", map { $n[int(rand(@n))] } 1..(5 + int(rand(15))) }
  print "A,B\n\n"; print name(), "->", name(), "\n" for 1..1000' >in.txt
bad "random names"
completes "random names" yes
for i in $(seq 1000); do printf -- '-1   => -1  \n'; done >echo.want
same out.bin echo.want "random names: standard output"

# Invalid UTF-8, and the bytes 00, 1A and FF in names, are plain bytes.
prep in.txt 'A\377\376,\303\050,\000\032,\355\240\200\n\303\050,B\n\n\303\050->\355\240\200\nA\377\376->\000\032\n'
bad "odd bytes"
completes "odd bytes" yes
expect_out '2   => 4  \n1   => 3  \n'

# One 50 MB line: a subschema of one long name; a dependency whose right side is a long name.
perl -e 'print "x" x 50_000_000' >in.txt
bad "50 MB subschema line"
completes "50 MB subschema line" yes
expect_out ''
perl -e 'print "A,B\n\nA->B", "y" x 50_000_000' >in.txt
bad "50 MB dependency line"
completes "50 MB dependency line" no
expect_out '1   => -1  \n'

# 100,000 dependencies: 1,000 subschemas, each a chain of 100 dependencies inside it.
awk 'BEGIN {
  for (r = 0; r < 1000; r++) {
    line = "s" r "a0"
    for (i = 1; i <= 100; i++) line = line ",s" r "a" i
    print line > "in.txt"
  }
  print "" > "in.txt"
  for (r = 0; r < 1000; r++)
    for (i = 0; i < 100; i++) {
      print "s" r "a" i "->s" r "a" (i + 1) > "in.txt"
      print (r * 101 + i + 1) "   => " (r * 101 + i + 2) "  " > "echo.want"
    }
}'
bad "100,000 dependencies"
completes "100,000 dependencies" yes
same out.bin echo.want "100,000 dependencies: standard output"

# 20,000 dependencies that repeat two, and a key in 1,000 subschemas determining 10,000
# attributes: shapes whose closures are asked for again and again.
awk 'BEGIN {
  print "A,B\nB,C\n" > "in.txt"
  for (i = 0; i < 10000; i++) { print "A->B\nB->C" > "in.txt"; print "1   => 2  \n2   => 3  " > "echo.want" }
}'
bad "repeated dependencies"
completes "repeated dependencies" yes
same out.bin echo.want "repeated dependencies: standard output"
awk 'BEGIN {
  for (r = 0; r < 1000; r++) {
    line = "k"
    for (i = 0; i < 10; i++) line = line ",a" (r * 10 + i)
    print line > "in.txt"
  }
  print "" > "in.txt"
  for (i = 0; i < 10000; i++) { print "k->a" i > "in.txt"; print "1   => " (i + 2) "  " > "echo.want" }
}'
bad "a key in every subschema"
completes "a key in every subschema" yes
same out.bin echo.want "a key in every subschema: standard output"

# 10,000 names on one line, in a subschema and on both sides of a dependency.
awk 'BEGIN {
  for (i = 1; i <= 10000; i++) { names = names (i > 1 ? "," : "") "n" i; nums = nums i "  " }
  print names > "in.txt"; print "" > "in.txt"
  print names "->" names > "in.txt"; print nums " => " nums > "echo.want"
  print "n1->n10000" > "in.txt"; print "1   => 10000  " > "echo.want"
}'
bad "10,000 names"
completes "10,000 names" yes
same out.bin echo.want "10,000 names: standard output"

# Lines of nothing but commas, or nothing but arrows.
prep in.txt ',,,,\n\n,,,->,,,\n'
bad "only commas"
completes "only commas" no
expect_out '1  1  1  1   => 1  -1  -1  \n'
prep in.txt 'A\n\n,,,,\n'
bad "a dependency of only commas"
expect_status 1
expect_err "dpcheck: in.txt:3: dependency has no \"->\"\n"
expect_absent report.txt
prep in.txt '->\n\n->\n->->\n-->\n'
bad "only arrows"
completes "only arrows" no
expect_out '-1   => -1  \n-1   => 1  \n-1   => -1  \n'
prep in.txt 'A,B\n\n->\n->\n->\n'
bad "a dependency section of only arrows"
completes "a dependency section of only arrows" yes
expect_out '-1   => -1  \n-1   => -1  \n-1   => -1  \n'

finish
