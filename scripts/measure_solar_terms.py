#!/usr/bin/env python3
"""Measures the universal reckoning's solar-term instants against DE431.

For every term of the years asked, reads our instant in TT (build/bench/
term_instants) and asks swetest (the Swiss Ephemeris, DE431-based data of
swe-standard-data) for the Sun's apparent longitude there and a quarter of an
hour later; the distance from the term's longitude over the Sun's rate is our
error in seconds of time (positive: our instant is early).  Prints the RMS
and the worst case per range.  Slow (a swetest run per term): not a ctest.

Usage: scripts/measure_solar_terms.py [BUILD_DIR] [FIRST LAST]...
  default: build, ranges 1800 2200 and 1600 2400
"""
import math
import subprocess
import sys

build = sys.argv[1] if len(sys.argv) > 1 else "build"
ranges = [tuple(map(int, sys.argv[i:i + 2])) for i in range(2, len(sys.argv), 2)] or [(1800, 2200), (1600, 2400)]
first = min(r[0] for r in ranges)
last = max(r[1] for r in ranges)
lines = subprocess.run([build + "/bench/term_instants", str(first), str(last)], check=True,
                       capture_output=True, text=True).stdout.split("\n")
errors = {}
for line in filter(None, lines):
    year, i, tt = line.split()
    out = subprocess.run(["swetest", "-j" + tt, "-p0", "-fl", "-head", "-n2", "-s0.01", "-eswe"],
                         check=True, capture_output=True, text=True).stdout.split()
    now, later = float(out[0]), float(out[1])
    target = (15 * (int(i) + 1) + 270) % 360
    rate = math.remainder(later - now, 360) / 0.01
    errors[(int(year), int(i))] = -math.remainder(now - target, 360) / rate * 86400
for a, b in ranges:
    e = [v for (y, _), v in errors.items() if a <= y <= b]
    worst = max(errors.items(), key=lambda kv: abs(kv[1]) if a <= kv[0][0] <= b else -1)
    print("%d-%d: %d terms, RMS %.3f s, worst %+.3f s (%d term %d)" %
          (a, b, len(e), math.sqrt(sum(v * v for v in e) / len(e)), worst[1], worst[0][0], worst[0][1]))
