#pragma once

#include <string>

// Photo libraries for the benchmarks: camera-sized photos (4032 x 3024, grain and detail, about
// 3 MB each at quality 92, as a phone writes them), named roll<n>/IMG_<i>.jpg, photo i taken a
// little before photo i - 1 (EXIF DateTimeOriginal).
namespace bench_library {

inline constexpr int kFullLibrary = 2000;

// The folder of a library of `photos` photos, made on first use and reused by later runs:
// $TMPDIR/toonbooth-bench-library for 2,000 photos (about 6.5 GB), a sibling named with the
// count for others. Delete them when done.
std::string library(int photos = kFullLibrary);

} // namespace bench_library
