#!/usr/bin/env python3
"""Reads the iCalendar output of nongli back with a real parser (python3-icalendar)
and checks what calendar programs rely on: CRLF line ends, lines folded at 75
octets, one UID per event (also where festivals share a day), DTSTAMP, all-day
DTSTART/DTEND, and the days of the festivals, solar terms and full moons of
2012 and 2013 with the civil time of each term's and full moon's instant; and
that the same years give the same file, stamped with SOURCE_DATE_EPOCH when it
is set."""
import datetime
import json
import os
import re
import subprocess
import sys

try:
    import icalendar
except ImportError:
    sys.exit("python3-icalendar is missing; scripts/setup.sh installs it")

nongli = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*args, epoch=None):
    environment = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    if epoch is not None:
        environment["SOURCE_DATE_EPOCH"] = epoch
    return subprocess.run([nongli, *args], capture_output=True, check=True, env=environment).stdout


raw = run("ics", "2012", "2013")

# The same years give the same file, whenever they are made; every DTSTAMP is
# 00:00 UTC on 1 January of the first year, or SOURCE_DATE_EPOCH.
check(raw == run("ics", "2012", "2013"), "two runs give the same file")
stamps = set(re.findall(rb"\r\nDTSTAMP:([^\r]*)\r\n", raw))
check(stamps == {b"20120101T000000Z"}, f"DTSTAMP the start of 2012, got {stamps}")
stamped = run("ics", "2012", epoch="1700000000")
check(set(re.findall(rb"\r\nDTSTAMP:([^\r]*)\r\n", stamped)) == {b"20231114T221320Z"},
      "DTSTAMP from SOURCE_DATE_EPOCH=1700000000")

# Every line ends in CRLF, no bare LF or CR, no line longer than 75 octets.
check(raw.endswith(b"\r\n"), "the file ends with CRLF")
physical = raw.split(b"\r\n")[:-1]
check(all(b"\n" not in line and b"\r" not in line for line in physical), "no bare LF or CR")
check(all(len(line) <= 75 for line in physical), "every line at most 75 octets")
for line in physical:
    line.decode("utf-8")  # folding never splits a character

calendar = icalendar.Calendar.from_ical(raw)
check(calendar.get("VERSION") == "2.0", "VERSION 2.0")
check(calendar.get("PRODID"), "PRODID")

events = list(calendar.walk("VEVENT"))
uids = [str(e.get("UID")) for e in events]
check(len(uids) == len(set(uids)), "the UIDs are unique")

by_summary = {}
for event in events:
    for name in ("UID", "DTSTAMP", "DTSTART", "DTEND", "SUMMARY"):
        check(event.get(name) is not None, f"{name} in {event.get('UID')}")
    start, end = event.decoded("DTSTART"), event.decoded("DTEND")
    check(type(start) is datetime.date, f"all-day DTSTART in {event.get('UID')}")
    check(end - start == datetime.timedelta(days=1), f"DTEND the next day in {event.get('UID')}")
    check(isinstance(event.decoded("DTSTAMP"), datetime.datetime), f"DTSTAMP a date-time in {event.get('UID')}")
    by_summary.setdefault(str(event.get("SUMMARY")), []).append(event)


def dates(summary):
    return sorted(e.decoded("DTSTART") for e in by_summary.get(summary, []))


d = datetime.date
expected = {
    "春节": [d(2012, 1, 23), d(2013, 2, 10)],
    "元宵": [d(2012, 2, 6), d(2013, 2, 24)],
    "端午": [d(2012, 6, 23), d(2013, 6, 12)],
    "七夕": [d(2012, 8, 23), d(2013, 8, 13)],
    "中秋": [d(2012, 9, 30), d(2013, 9, 19)],
    "重阳": [d(2012, 10, 23), d(2013, 10, 13)],
    "腊八": [d(2012, 1, 1), d(2013, 1, 19)],
    "除夕": [d(2012, 1, 22), d(2013, 2, 9)],
    "闰四月初一": [d(2012, 5, 21)],
    "闰四月十五": [d(2012, 6, 4)],
    "冬至": [d(2012, 12, 21), d(2013, 12, 22)],
    # Two festivals on one day are two events: 腊八 and 元旦 on 2012-01-01.
    "元旦": [d(2012, 1, 1), d(2013, 1, 1)],
    "国庆节": [d(2012, 10, 1), d(2013, 10, 1)],
    "中元": [d(2012, 8, 31), d(2013, 8, 21)],
}
for summary, days in expected.items():
    check(dates(summary) == days, f"{summary} on {days}, got {dates(summary)}")

