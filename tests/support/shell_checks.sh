# What the shell tests share, sourced at their start: a scratch folder $work,
# removed on exit, and `fail MESSAGE`, which reports one failed check and
# counts it in $failures; a test ends with `exit $((failures > 0))`.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
