#!/usr/bin/env bash
# Every file the program writes (--screenshot, --report, --export and the
# saved game) against hostile targets: each row prepares a folder, runs the
# program, and checks the exit code, the one line on standard error, and that
# every file and node that was there before is what it was, but for a target
# that a successful write replaced.
#   hostile_outputs.sh VANTO14 [full-disk]
# The full-disk rows mount a small tmpfs and exit 77 (skipped) where that is
# not permitted; the read-only rows run as nobody and are skipped where the
# test cannot switch users.
set -uo pipefail
bin="$(realpath "$1")"
group="${2:-main}"
work="$(mktemp -d /tmp/vanto14-hostile-XXXXXX)"
chmod 755 "$work"
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted"
  chmod -R u+rwx "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=1
}

printf 'Esc\n' >"$work/title-esc.keys"
printf 'Space c a t Esc y Right\n' >"$work/save.keys"
chmod 644 "$work"/*.keys
mkdir -m 777 "$work/out"

# A listing of a folder's entries, node for node and byte for byte.
manifest() {
  (cd "$1" && find . -mindepth 1 -print0 | sort -z | while IFS= read -r -d '' entry; do
    sum=""
    [ -f "$entry" ] && [ ! -L "$entry" ] && sum="$(md5sum <"$entry" | cut -c1-32)"
    echo "$(stat -c '%n|%F|%t:%T|%i|%a|%u:%g|%s|%N' "$entry")|$sum"
  done) | sed "s|^\./||"
}

# Runs one output into folder $dir with target name $target, as $runAs,
# with a link to $plant at the old temporary name when that is set.
runAs="" plant=""
run() {
  local kind="$1" cmd=()
  case "$kind" in
    screenshot) cmd=("$bin" --headless --keys "$work/title-esc.keys" --screenshot "$target") ;;
    report) cmd=("$bin" --headless --keys "$work/title-esc.keys" --report "$target") ;;
    export) cmd=("$bin" --export "$target") ;;
    save) cmd=("$bin" --headless --keys "$work/save.keys" --report "$work/out/ended.json") ;;
  esac
  rm -f "$work/out/ended.json"
  if [ -n "$runAs" ]; then cmd=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${cmd[@]}"); fi
  if [ -n "$plant" ]; then
    # The program gets the subshell's process id, so the link sits at its name.
    (cd "$dir" && ln -s "$plant" "$target.tmp-$BASHPID" && exec "${cmd[@]}" >/dev/null 2>"$work/err.txt")
  else
    (cd "$dir" && timeout 20 "${cmd[@]}" >/dev/null 2>"$work/err.txt")
  fi
}

# The bytes each output writes, from a run in an empty folder.
mkdir -p "$work/reference"
for kind in screenshot report export save; do
  dir="$work/reference/$kind" target="out.puz"
  mkdir -p "$dir"
  run "$kind" || fail "reference $kind did not run"
  [ "$kind" = save ] && target=vanto14.sav
  cp "$dir/$target" "$work/reference/$kind.bytes"
done

targetOf() { [ "$1" = save ] && echo vanto14.sav || echo out.puz; }

# check KIND ROW OUTCOME [REASON]: OUTCOME "written" (exit 0, the target
# holds the new bytes) or "refused" (exit 1, the documented line, the old
# state kept; a refused save still ends the run, through the closing notice).
# $replaced names the file a successful write replaces, relative to
# $work/case; entries named by $ignore are left out of the comparison.
check() {
  local kind="$1" row="$2" outcome="$3" reason="${4:-}"
  local code=0
  run "$kind" || code=$?
  local after
  after="$(manifest "$work/case" | grep -v -F "$ignore")"
  local said
  said="$(cat "$work/err.txt")"
  if [ "$outcome" = written ]; then
    [ "$code" -eq 0 ] || fail "$kind/$row: exit $code ($said)"
    [ -z "$said" ] || fail "$kind/$row: said: $said"
    cmp -s "$work/case/$replaced" "$work/reference/$kind.bytes" || fail "$kind/$row: $replaced does not hold the new bytes"
    diff <(grep -v "^$replaced|" <<<"$before") <(grep -v "^$replaced|" <<<"$after") >/dev/null ||
      fail "$kind/$row: other files changed: $(diff <(echo "$before") <(echo "$after"))"
  else
    local line
    if [ "$kind" = save ]; then
      line="vanto14: the game was not saved to vanto14.sav ($reason); the earlier saved game is kept"
      [ "$code" -eq 1 ] || fail "$kind/$row: exit $code, not 1"
      grep -q '"ended": "program-end"' "$work/out/ended.json" 2>/dev/null || fail "$kind/$row: the run did not end"
    else
      line="vanto14: cannot write $target: $reason"
      [ "$code" -eq 1 ] || fail "$kind/$row: exit $code, not 1"
    fi
    [ "$said" = "$line" ] || fail "$kind/$row: said '$said', not '$line'"
    [ "$before" = "$after" ] || fail "$kind/$row: the folder changed: $(diff <(echo "$before") <(echo "$after"))"
  fi
}

# Each row: a fresh $work/case with the target's folder $dir in it.
fresh() {
  chmod -R u+rwx "$work/case" 2>/dev/null
  rm -rf "$work/case"
  mkdir -p "$work/case/folder"
  chmod 755 "$work/case" "$work/case/folder"
  dir="$work/case/folder" replaced="folder/$target" ignore="|no entry is left out|"
  printf 'the old file\n' >"$work/case/victim.txt"
}
# Old content: for the saved game an empty grid, which asks no question at the start.
writeOld() {
  if [ "$kind" = save ]; then
    { head -c 125 /dev/zero | tr '\0' '\377'; printf '\r\n 1 \r\n'; } >"$1"
  else
    printf 'the old file\n' >"$1"
  fi
}
begin() {
  before="$(manifest "$work/case")"
}

if [ "$group" = full-disk ]; then
  mkdir -p "$work/disk"
  mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>/dev/null || {
    echo "skipped: cannot mount a tmpfs here"
    exit 77
  }
  mounted="$work/disk"
  for kind in screenshot report export save; do
    target="$(targetOf "$kind")"
    umount "$work/disk" && mount -t tmpfs -o size=64k tmpfs "$work/disk"
    fresh
    dir="$work/disk"
    writeOld "$dir/$target"
    dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
    before="$(manifest "$work/case"; manifest "$dir")"
    code=0
    run "$kind" || code=$?
    after="$(manifest "$work/case"; manifest "$dir")"
    said="$(cat "$work/err.txt")"
    reason="cannot write: No space left on device"
    if [ "$kind" = save ]; then
      expected="vanto14: the game was not saved to vanto14.sav ($reason); the earlier saved game is kept"
      [ "$code" -eq 1 ] || fail "$kind/full: exit $code, not 1"
    else
      expected="vanto14: cannot write $target: $reason"
      [ "$code" -eq 1 ] || fail "$kind/full: exit $code, not 1"
    fi
    [ "$said" = "$expected" ] || fail "$kind/full: said '$said'"
    [ "$before" = "$after" ] || fail "$kind/full: the disk changed: $(diff <(echo "$before") <(echo "$after"))"
  done
  [ "$failures" -eq 0 ] && echo "hostile outputs on a full disk: all kept"
  exit "$failures"
fi

for kind in screenshot report export save; do
  target="$(targetOf "$kind")"

  # A device node (a copy of /dev/null, which would swallow any write).
  fresh
  if mknod "$dir/$target" c 1 3 2>/dev/null; then
    begin
    check "$kind" device refused "it is a device, not a regular file"
  else
    echo "skipped $kind/device: mknod is not permitted"
  fi

  fresh
  mkfifo "$dir/$target"
  begin
  check "$kind" fifo refused "it is a FIFO, not a regular file"

  fresh
  mkdir "$dir/$target"
  printf 'inside\n' >"$dir/$target/kept.txt"
  begin
  check "$kind" folder refused "it is a folder, not a regular file"

  # A link at the temporary name the program once used (name.tmp-PID).
  fresh
  writeOld "$dir/$target"
  begin
  plant=../victim.txt ignore=".tmp-"
  check "$kind" planted-link written
  plant=""
  [ "$(find "$dir" -name "$target.tmp-*" -lname ../victim.txt | wc -l)" -eq 1 ] || fail "$kind/planted-link: the link is gone"

  # A symbolic link as the target: the link stays, the file it names is replaced.
  fresh
  mkdir "$work/case/elsewhere"
  writeOld "$work/case/elsewhere/real"
  chmod 600 "$work/case/elsewhere/real"
  ln -s ../elsewhere/real "$dir/$target"
  begin
  replaced="elsewhere/real"
  check "$kind" symlinked written
  [ "$(stat -c %a "$work/case/elsewhere/real")" = 600 ] || fail "$kind/symlinked: the permission bits changed"

  if [ "$kind" != save ]; then
    fresh
    target="$(printf 'n%.0s' {1..250}).puz"
    writeOld "$dir/$target"
    begin
    replaced="folder/$target"
    check "$kind" long-name written
    target="$(targetOf "$kind")"
  fi

  # A folder the user cannot write to, without and with a target the user may
  # write. Its saved game's lock file is there already: where none can be
  # made no game starts (edge_cases.sh).
  if [ "$(id -u)" -eq 0 ] && setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$bin" 2>/dev/null; then
    runAs=nobody
    fresh
    : >"$dir/.vanto14.sav.lock"
    chmod 555 "$dir"
    begin
    check "$kind" read-only-folder refused "cannot create a temporary file: Permission denied"

    fresh
    writeOld "$dir/$target"
    chown nobody:nogroup "$dir/$target"
    : >"$dir/.vanto14.sav.lock"
    chmod 555 "$dir"
    begin
    if [ "$kind" = save ]; then
      check "$kind" read-only-folder-writable-target written
    else
      check "$kind" read-only-folder-writable-target refused "cannot create a temporary file: Permission denied"
    fi
    runAs=""
  else
    echo "skipped $kind/read-only-folder: cannot run the program as nobody"
  fi
done

[ "$failures" -eq 0 ] && echo "hostile outputs: every row as documented"
exit "$failures"
