# Windows names: nul.txt, aux.txt and com1.txt are plain files as input and as report; NUL takes a
# report as /dev/null does; another device is no report and no input; a name ending in "\" that
# names a folder is a directory; a long name takes a temporary file cut on a character; names
# piped to the prompts hold any characters. Each run is
# bounded in time by the runner, so a name read as a serial port fails instead of hanging.
. "$(dirname "$0")/../lib.sh" "$1"
if [ -z "${DPCHECK_WINE:-}" ]; then
  echo "skipped: Windows names are checked under Wine"
  exit 77
fi

prep in.txt 'A,B\n\nA->B\n'
want="A,B\n\nA->B\n\n$(verdict yes)\n"
for name in nul.txt aux.txt com1.txt; do
  cp in.txt "$name"
  rm -f report.txt
  run "$name" report.txt
  expect_status 0
  expect_out '1   => 2  \n'
  expect_report "$want"
  prep "$name" 'old report\n'
  run in.txt "$name"
  expect_status 0
  expect_report "$want" "$name"
done
expect_no_temporary .

# A name whose 200th UTF-16 unit is the first half of a pair: the temporary file's name, cut to 200
# units, is cut before the pair.
long=$(printf 'a%.0s' $(seq 199))$(printf '\360\237\230\200').txt
run in.txt "$long"
expect_status 0
expect_err ''
expect_report "$want" "$long"
expect_no_temporary .

run in.txt NUL
expect_status 0
expect_out '1   => 2  \n'
expect_err ''
for device in COM1 CON aux; do
  run in.txt "$device"
  expect_status 1
  expect_out ''
  expect_err "dpcheck: cannot write report file '$device': not a file\n"
  run "$device" report.txt
  expect_status 1
  expect_err "dpcheck: cannot read input file '$device': not a file\n"
done

mkdir sub
run 'sub\' report.txt
expect_status 1
expect_err "dpcheck: cannot read input file 'sub\\\\': Is a directory\n"
run in.txt 'sub\'
expect_status 1
expect_err "dpcheck: cannot write report file 'sub\\\\': Is a directory\n"

cp in.txt 'bemenet_áéő.txt'
cp in.txt '漢字.txt'
for name in 'bemenet_áéő.txt' '漢字.txt'; do
  rm -f report.txt
  printf '%s report.txt\n' "$name" >stdin.txt
  run
  expect_status 0
  expect_out 'Input neve:\nOutput neve:\n1   => 2  \n'
  expect_report "$want"
done
finish
