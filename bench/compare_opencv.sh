#!/bin/sh
# Prints the time of a whole cartoon request on a 4032 x 3024 photo, OpenCV's stylization on the
# same photo, and their ratio. Usage: bench/compare_opencv.sh [build dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
python=${PYTHON:-/usr/bin/python3}

ours=$("$build/bin/bench_cartoon" --benchmark_filter=BM_Process --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/BM_Process.*_median/ { print $3 }')
theirs=$("$python" "$here/opencv_stylization.py" "$here/../tests/data")
echo "cartoon process: $ours ms"
echo "cv2.stylization: $theirs ms"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ours / stylization: %.3f\n", a / b }'
