#!/usr/bin/env python3
"""Validates the JSON of every nongli command against nongli.schema.json with a
real validator (python3-jsonschema, JSON Schema 2020-12): each document
against the whole schema and against its own command's part, and then what a
schema cannot say: a term's local time and its Julian Day name the same
instant, its date is that of its local time, a weekday number is that of its
date, a lunar date read back by solar gives the date it came from, the
Moon's phases follow each other in order within the year or month asked for,
and a day's phase is the one moon lists on its date.

Usage: validate_json.py NONGLI SCHEMA"""
import copy
import datetime
import json
import os
import subprocess
import sys

try:
    import jsonschema
except ImportError:
    sys.exit("python3-jsonschema is missing; scripts/setup.sh installs it")

nongli, schema_path = sys.argv[1], sys.argv[2]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
whole = jsonschema.Draft202012Validator(schema)


def part(name):
    """The schema with only the part of one command at its top."""
    one = copy.deepcopy(schema)
    one["oneOf"] = [{"$ref": f"#/$defs/{name}"}]
    return jsonschema.Draft202012Validator(one)


environment = {k: v for k, v in os.environ.items() if k not in ("LANG", "LC_ALL", "LC_MESSAGES", "SOURCE_DATE_EPOCH")}
environment["NONGLI_TODAY"] = "2012-05-21T10:00:00"
# No holiday file of the machine counts.
environment["XDG_DATA_HOME"] = environment["XDG_DATA_DIRS"] = "/nonexistent/nongli-tests"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(args, status=0):
    done = subprocess.run([nongli, *args, "--json"], capture_output=True, env=environment)
    check(done.returncode == status, f"{' '.join(args)}: exit status {done.returncode}, not {status}: {done.stderr!r}")
    return json.loads(done.stdout)


# (arguments, exit status): every command, with the forms of its document
# (a term or none, an hour or none, found or not, the local mean time before
# 1928, the other scale and script).
RUNS = [
    (["table", "2012"], 0),
    (["table", "1600"], 0),
    (["table", "2033", "--script=traditional"], 0),
    (["terms", "2024"], 0),
    (["terms", "1900"], 0),
    (["terms", "9999"], 0),
    (["terms", "2021", "--ut"], 0),
    (["lunar", "2012-5-21"], 0),
    (["lunar", "1600-01-01"], 0),
    (["lunar", "9999-12-31"], 0),
    (["solar", "2012-4-1", "--leap"], 0),
    (["solar", "2024-1-30"], 1),
    (["solar", "2024-4-1", "--leap"], 1),
    (["bazi", "2012-12-21"], 0),
    (["bazi", "2012-12-21", "1"], 0),
    (["bazi", "2024-02-10", "3", "--script=traditional"], 0),
    (["hours", "2012-12-19"], 0),
    (["search", "壬辰年 壬子月 丙辰日"], 0),
    (["search", "壬辰年 甲子月 丙辰日"], 1),
    (["search", "甲子丙子甲子", "--from", "9999-1-1"], 1),
    (["day", "2012-12-21", "--time", "00:30:00"], 0),
    (["day", "1900-12-22"], 0),
    (["day", "2020-10-01"], 0),
    (["day", "2012-05-21"], 0),
    (["day", "2024-02-10", "--script=traditional"], 0),
    (["day", "2021-12-21", "--ut"], 0),
    (["day", "2025-10-01"], 0),
    (["day", "2025-09-28", "--script=traditional"], 0),
    (["holidays", "2025"], 0),
    (["holidays", "2015", "--script=traditional"], 0),
    (["holidays", "2040"], 1),
    (["day", "2026-02-17"], 0),
    (["day", "2025-12-21"], 0),
    (["day", "2025-07-22", "--script=traditional"], 0),
    (["day", "2026-03-03"], 0),
    (["day", "1900-01-16", "--historical"], 0),
    (["moon", "2026"], 0),
    (["moon", "2026", "3"], 0),
    (["moon", "1900", "1", "--script=traditional"], 0),
    (["moon", "2021", "12", "--ut"], 0),
    (["moon", "1600", "--historical"], 0),
    (["moon", "9999", "12"], 0),
    (["yearly", "三月初五", "--from", "2025", "--to", "2027"], 0),
    (["yearly", "二月初五", "--leap", "--from", "2023", "--to", "2024", "--script=traditional"], 0),
]

