#!/usr/bin/env python3
"""Builds the Moon's geocentric longitude and latitude of ELP/MPP02.

Source: data/ephemeris/elpmpp02/, J. Chapront and G. Francou, "The lunar
theory ELP revisited. Introduction of new planetary perturbations", Astron.
Astrophys. 404, 735 (2003): the main problem (elp_main.*) and the Poisson
series of the perturbations (elp_pert.*T0 .. T3), amplitudes in radians,
with the constants of the fit to DE405/DE406.

Writes astronomy/elpmpp02_moon.inc: the polynomials of the 13 arguments
(radians, in Julian centuries T of TDB from J2000.0), and the terms of the
longitude V and latitude U, each an amplitude, a phase and 13 multipliers,
grouped by the power of T that multiplies them.

The longitude leaves out the smallest terms (by |A| |T|^n at |T| = 4, the
ends of 1600-2400) as long as what they add up to, computed at SAMPLES
instants spread over 1600-2400, stays under LONGITUDE_BUDGET at every one of
them; the Sun and the Moon draw apart by 0.51" a second, so the script prints
that worst case in seconds of a phase's instant.  The latitude
changes the longitude of date only through the small tilt between the
theory's ecliptic of date and that of IAU 2006 (well under 1e-5 rad), so a
dropped latitude of LATITUDE_BUDGET moves a phase by far under a millisecond.

Usage: scripts/generate_elpmpp02.py
"""
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "data" / "ephemeris" / "elpmpp02"
OUT = ROOT / "astronomy" / "elpmpp02_moon.inc"
ARCSEC = math.pi / 180 / 3600
LONGITUDE_BUDGET = 0.03 * ARCSEC
SAMPLES = 400
LATITUDE_BUDGET = 2.0 * ARCSEC
T_MAX = 4.0
ELONGATION_PER_SECOND = 0.508 * ARCSEC  # 12.19 degrees a day

# The corrections of the fit to DE405/DE406, arcseconds and Julian centuries.
Dw1 = [-0.07008, -0.35106, -0.03743, -0.00018865, -0.00001024]
Dw2 = [0.20794, 0.08017, 0.00470602, -0.00025213]
Dw3 = [-0.07215, -0.04317, -0.00261070, -0.00010712]
Dgam, De, Deart0, Deart1, Dperi, Dep = 0.00085, -0.00006, -0.00033, 0.00732, -0.00749, 0.00224

B2 = [0.311079095, -0.004482398, -0.001102485, 0.001056062, 0.000050928]
B3 = [-0.103837907, 0.000668287, -0.001298072, -0.000178028, -0.000037342]
m = 0.074801329
alpha = 0.002571881
W1_1 = 1732559343.73604 + Dw1[1]
W2_1 = 14643420.3171 + Dw2[1]
W3_1 = -6967919.5383 + Dw3[1]
dnu = 0.55604 + Dw1[1]
dgam = -0.08066 + Dgam
dE = 0.01789 + De
dep = -0.12879 + Dep
dnp = -0.0642 + Deart1


def node_correction(W_1, B):
    k = B[0] + 2 * alpha / (3 * m) * B[4]
    return (W_1 / W1_1 - m * k) * Dw1[1] + k * Deart1 + W1_1 * (B[1] * Dgam + B[2] * De + B[3] * Dep) * ARCSEC


dW2 = node_correction(W2_1, B2)
dW3 = node_correction(W3_1, B3)
fB = [
    (dnp - m * dnu) / W1_1,
    dgam * ARCSEC,
    dE * ARCSEC,
    dep * ARCSEC,
    2 * alpha / (3 * m * W1_1) * (dnp - m * dnu),
]


def dms(d, mi, s):
    return (d * 3600 + mi * 60 + s)


# Arguments as polynomials in T, arcseconds.
W1 = [dms(218, 18, 59.95571) + Dw1[0], W1_1, -6.8084 + Dw1[2], 0.006604 + Dw1[3], -0.00003169 + Dw1[4]]
W2 = [dms(83, 21, 11.67475) + Dw2[0], W2_1 + dW2, -38.2631 + Dw2[2], -0.045047 + Dw2[3], 0.00021301]
W3 = [dms(125, 2, 40.39816) + Dw3[0], W3_1 + dW3, 6.359 + Dw3[2], 0.007625 + Dw3[3], -0.00003586]
Ea = [dms(100, 27, 59.13885) + Deart0, 129597742.293 + Deart1, -0.0202, 9e-6, 1.5e-7]
Pi = [dms(102, 56, 14.45766) + Dperi, 1161.24342, 0.529265, -1.1814e-4, 1.1379e-5]


def minus(a, b):
    return [x - y for x, y in zip(a, b)]


ARGUMENTS = [
    ("D", [W1[0] - Ea[0] + 180 * 3600] + minus(W1, Ea)[1:]),
    ("F", minus(W1, W3)),
    ("l", minus(W1, W2)),
    ("l'", minus(Ea, Pi)),
    ("Me", [dms(252, 15, 3.216919), 538101628.66888, 0, 0, 0]),
    ("Ve", [dms(181, 58, 44.758419), 210664136.45777, 0, 0, 0]),
    ("EM", [dms(100, 27, 59.13885), 129597742.293, 0, 0, 0]),
    ("Ma", [dms(355, 26, 3.642778), 68905077.65936, 0, 0, 0]),
    ("Ju", [dms(34, 21, 5.379392), 10925660.57335, 0, 0, 0]),
    ("Sa", [dms(50, 4, 38.902495), 4399609.33632, 0, 0, 0]),
    ("Ur", [dms(314, 3, 4.354234), 1542482.57845, 0, 0, 0]),
    ("Ne", [dms(304, 20, 56.808371), 786547.897, 0, 0, 0]),
    ("zeta", [W1[0], W1[1] + 5028.79695] + W1[2:]),
]


