#!/usr/bin/env python3
"""Builds the table of observed ΔT = TT − UT1 that universal time uses.

Sources, kept in data/ephemeris/ with their citations (data/ephemeris/README):
  delta_t_s15_2020.txt  the cubic spline of ΔT by F. R. Stephenson, L. V.
                        Morrison and C. Y. Hohenkerk (2016), Proc. R. Soc. A
                        472: 20160404, with the 2020 addendum (Morrison et al.
                        2021, Proc. R. Soc. A 477: 20200776), "Table
                        S15.2020": per segment its years and a0 .. a3.
  historic_deltat.data  the U.S. Naval Observatory's half-yearly values of
                        TDT − UT1 (decimal year, ΔT, ...); used from 1955.0,
                        where atomic time begins to fix them, to the first
                        IERS month.
  delta_t_iers.txt      ΔT = 32.184 + (TAI − UTC) − (UT1 − UTC) on the first
                        day of each month from the IERS EOP C04 series.

Writes time/delta_t_observed.inc: the spline's segments up to 1955.0, then
the observed values (the Naval Observatory's half years, then the IERS months;
interpolated linearly between them), then the constants of the extrapolation
that continues the last observed value by the integrated length-of-day curve
of Morrison et al. (2021): lod = 1.72 t − 3.5 sin(2π (t + 0.75) / 14) ms,
t = (year − 1825) / 100, whose integral is 31.4115 t² + 284.8435805 cos(2π
(t + 0.75) / 14) s.

The spline, a smoothed fit, runs up to 0.7 s below the observed values around
1955; its last segment, cut at 1955.0, takes up the difference with a smooth
step d (3t² − 2t³), which leaves its value and slope at the start unchanged
and meets the first observed value at the end.

Usage: scripts/generate_delta_t.py
       scripts/generate_delta_t.py import DELTAT_PY IERS_CSV
  (import: rewrite the two source extracts from a copy of the published spline
  table as a Python module and of the daily C04 values as CSV with the columns
  year,month,day,MJD,UT1_UTC,sigma,DeltaT)
"""
import ast
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data" / "ephemeris"
SPLINE = DATA / "delta_t_s15_2020.txt"
IERS = DATA / "delta_t_iers.txt"
USNO = DATA / "historic_deltat.data"
FIRST_OBSERVED_YEAR = 1955.0
OUT = ROOT / "time" / "delta_t_observed.inc"


def import_sources(module_path, csv_path):
    text = pathlib.Path(module_path).read_text()
    arrays = {}
    for name in ("y0", "y1", "a0", "a1", "a2", "a3"):
        m = re.search(r"\b%s = \[(.*?)\]" % name, text, re.S)
        arrays[name] = ast.literal_eval("[" + m.group(1) + "]")
    rows = list(zip(*(arrays[n] for n in ("y0", "y1", "a0", "a1", "a2", "a3"))))
    with SPLINE.open("w") as f:
        f.write("# Table S15.2020: Delta T = a0 + a1 t + a2 t^2 + a3 t^3 (s), t = (year - from) / (to - from)\n")
        f.write("# from to a0 a1 a2 a3\n")
        for r in rows:
            f.write(" ".join(str(v) for v in r) + "\n")
    with IERS.open("w") as f:
        f.write("# IERS EOP C04: Delta T = TT - UT1 (s) on the first day of each month, 0h UTC\n")
        f.write("# year month MJD DeltaT\n")
        for line in pathlib.Path(csv_path).read_text().splitlines()[1:]:
            year, month, day, mjd, _, _, dt = line.split(",")
            if day == "1":
                f.write("%s %s %s %.4f\n" % (year, month, mjd, float(dt)))


def rows(path):
    for line in path.read_text().splitlines():
        if line and not line.startswith("#"):
            yield line.split()


def integrated_lod(year):
    t = (year - 1825) / 100
    return 31.4115 * t * t + 284.8435805251424 * math.cos(2 * math.pi * (t + 0.75) / 14)


def usno_half_years(first_iers):
    """The Naval Observatory's values from FIRST_OBSERVED_YEAR to the first IERS month."""
    out = []
    for line in USNO.read_text().splitlines():
        fields = line.split()
        try:
            year, dt = float(fields[0]), float(fields[1])
        except (IndexError, ValueError):
            continue  # the heading
        if FIRST_OBSERVED_YEAR <= year < first_iers:
            out.append((year, dt))
    return out


def spline_to(year):
    """The spline's segments up to year, the last cut there and stepped to meet the observed value."""
    segments = []
    for r in rows(SPLINE):
        y0, y1, a0, a1, a2, a3 = (float(v) for v in r)
        if y1 <= 1400 or y0 >= year:
            continue
        if y1 > year:
            # The same cubic over [y0, year]: t = k t' with k = (year − y0) / (y1 − y0).
            k = (year - y0) / (y1 - y0)
            y1, a1, a2, a3 = year, a1 * k, a2 * k * k, a3 * k * k * k
        segments.append([y0, y1, a0, a1, a2, a3])
    return segments


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "import":
        import_sources(sys.argv[2], sys.argv[3])
    # The IERS months, as decimal years (Julian Day of 0h UTC; 1 year = 365.25 days).
    months = [(2000 + (int(mjd) + 2400000.5 - 2451545) / 365.25, float(dt)) for _, _, mjd, dt in rows(IERS)]
    observed = usno_half_years(months[0][0]) + months
    first = observed[0][0]
    segments = spline_to(first)
    last = segments[-1]
    step = observed[0][1] - sum(last[2:])
    last[4] += 3 * step
    last[5] -= 2 * step
    segments = [tuple(s) for s in segments]
    last_year, last_value = months[-1]
    offset = last_value - integrated_lod(last_year)
    out = ["// Generated by scripts/generate_delta_t.py from data/ephemeris/: do not edit.",
           "// The spline segments of Stephenson, Morrison & Hohenkerk (2016, 2020",
           "// addendum): from, to, a0 .. a3.",
           "constexpr ObservedSplineSegment kObservedSpline[] = {"]
    out += ["    {%r, %r, %r, %r, %r, %r}," % s for s in segments]
    out += ["};", "",
            "// The observed values: the Naval Observatory's half years from 1955.0,",
            "// then the IERS values on the first of each month; the decimal year of",
            "// the first, then ΔT in seconds one by one, then their decimal years.",
            "constexpr double kFirstObservedYear = %r;" % first,
            "constexpr double kObservedValues[] = {"]
    out += ["    " + ", ".join(repr(v) for _, v in observed[i:i + 6]) + "," for i in range(0, len(observed), 6)]
    out += ["};",
            "constexpr double kObservedYears[] = {"]
    out += ["    " + ", ".join(repr(y) for y, _ in observed[i:i + 6]) + "," for i in range(0, len(observed), 6)]
    out += ["};", "",
            "// The extrapolation after the last IERS month: the integrated length of",
            "// day plus this constant, which meets the last observed value.",
            "constexpr double kLastObservedYear = %r;" % last_year,
            "constexpr double kExtrapolationOffset = %r;" % offset, ""]
    OUT.write_text("\n".join(out))


if __name__ == "__main__":
    main()
