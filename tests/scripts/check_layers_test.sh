#!/usr/bin/env bash
# Runs scripts/check-layers on a tiny platform tree: low <- high <- pair (two folders, one library).
# Usage: check_layers_test.sh <check-layers> <case>
set -euo pipefail
checker=$1
case_name=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

add() { # add <file> <line>...
    mkdir -p "$(dirname "$tree/$1")"
    printf '%s\n' "${@:2}" >>"$tree/$1"
}

add platform/low/CMakeLists.txt 'toonbooth_library(NAME platform_low DEPS Threads::Threads)'
add platform/low/Low.h '#pragma once'
add platform/high/CMakeLists.txt '# Above low.' 'toonbooth_library(NAME platform_high' '  DEPS platform_low PkgConfig::CAIRO)'
add platform/high/High.h '#pragma once' '#include "platform/low/Low.h"'
add platform/pair/CMakeLists.txt 'toonbooth_library(NAME platform_pair FOLDERS one two DEPS platform_high)'
add platform/pair/one/One.cpp '#include "platform/pair/two/Two.h"' '#include "platform/low/Low.h"' '#include <vector>'
add platform/pair/two/Two.h '#include "platform/high/High.h"'

expect_pass() {
    "$checker" "$tree" >/dev/null
}

# Fails, and the message names every given text.
expect_fault() {
    local output
    if output=$("$checker" "$tree" 2>&1); then
        echo "check-layers passed; expected a fault naming: $*" >&2
        return 1
    fi
    for text in "$@"; do
        [[ $output == *"$text"* ]] || {
            echo "check-layers did not name \"$text\":" >&2
            echo "$output" >&2
            return 1
        }
    done
}

case $case_name in
AcceptsIncludesAlongTheDeclaredDeps)
    expect_pass
    ;;
RejectsAnIncludeOfALibraryAbove)
    add platform/low/Low.cpp '#include "platform/low/Low.h"' '#include "platform/high/High.h"'
    expect_fault 'platform/low/Low.cpp:2' 'platform/high/High.h' 'platform_low does not depend on platform_high'
    ;;
RejectsAnIncludeOfTheApplication)
    add platform/high/High.cpp '#include "cartoon/EditScreen.h"'
    expect_fault 'platform/high/High.cpp:1' 'cartoon/EditScreen.h'
    ;;
RejectsDepsThatLoop)
    printf '%s\n' 'toonbooth_library(NAME platform_low DEPS platform_pair)' >"$tree/platform/low/CMakeLists.txt"
    expect_fault 'lead back to' 'platform/low/CMakeLists.txt'
    ;;
RejectsAFileOutsideEveryLibrary)
    add platform/pair/Stray.h '#pragma once'
    expect_fault 'platform/pair/Stray.h: its folder belongs to no library'
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
