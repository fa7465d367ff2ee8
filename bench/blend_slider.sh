#!/bin/sh
# Medians of a blend slider step (wall and main-thread CPU) with their ratios to the two anchors
# of the same run: a copy of one 1080 x 1080 picture and a redraw of the unchanged screen.
# Usage: bench/blend_slider.sh [build dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}

"$here/support/medians" "$build/bin/bench_blend_slider" |
    awk '
    { name = $1; wall[name] = $2; cpu[name] = $3; order[n++] = name }
    END {
        copy = wall["CopyAnchor1080"]; redraw = wall["RedrawAnchor"]
        printf "%-28s %9s %9s %9s %9s\n", "median", "wall us", "cpu us", "x copy", "x redraw"
        for (i = 0; i < n; i++) {
            name = order[i]
            printf "%-28s %9.0f %9.0f %9.2f %9.2f\n", name, wall[name], cpu[name], wall[name] / copy, wall[name] / redraw
        }
    }'
