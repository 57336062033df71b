#!/usr/bin/env python3
"""Measures the universal reckoning's Moon phases against DE431.

For every phase of every STRIDE-th lunation of the years asked, reads our
instant in TT (build/bench/phase_instants) and asks swetest (the Swiss
Ephemeris, DE431-based data of swe-standard-data) for the apparent longitudes
of the Sun and the Moon there and a quarter of an hour later; the distance of
their difference from the phase's 0, 90, 180 or 270 degrees over its rate is
our error in seconds of time (positive: our instant is early).  Prints the
RMS and the worst case per range.  Slow (a swetest run per phase): not a ctest.

Usage: scripts/measure_moon_phases.py [BUILD_DIR] [STRIDE] [FIRST LAST]...
  default: build, every 7th lunation, ranges 1800 2200 and 1600 2400
"""
import math
import subprocess
import sys

build = sys.argv[1] if len(sys.argv) > 1 else "build"
stride = sys.argv[2] if len(sys.argv) > 2 else "7"
ranges = [tuple(map(int, sys.argv[i:i + 2])) for i in range(3, len(sys.argv), 2)] or [(1800, 2200), (1600, 2400)]
first = min(r[0] for r in ranges)
last = max(r[1] for r in ranges)
lines = subprocess.run([build + "/bench/phase_instants", str(first), str(last), stride], check=True,
                       capture_output=True, text=True).stdout.split("\n")
errors = []
for line in filter(None, lines):
    year, quarter, tt = line.split()
    out = subprocess.run(["swetest", "-j" + tt, "-p01", "-fl", "-head", "-n2", "-s0.01", "-eswe"],
                         check=True, capture_output=True, text=True).stdout.split()
    sun, moon, sun_later, moon_later = map(float, out[:4])
    elongation = math.remainder(moon - sun - 90 * int(quarter), 360)
    rate = math.remainder((moon_later - sun_later) - (moon - sun), 360) / 0.01
    errors.append((int(year), int(quarter), -elongation / rate * 86400))
for a, b in ranges:
    e = [x for x in errors if a <= x[0] <= b]
    worst = max(e, key=lambda x: abs(x[2]))
    print("%d-%d: %d phases, RMS %.3f s, worst %+.3f s (%d quarter %d)" %
          (a, b, len(e), math.sqrt(sum(x[2] ** 2 for x in e) / len(e)), worst[2], worst[0], worst[1]))
