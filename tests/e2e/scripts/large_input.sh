# A generated input of 2,000 attributes, 200 subschemas and 5,000 dependencies: all of them are
# numbered and echoed, names past the header giving -1.
. "$(dirname "$0")/../lib.sh" "$1"

awk 'BEGIN {
  for (r = 0; r < 200; r++) {
    line = ""
    for (c = 1; c <= 10; c++) line = line (c > 1 ? "," : "") "a" (r * 10 + c)
    # a name seen before, so numbering stays by first occurrence
    print line ",a" (r + 1) > "in.txt"
  }
  print "" > "in.txt"
  for (k = 1; k <= 5000; k++) {
    l1 = (k * 7) % 2000 + 1; l2 = (k * 13) % 2000 + 1; r = (k * 3) % 2001 + 1
    print "a" l1 ",a" l2 "->a" r > "in.txt"
    print l1 "  " l2 "   => " (r <= 2000 ? r : -1) "  " > "want.bin"
  }
}'
run in.txt report.txt
expect_status 0
same out.bin want.bin "standard output"
[ "$(wc -l <out.bin)" = 5000 ] || fail "expected 5000 echo lines"
finish
