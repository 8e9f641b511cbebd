#!/bin/bash
# A build configured with -DBUILD_TESTING=OFF (as scripts/play.sh and the
# package make it) looks for no test tool and has no test or benchmark target.
#
#   check_player_build.sh BUILD-DIR
set -u
build=$1
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"

cache=$build/CMakeCache.txt
[ -f "$cache" ] || { echo "FAIL no CMake cache in $build"; exit 1; }
grep -qx 'BUILD_TESTING:BOOL=OFF' "$cache" || fail "$build is not configured with BUILD_TESTING=OFF"
# What the tests look for leaves a trace in the cache once looked for.
looked_for=$(grep -E '^(GTest_DIR|GMock_DIR|benchmark_DIR|VANTO14_(NODE|XVFB|XDOTOOL|XWD|CONVERT|DESKTOP_VALIDATE|APPSTREAMCLI))[:=]' "$cache")
[ -z "$looked_for" ] || fail "the configure looked for test tools: $(tr '\n' ' ' <<<"$looked_for")"

targets=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. //p' | cut -d' ' -f1)
test_targets=$(grep -E '(_tests|bench|fixture|fuzz|xclose|killed|slow-write)' <<<"$targets")
[ -z "$test_targets" ] || fail "test or benchmark targets: $(tr '\n' ' ' <<<"$test_targets")"
[ -x "$build/hosts/vanto14" ] || fail "no program built in $build/hosts"

[ "$failures" -eq 0 ] && echo "ok   $build: no test tool looked for, targets: $(grep -E '^vanto' <<<"$targets" | sort | tr '\n' ' ')"
exit $((failures > 0))
