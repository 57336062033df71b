// Side-by-side timing with the nearest peer, in one session so that the noise
// of a shared machine falls on both: the lunar-javascript package builds the
// lunar years 1700 to 2200 through its documented LunarYear.fromYear(y), each
// year once per pass, and our calendar_bench builds the same years
// (BM_LunarYearOf_1700to2200).  Prints both medians per year and the ratio.
// Both sides count processor time rather than wall time, which on a shared
// machine also holds the time spent waiting for a core.
//
//   cd bench/peer && npm install && node peer.js [path to calendar_bench]
// The package is used as a black box: only its documented entry point is
// called, and only the time is taken.
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');

const FIRST = 1700;
const LAST = 2200;
const PASSES = 5;

// One pass in a fresh process, so that no year is held over from an earlier
// pass; a warm-up on other years lets the JIT compile first.
function peerPass() {
  const script = `
    const { LunarYear } = require('lunar-javascript');
    for (let y = 1500; y < 1600; ++y) LunarYear.fromYear(y);
    const start = process.cpuUsage();
    const years = [];
    for (let y = ${FIRST}; y <= ${LAST}; ++y) years.push(LunarYear.fromYear(y));
    const used = process.cpuUsage(start);
    const ns = (used.user + used.system) * 1e3;
    process.stdout.write(JSON.stringify({ ns, years: years.length }));
  `;
  const out = execFileSync(process.execPath, ['-e', script], { cwd: __dirname, encoding: 'utf8' });
  return JSON.parse(out).ns / (LAST - FIRST + 1);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function oursPerYear(bench) {
  const out = execFileSync(
    bench,
    ['--benchmark_filter=BM_LunarYearOf_1700to2200', `--benchmark_repetitions=${PASSES}`,
     '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
    { encoding: 'utf8' });
  const run = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === 'median');
  const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[run.time_unit];
  return (run.cpu_time * scale) / (LAST - FIRST + 1);
}

const bench = process.argv[2] || path.join(__dirname, '..', '..', 'build', 'bench', 'calendar_bench');
const peer = [];
for (let i = 0; i < PASSES; ++i) peer.push(peerPass());
const peerNs = median(peer);
const oursNs = oursPerYear(bench);
console.log(`lunar years ${FIRST}-${LAST}, median of ${PASSES} passes, per year:`);
console.log(`  lunar-javascript LunarYear.fromYear: ${(peerNs / 1e3).toFixed(1)} us`);
console.log(`  wannianli LunarYearOf:               ${(oursNs / 1e3).toFixed(1)} us`);
console.log(`  ratio (peer / ours):                 ${(peerNs / oursNs).toFixed(2)}`);