# A festival's event stands for the 十五 or 初一 it falls on.
check("七月十五" not in by_summary, "七月十五 is written as 中元")

# Twelve lunar months begin in 2012 (闰四月 among them); the first is 春节.
firsts = [e for e in events if str(e.get("SUMMARY")).endswith("初一") and e.decoded("DTSTART").year == 2012]
check(len(firsts) == 11, f"eleven more 初一 in 2012 besides 春节, got {len(firsts)}")

# Each solar term on the date of nongli terms, with its local time and the
# civil time it is given in (UTC+8 from 1928, Beijing's local mean time
# before) in the description.
for year in (2012, 2013, 1900):
    events_of_year = events if year != 1900 else list(icalendar.Calendar.from_ical(run("ics", "1900")).walk("VEVENT"))
    civil_time = "UTC+8（北京时间）" if year >= 1928 else "UTC+7:45:40（北京地方平时）"
    terms = json.loads(run("terms", str(year), "--json"))["terms"]
    check(len(terms) == 24, f"24 terms in {year}")
    for term in terms:
        day_text, time_text = term["date"], term["local"][11:19]
        matching = [e for e in events_of_year
                    if str(e.get("SUMMARY")) == term["name"] and e.decoded("DTSTART").isoformat() == day_text]
        check(len(matching) == 1, f"{term['name']} on {day_text}")
        if matching:
            description = str(matching[0].get("DESCRIPTION"))
            check(description.endswith(f"{day_text} {time_text} {civil_time}"),
                  f"{term['name']} description {description!r} has {day_text} {time_text} {civil_time}")

# Each full moon of nongli moon is an event 望 on its day, with its local time
# and civil time in the description, a UID that names its lunar month
# (lunar2012-03-fullmoon@nongli.wannianli, lunar2023-leap02-fullmoon@…) and
# category 月相; no other 望 events.
for year in (2012, 2013, 1900):
    events_of_year = [e for e in events if e.decoded("DTSTART").year == year] if year != 1900 else \
        list(icalendar.Calendar.from_ical(run("ics", "1900")).walk("VEVENT"))
    civil_time = "UTC+8（北京时间）" if year >= 1928 else "UTC+7:45:40（北京地方平时）"
    full_moons = [p for p in json.loads(run("moon", str(year), "--json"))["phases"] if p["phase"] == "望"]
    check(len(full_moons) in (12, 13), f"12 or 13 full moons in {year}, got {len(full_moons)}")
    moon_events = [e for e in events_of_year if str(e.get("SUMMARY")) == "望"]
    check(len(moon_events) == len(full_moons), f"{len(moon_events)} 望 events in {year}, {len(full_moons)} full moons")
    for full_moon in full_moons:
        day_text, time_text = full_moon["time"][:10], full_moon["time"][11:16]
        lunar = json.loads(run("lunar", day_text, "--json"))
        uid = "lunar%d-%s%02d-fullmoon@nongli.wannianli" % (
            lunar["lunarYear"], "leap" if lunar["leap"] else "", lunar["lunarMonth"])
        matching = [e for e in moon_events if str(e.get("UID")) == uid]
        check(len(matching) == 1, f"望 {uid}")
        if matching:
            event = matching[0]
            check(event.decoded("DTSTART").isoformat() == day_text, f"{uid} on {day_text}")
            description = str(event.get("DESCRIPTION"))
            check(description == f"望 {day_text} {time_text} {civil_time}", f"{uid} description {description!r}")
            check(event.get("CATEGORIES").to_ical() == "月相".encode(), f"{uid} category")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(events)} events read back")