def read(name):
    lines = (SOURCE / name).read_text().split("\n")
    count = int(lines[0])
    return [line.split() for line in lines[1 : 1 + count]]


def main_terms(name):
    terms = []
    for f in read(name):
        i = [int(x) for x in f[:4]] + [0] * 9
        A = float(f[4]) + sum(fB[j] * float(f[5 + j]) for j in range(5))
        # A sine series: a negative amplitude keeps its sign, phase 0.
        terms.append((A, 0.0, i))
    return terms


def pert_terms(name):
    return [(float(f[13]), float(f[14]), [int(x) for x in f[:13]]) for f in read(name)]


def term_value(term, n, arguments, t):
    A, phase, i = term
    for k, multiplier in enumerate(i):
        if multiplier:
            phase += multiplier * arguments[k]
    return A * math.sin(phase) * t**n


def sample_arguments():
    """The arguments at SAMPLES instants evenly spread over 1600-2400."""
    samples = []
    for j in range(SAMPLES):
        t = -T_MAX + 2 * T_MAX * (j + 0.5) / SAMPLES
        args = [sum(c * t**p for p, c in enumerate(poly)) * ARCSEC for _, poly in ARGUMENTS]
        samples.append((t, args))
    return samples


def truncate(series, budget, samples=None):
    """series: a list over powers n of term lists.  Leaves out the smallest
    terms by |A| T_MAX^n while their sum stays under budget: at every sample
    when samples are given, else summed at their peaks."""
    weighted = [(abs(t[0]) * T_MAX**n, n, t) for n, terms in enumerate(series) for t in terms]
    weighted.sort(key=lambda w: w[0])
    dropped = 0.0
    sums = [0.0] * len(samples or [])
    cut = 0
    while cut < len(weighted):
        w, n, term = weighted[cut]
        if samples:
            trial = [s + term_value(term, n, args, t) for s, (t, args) in zip(sums, samples)]
            worst = max(abs(x) for x in trial)
            if worst > budget:
                break
            sums, dropped = trial, worst
        else:
            if dropped + w > budget:
                break
            dropped += w
        cut += 1
    kept = [[] for _ in series]
    for w, n, t in weighted[cut:]:
        kept[n].append(t)
    for terms in kept:
        terms.sort(key=lambda t: -abs(t[0]))
    return kept, dropped, len(weighted)


def emit(out, name, kept):
    for n, terms in enumerate(kept):
        if not terms:
            continue
        out.append(f"constexpr MoonTerm {name}{n}[] = {{")
        for A, phase, i in terms:
            out.append(f"    {{{A!r}, {phase!r}, {{{', '.join(str(x) for x in i)}}}}},")
        out.append("};")
    out.append(f"constexpr MoonSeries {name}[] = {{")
    out.append(
        "    "
        + ", ".join(f"{{{name}{n}, std::size({name}{n})}}" if kept[n] else "{nullptr, 0}" for n in range(len(kept)))
        + ","
    )
    out.append("};")


def main():
    longitude = [main_terms("elp_main.long") + pert_terms("elp_pert.longT0")] + [
        pert_terms(f"elp_pert.longT{n}") for n in (1, 2, 3)
    ]
    latitude = [main_terms("elp_main.lat") + pert_terms("elp_pert.latT0")] + [
        pert_terms(f"elp_pert.latT{n}") for n in (1, 2)
    ]
    lon, lon_dropped, lon_all = truncate(longitude, LONGITUDE_BUDGET, sample_arguments())
    lat, lat_dropped, lat_all = truncate(latitude, LATITUDE_BUDGET)
    print(
        f"longitude: {sum(map(len, lon))} of {lon_all} terms; what is left out reaches at most "
        f"{lon_dropped / ARCSEC:.4f}\" = {lon_dropped / ELONGATION_PER_SECOND:.3f} s of a phase at {SAMPLES} "
        "instants over 1600-2400"
    )
    print(f"latitude: {sum(map(len, lat))} of {lat_all} terms; left out under {lat_dropped / ARCSEC:.3f}\"")
    out = [
        "// Generated by scripts/generate_elpmpp02.py from data/ephemeris/elpmpp02/",
        "// (ELP/MPP02, Chapront & Francou 2003, fit to DE405/DE406).  Do not edit.",
        "// The 13 arguments D, F, l, l', Me, Ve, EM, Ma, Ju, Sa, Ur, Ne, zeta:",
        "// radians, polynomials in Julian centuries of TDB from J2000.0.",
        "constexpr double kMoonArguments[13][5] = {",
    ]
    for name, poly in ARGUMENTS:
        out.append("    {" + ", ".join(repr(c * ARCSEC) for c in poly) + f"}},  // {name}")
    out.append("};")
    out.append("// The mean longitude W1, radians.")
    out.append("constexpr double kMoonMeanLongitude[5] = {" + ", ".join(repr(c * ARCSEC) for c in W1) + "};")
    emit(out, "kMoonLongitude", lon)
    emit(out, "kMoonLatitude", lat)
    OUT.write_text("\n".join(out) + "\n")


main()
