#!/usr/bin/env bash
# The ephemeris and ΔT tables built into the library are what the generating
# scripts make from the published files in data/ephemeris/: each script runs
# in a scratch copy of the tree and its output is compared with the table.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/astronomy" "$scratch/time" "$scratch/data"
cp -r "$root/scripts" "$scratch/"
cp -r "$root/data/ephemeris" "$scratch/data/"
for script in generate_vsop87 generate_elpmpp02 generate_delta_t generate_erfa_series; do
  python3 "$scratch/scripts/$script.py" > /dev/null
done
status=0
for table in astronomy/vsop87d_earth.inc astronomy/elpmpp02_moon.inc time/delta_t_observed.inc astronomy/erfa_series.inc; do
  if ! cmp -s "$scratch/$table" "$root/$table"; then
    echo "$table differs from what its script makes from data/ephemeris/"
    status=1
  fi
done
[ "$status" = 0 ] && echo "the built-in tables are what their scripts make"
exit "$status"
