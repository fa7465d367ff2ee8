#!/usr/bin/env python3
"""Times OpenCV's stylization filter on the benchmark photo scaled to 4032 x 3024.

Prints the median time of one call in milliseconds. Needs python3-opencv (benchmarks only).
"""
import pathlib
import statistics
import sys
import time

import cv2

WIDTH, HEIGHT = 4032, 3024
RUNS = 5


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parents[1] / "tests" / "data"
    photo = cv2.imread(str(data / "exif-orientation" / "Landscape_1.jpg"))
    if photo is None:
        sys.exit("cannot read the photo under %s" % data)
    photo = cv2.resize(photo, (WIDTH, HEIGHT), interpolation=cv2.INTER_CUBIC)
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        cv2.stylization(photo)
        times.append(time.perf_counter() - start)
    print("%.1f" % (statistics.median(times) * 1000))


if __name__ == "__main__":
    main()
