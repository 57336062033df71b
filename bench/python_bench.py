"""What a call of wannianli costs from Python: to_lunar and describe over the
days of 2024 (the year computed before timing, as in library_bench), as the
median of several runs, beside the C++ library's own figures for the same
calls (library_bench's BM_ToLunar_Warm and BM_Describe_Warm) and, where it is
given a folder with lunar-javascript installed (scripts/bench_lunar_javascript.sh),
the same Gregorian-to-lunar conversion in lunar-javascript under Node.js.

Usage: PYTHONPATH=build/python python3 bench/python_bench.py
           [--cpp build/bench/library_bench] [--javascript FOLDER]
"""

import argparse
import datetime
import json
import pathlib
import statistics
import subprocess
import sys
import time

import wannianli

DAYS = [datetime.date(2024, 1, 1) + datetime.timedelta(days=n) for n in range(366)]
RUNS = 15


def per_call(call, rounds: int) -> float:
    # Median over RUNS runs of the nanoseconds per call, each run calling
    # over every day of 2024 `rounds` times.
    for day in DAYS:
        call(day)
    figures = []
    for _ in range(RUNS):
        start = time.perf_counter_ns()
        for _ in range(rounds):
            for day in DAYS:
                call(day)
        figures.append((time.perf_counter_ns() - start) / (rounds * len(DAYS)))
    return statistics.median(figures)


def cpp_figures(program: str) -> dict:
    run = subprocess.run([program, "--benchmark_filter=BM_(ToLunar|Describe)_Warm$", "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True)
    figures = {}
    for entry in json.loads(run.stdout)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            scale = {"ns": 1, "us": 1e3, "ms": 1e6}[entry["time_unit"]]
            figures[entry["run_name"]] = entry["real_time"] * scale
    return figures


# The same conversion in lunar-javascript: the lunar year, month and day of
# each day of 2024, timed as above, the median printed in nanoseconds.
JAVASCRIPT = """
const {Solar} = require('lunar-javascript');
const days = [];
for (let d = new Date(Date.UTC(2024, 0, 1)); d.getUTCFullYear() === 2024; d.setUTCDate(d.getUTCDate() + 1))
  days.push([d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()]);
const call = ([y, m, d]) => { const l = Solar.fromYmd(y, m, d).getLunar(); return [l.getYear(), l.getMonth(), l.getDay()]; };
for (const day of days) call(day);
const figures = [];
for (let run = 0; run < RUNS; ++run) {
  const start = process.hrtime.bigint();
  for (let r = 0; r < ROUNDS; ++r) for (const day of days) call(day);
  figures.push(Number(process.hrtime.bigint() - start) / (ROUNDS * days.length));
}
figures.sort((a, b) => a - b);
console.log(figures[(figures.length - 1) / 2]);
"""


def javascript_figure(folder: str) -> float:
    script = JAVASCRIPT.replace("RUNS", str(RUNS)).replace("ROUNDS", "20")
    run = subprocess.run(["node", "-e", script], cwd=folder, capture_output=True, text=True, check=True)
    return float(run.stdout)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpp", help="library_bench, for the C++ figures")
    parser.add_argument("--javascript", help="a folder where lunar-javascript is installed (node_modules)")
    options = parser.parse_args()

    rows = [("to_lunar", per_call(wannianli.to_lunar, 20), "BM_ToLunar_Warm"),
            ("describe", per_call(wannianli.describe, 2), "BM_Describe_Warm")]
    cpp = cpp_figures(options.cpp) if options.cpp else {}
    print(f"Per call, median of {RUNS} runs over the days of 2024 (ns):")
    for name, figure, cpp_name in rows:
        line = f"  wannianli.{name:<9} Python {figure:10.0f}"
        if cpp_name in cpp:
            line += f"   C++ {cpp[cpp_name]:8.0f}   Python/C++ {figure / cpp[cpp_name]:5.1f}"
        print(line)
    if options.javascript:
        figure = javascript_figure(options.javascript)
        ratio = figure / rows[0][1]
        print(f"  lunar-javascript Solar.fromYmd(...).getLunar() {figure:10.0f}"
              f"   lunar-javascript/wannianli.to_lunar {ratio:5.1f}")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
