#!/usr/bin/env bash
# The Python benchmark side by side with lunar-javascript (from npm) doing the
# same Gregorian-to-lunar conversion, in one run.  lunar-javascript is
# installed into a scratch folder outside the repository (by default
# $XDG_CACHE_HOME/wannianli-bench, else ~/.cache/wannianli-bench) and only
# run, never part of the build, the tests or CI.
# Usage: scripts/bench_lunar_javascript.sh [BUILD]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
scratch="${XDG_CACHE_HOME:-$HOME/.cache}/wannianli-bench"
mkdir -p "$scratch"
[ -d "$scratch/node_modules/lunar-javascript" ] ||
  npm install --prefix "$scratch" --no-save --no-audit --no-fund lunar-javascript > /dev/null
PYTHONPATH="$build/python" /usr/bin/python3 bench/python_bench.py --cpp "$build/bench/library_bench" \
  --javascript "$scratch"