JULIAN_DAY_OF_1970 = 2440587.5


def check_term(term, where):
    if term["local"] is None:
        return
    local = datetime.datetime.fromisoformat(term["local"])
    check(local.date().isoformat() == term["date"], f"{where}: {term['local']} is not on {term['date']}")
    utc = local.astimezone(datetime.timezone.utc)
    seconds = (utc - datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)).total_seconds()
    julian_day = JULIAN_DAY_OF_1970 + seconds / 86400
    # local is truncated to the second, julianDay is not.
    late = (term["julianDay"] - julian_day) * 86400
    check(-0.01 <= late < 1.01, f"{where}: julianDay {term['julianDay']} is {late:.3f} s from {term['local']}")


def check_weekday(document, where):
    date = datetime.date.fromisoformat(document["date"])
    check(document["weekday"] == date.isoweekday() % 7, f"{where}: weekday {document['weekday']} of {date}")


# The shape of the Moon on the day of each principal phase.
SHAPE_OF_PHASE = {"朔": "新月", "上弦": "上弦月", "望": ("满月", "滿月"), "下弦": "下弦月"}
PHASES = ["朔", "上弦", "望", "下弦"]


def check_moon(document, where):
    phases = document["phases"]
    year, month = document["year"], document.get("month")
    times = [datetime.datetime.fromisoformat(p["time"]) for p in phases]
    for phase, time in zip(phases, times):
        check(time.year == year and (month is None or time.month == month), f"{where}: {phase} outside")
    for (a, ta), (b, tb) in zip(zip(phases, times), zip(phases[1:], times[1:])):
        check(PHASES.index(b["phase"]) == (PHASES.index(a["phase"]) + 1) % 4, f"{where}: {b} after {a}")
        gap = (tb - ta).total_seconds() / 86400
        check(6 < gap < 9, f"{where}: {gap:.2f} days from {a} to {b}")


def check_almanac(document, args, where):
    almanac = document["almanac"]
    events = almanac["moonEvents"]
    for event in events:
        check(event["time"].startswith(document["date"] + "T"), f"{where}: {event} not on the day")
        shapes = SHAPE_OF_PHASE[event["phase"]]
        check(almanac["moonPhase"] in shapes, f"{where}: {almanac['moonPhase']} on the day of {event['phase']}")
    # The phases of the day are those moon lists on its date, in the same
    # reckoning.
    year, month = document["date"][:4], str(int(document["date"][5:7]))
    options = [a for a in args if a in ("--ut", "--historical") or a.startswith("--script=")]
    listed = [p for p in run(["moon", year, month, *options])["phases"] if p["time"].startswith(document["date"])]
    check(events == listed, f"{where}: moonEvents {events}, moon lists {listed}")


lunar_dates = []
for args, status in RUNS:
    where = " ".join(args)
    document = run(args, status)
    errors = [e.message for e in whole.iter_errors(document)]
    check(not errors, f"{where}: {errors[:3]}")
    errors = [e.message for e in part(args[0]).iter_errors(document)]
    check(not errors, f"{where} against its own part: {errors[:3]}")
    command = args[0]
    if command == "terms":
        for term in document["terms"]:
            check_term(term, where)
    if command == "table":
        for day in document["days"]:
            check_weekday(day, where)
            if day["term"]:
                check_term(day["term"], where)
                check(day["term"]["date"] == day["date"], f"{where}: the term of {day['date']}")
        lunar_dates += [day for day in document["days"][::53]]
    if command == "yearly":
        for day in document["anniversaries"]:
            check_weekday(day, where)
            lunar_dates.append(day)
    if command == "holidays":
        for day in document["days"]:
            check_weekday(day, where)
    if command == "moon":
        check_moon(document, where)
    if command == "day":
        check_weekday(document, where)
        check_almanac(document, args, where)
        if document["term"]:
            check_term(document["term"], where)
    if command in ("lunar", "day"):
        lunar_dates.append(document)

# The numbers of a lunar date lead back to its day.
for document in lunar_dates:
    back = [f"{document['lunarYear']}-{document['lunarMonth']}-{document['lunarDay']}"]
    if document["leap"]:
        back.append("--leap")
    check(run(["solar", *back])["date"] == document["date"], f"solar {back} gives back {document['date']}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(RUNS)} documents valid against {schema_path}")
