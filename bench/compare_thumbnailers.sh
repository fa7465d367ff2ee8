#!/usr/bin/env bash
# Compares a cold 300 x 300 thumbnail of a 12 MP camera photo (bench_photo_library's
# BM_Thumbnail300Cold: nothing cached, scaled decode, thumbnail written in the background)
# with the desktop's tools making the same thumbnail of the same file in the same run:
#   vipsthumbnail      (Debian: libvips-tools)   required
#   convert -thumbnail (Debian: imagemagick)     used when installed
# Each tool runs as the whole process a file manager's thumbnailer would start. Medians of
# $RUNS runs (default 15).
#
# Usage: bench/compare_thumbnailers.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-15}
command -v vipsthumbnail >/dev/null || { echo "needs vipsthumbnail: apt-get install libvips-tools" >&2; exit 1; }

# The benchmark makes the photo library on its first run and says so in its figures.
results=$("$build/bin/bench_photo_library" --benchmark_filter='Anchor|Thumbnail300Cold' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
median_ms() { echo "$results" | awk -v name="$1_median" '$1 == name { print $2 }'; }
ours=$(median_ms BM_Thumbnail300Cold)
anchor=$(median_ms BM_Anchor_TurboJpegEighthDecode)
photo="${TMPDIR:-/tmp}/toonbooth-bench-library/roll0/IMG_0.jpg"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median_of_runs() { # command... ; prints the median wall time in ms
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    echo $(( ($(date +%s%N) - start) / 1000 ))
  done | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

vips=$(median_of_runs vipsthumbnail "$photo" --size 300x300 -o "$out/vips.png")
printf 'TurboJPEG 1/8 decode (anchor)     %8.1f ms\n' "$anchor"
printf 'Toonbooth cold 300 x 300          %8.1f ms  (%.2fx anchor)\n' "$ours" "$(ratio "$ours" "$anchor")"
printf 'vipsthumbnail --size 300x300      %8.1f ms  (Toonbooth is %.2fx faster)\n' "$vips" "$(ratio "$vips" "$ours")"
if convert -version 2>/dev/null | grep -q '^Version: ImageMagick'; then
  magick=$(median_of_runs convert "$photo" -thumbnail 300x300 "$out/magick.png")
  printf 'convert -thumbnail 300x300        %8.1f ms  (Toonbooth is %.2fx faster)\n' "$magick" "$(ratio "$magick" "$ours")"
else
  echo "convert -thumbnail: ImageMagick not installed (apt-get install imagemagick), skipped"
fi
