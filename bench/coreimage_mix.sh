#!/bin/sh
# Medians of the blend render and of the mix alone, with their ratios to the anchors measured in the
# same run: a copy of one picture, and OpenCV's addWeighted when the benchmark was built with it
# (install libopencv-core-dev and configure again). Usage: bench/coreimage_mix.sh [build dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}

"$here/support/medians" "$build/bin/bench_coreimage_mix" |
    awk '
    {
        name = $1; t[name] = $2; order[n++] = name
        printf "%-36s %8.0f us (wall)\n", name, $2
    }
    END {
        copy = t["CopyAnchor1080"]; cv = t["OpenCVAddWeighted1080"]
        for (i = 0; i < n; i++) {
            name = order[i]
            if (name ~ /Anchor|OpenCV/) continue
            printf "%-36s %6.2f x copy", name, t[name] / copy
            if (cv) printf "   %6.2f x addWeighted", t[name] / cv
            printf "\n"
        }
        if (!cv) print "(no OpenCV in this build: addWeighted not measured)"
    }'
