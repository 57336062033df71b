"""The package wannianli against nongli --json, its round trips, its errors and its threads."""

import ast
import concurrent.futures
import datetime
import doctest
import json
import os
import pathlib
import pydoc
import subprocess

import pytest

import wannianli
from wannianli import (Festival, Ganzhi, Holiday, Holidays, LunarDate, LunarMonth, NoDay, NoDayError, PillarRule,
                       Reckoning, Script)

D = datetime.date
NONGLI = os.environ.get("NONGLI", "nongli")
RECKONING_OPTIONS = {Reckoning.DYNAMICAL: [], Reckoning.UNIVERSAL: ["--ut"], Reckoning.HISTORICAL: ["--historical"]}


def nongli(*words, reckoning=Reckoning.DYNAMICAL):
    run = subprocess.run([NONGLI, *words, *RECKONING_OPTIONS[reckoning], "--json"], capture_output=True, text=True,
                         env={**os.environ, "XDG_DATA_HOME": "/nonexistent", "XDG_DATA_DIRS": "/nonexistent"})
    assert run.returncode in (0, 1), run.stderr
    return json.loads(run.stdout)


# Days across the range and its edges, the printed calendars, the change of
# civil time in 1928, leap months, festivals, holidays and terms.
DAYS = [
    (D(1600, 1, 1), Reckoning.DYNAMICAL),
    (D(1662, 2, 18), Reckoning.HISTORICAL),
    (D(1700, 3, 5), Reckoning.HISTORICAL),
    (D(1927, 12, 31), Reckoning.UNIVERSAL),
    (D(1928, 1, 1), Reckoning.DYNAMICAL),
    (D(2012, 5, 21), Reckoning.DYNAMICAL),
    (D(2024, 2, 4), Reckoning.DYNAMICAL),
    (D(2024, 2, 10), Reckoning.UNIVERSAL),
    (D(2024, 7, 25), Reckoning.DYNAMICAL),
    (D(2024, 10, 1), Reckoning.HISTORICAL),
    (D(2033, 12, 22), Reckoning.DYNAMICAL),
    (D(9999, 12, 31), Reckoning.DYNAMICAL),
]


def period_json(period, name):
    return None if period is None else {"name": name(period.number, 0), "day": period.day}


@pytest.mark.parametrize("day,reckoning", DAYS)
def test_describe_agrees_with_nongli_day(day, reckoning):
    info = wannianli.describe(day, reckoning=reckoning)
    want = nongli("day", day.isoformat(), reckoning=reckoning)
    lunar = info.lunar
    assert (lunar.year, lunar.month.number, lunar.month.leap, lunar.day) == (
        want["lunarYear"], want["lunarMonth"], want["leap"], want["lunarDay"])
    assert str(lunar) == want["lunar"]
    assert str(info.pillars) == want["ganzhi"]
    assert info.nayin == want["nayin"]
    assert info.weekday == want["weekdayName"]
    assert [str(festival) for festival in info.festivals] == want["festivals"]
    holiday = None if info.holiday is None else {"name": info.holiday.name, "offDay": info.holiday.off_day}
    assert holiday == want["holiday"]
    assert (info.term and info.term.name) == (want["term"] and want["term"]["name"])
    computed = want["computedLunar"]
    assert (info.computed_lunar and str(info.computed_lunar)) == (computed and computed["lunar"])
    a, w = info.almanac, want["almanac"]
    assert (a.duty_name(), a.spirit_name(), a.yellow_path, str(a.clash), a.clash.animal, str(a.sha),
            a.mansion_name(), a.pentad_name(), str(a.moon), list(info.pengzu)) == (
        w["duty"], w["spirit"], w["yellowPath"], w["clashGanzhi"], w["clash"], w["sha"], w["mansionName"],
        w["pentad"], w["moonPhase"], w["pengzu"])
    from wannianli import _core
    assert period_json(a.nine, _core.nine_name) == w["nine"]
    assert period_json(a.dog_days, _core.dog_days_name) == w["dogDays"]
    assert [(str(e.phase), e.local.replace(second=0, microsecond=0).isoformat()) for e in a.moon_events] == [
        (e["phase"], e["time"]) for e in w["moonEvents"]]


@pytest.mark.parametrize("year,reckoning", [(1600, Reckoning.DYNAMICAL), (1700, Reckoning.HISTORICAL),
                                            (1927, Reckoning.UNIVERSAL), (2024, Reckoning.DYNAMICAL),
                                            (9999, Reckoning.UNIVERSAL)])
def test_solar_terms_agree_with_nongli_terms(year, reckoning):
    terms = wannianli.solar_terms(year, reckoning=reckoning)
    want = nongli("terms", str(year), reckoning=reckoning)["terms"]
    assert [(t.index, t.name, t.date.isoformat()) for t in terms] == [(w["index"], w["name"], w["date"]) for w in want]
    for term, w in zip(terms, want):
        if w["local"] is None:
            assert term.local is None and term.julian_day is None
        else:
            assert term.local.replace(microsecond=0).isoformat() == w["local"]
            assert term.julian_day == pytest.approx(w["julianDay"], abs=2e-8)


@pytest.mark.parametrize("moment,reckoning", [
    (datetime.datetime(2024, 2, 4, 10, 0), Reckoning.DYNAMICAL),
    (datetime.datetime(2024, 2, 4, 17, 0), Reckoning.DYNAMICAL),
    (datetime.datetime(2024, 2, 10, 23, 30), Reckoning.UNIVERSAL),
    (datetime.datetime(1700, 3, 5, 12, 0), Reckoning.HISTORICAL),
])
def test_pillars_of_a_moment_agree_with_nongli_day_time(moment, reckoning):
    want = nongli("day", moment.date().isoformat(), "--time", moment.strftime("%H:%M:%S"), reckoning=reckoning)
    assert str(wannianli.pillars(moment, reckoning=reckoning)) == want["bazi"]


def test_aware_moments_are_taken_in_chinas_civil_time():
    utc = datetime.timezone.utc
    # 09:00 UTC is 17:00 in China; 1900 keeps local mean time (UTC+7:45:40).
    assert wannianli.pillars(datetime.datetime(2024, 2, 4, 9, 0, tzinfo=utc)) == wannianli.pillars(
        datetime.datetime(2024, 2, 4, 17, 0))
    assert wannianli.pillars(datetime.datetime(1900, 6, 1, 16, 0, tzinfo=utc)) == wannianli.pillars(
        datetime.datetime(1900, 6, 1, 23, 45, 40))
    assert wannianli.to_lunar(datetime.datetime(2024, 2, 9, 16, 0, tzinfo=utc)) == LunarDate(2024, 1, 1)
    # The clock went from 1927-12-31 23:59:59 local mean time to 1928-01-01
    # 00:14:20, at 16:14:20 UTC: the last second before and the first after.
    switch = datetime.datetime(1927, 12, 31, 16, 14, 20, tzinfo=utc)
    second = datetime.timedelta(seconds=1)
    assert wannianli._civil(switch - second / 2) == datetime.datetime(1927, 12, 31, 23, 59, 59, 500000)
    assert wannianli._civil(switch) == datetime.datetime(1928, 1, 1, 0, 14, 20)


@pytest.mark.parametrize("year,month,leap,day,reckoning", [
    (2024, 1, False, 30, Reckoning.DYNAMICAL),
    (2024, 3, True, 1, Reckoning.DYNAMICAL),
    (9999, 12, False, 1, Reckoning.UNIVERSAL),
    (2012, 4, True, 1, Reckoning.DYNAMICAL),
    (1645, 6, True, 1, Reckoning.HISTORICAL),
])
def test_to_gregorian_agrees_with_nongli_solar(year, month, leap, day, reckoning):
    date = LunarDate(year, LunarMonth(month, leap), day)
    words = ["solar", f"{year}-{month}-{day}"] + (["--leap"] if leap else [])
    want = nongli(*words, reckoning=reckoning)
    if want["found"]:
        assert wannianli.to_gregorian(date, reckoning=reckoning).isoformat() == want["date"]
    else:
        with pytest.raises(NoDayError) as error:
            wannianli.to_gregorian(date, reckoning=reckoning)
        assert str(error.value) == want["reason"]
        assert error.value.date == date and isinstance(error.value, ValueError)


def test_searches_and_lists_agree_with_nongli():
    found = wannianli.find_days("甲辰", "丙寅", "甲辰", D(1600, 1, 1), D(9999, 12, 31))
    want = nongli("search", "甲辰丙寅甲辰", "--from", "1600-1-1", "--to", "9999-12-31")
    assert [day.isoformat() for day in found] == want["dates"]

    years = list(wannianli.anniversaries(LunarMonth(1), 30, 2000, 2150))
    want = nongli("yearly", "2000-1-30", "--from", "2000", "--to", "2150")["anniversaries"]
    assert [(a.lunar_year, a.date.isoformat(), str(a.lunar)) for a in years] == [
        (w["lunarYear"], w["date"], w["lunar"]) for w in want]

    phases = list(wannianli.moon_phases(D(2024, 1, 1), D(2024, 12, 31)))
    want = nongli("moon", "2024")["phases"]
    assert [(str(e.phase), e.local.replace(second=0, microsecond=0).isoformat()) for e in phases] == [
        (w["phase"], w["time"]) for w in want]

    days = wannianli.holidays(2024, files=False)
    want = nongli("holidays", "2024")["days"]
    assert [(d.isoformat(), h.name, h.off_day) for d, h in days] == [(w["date"], w["name"], w["offDay"]) for w in want]


@pytest.mark.parametrize("reckoning", list(Reckoning))
def test_every_sampled_day_goes_to_lunar_and_back(reckoning):
    # Every 89th day of the range, and the days around each printed-to-computed change.
    samples = list(range(wannianli.FIRST_DAY.toordinal(), wannianli.LAST_DAY.toordinal() + 1, 89))
    samples += range(D(1929, 1, 1).toordinal(), D(1929, 3, 1).toordinal())
    lunar_before = None
    for number in sorted(samples):
        day = D.fromordinal(number)
        lunar = wannianli.to_lunar(day, reckoning=reckoning)
        assert wannianli.to_gregorian(lunar, reckoning=reckoning) == day
        assert lunar_before is None or lunar_before < lunar  # lunar dates order as their days
        lunar_before = lunar


def test_lunar_months_of_a_year_cover_it_day_by_day():
    months = wannianli.lunar_months(2023)
    assert months[0].first == wannianli.to_gregorian(LunarDate(2023, 1, 1))
    assert [str(span.month) for span in months][1:3] == ["二月", "闰二月"]
    for span, following in zip(months, months[1:]):
        assert span.first + datetime.timedelta(days=span.length) == following.first
        assert wannianli.month_length(2023, span.month) == span.length
        assert span.new_moon.date() == span.first
    assert wannianli.leap_month(2023) == LunarMonth(2, leap=True)


VALUES = [
    LunarMonth(4, leap=True),
    LunarDate(2033, LunarMonth(11, leap=True), 15),
    Ganzhi("癸亥"),
    wannianli.pillars(datetime.datetime(2024, 2, 4, 17, 0)),
    wannianli.solar_terms(2024)[2],
    wannianli.solar_terms(1700, reckoning=Reckoning.HISTORICAL)[5],
    Holiday("国庆节", off_day=False),
    wannianli.almanac(D(2024, 2, 10)),
    wannianli.describe(D(2024, 2, 10)),
    wannianli.describe(D(1700, 3, 5), reckoning=Reckoning.HISTORICAL),
    wannianli.lunar_months(2012)[4],
    next(wannianli.anniversaries(LunarMonth(1), 30, 2024, 2024)),
    next(wannianli.moon_phases(D(2024, 2, 1), D(2024, 2, 3))),
    Festival.MID_AUTUMN,
]


@pytest.mark.parametrize("value", VALUES, ids=lambda value: type(value).__name__)
def test_values_are_immutable_hashable_and_repr_round_trips(value):
    namespace = {name: getattr(wannianli, name) for name in wannianli.__all__}
    namespace["datetime"] = datetime
    copy = eval(repr(value), namespace)
    assert copy == value and hash(copy) == hash(value) and repr(copy) == repr(value)
    if not isinstance(value, Festival):  # enums have no order
        assert not (copy < value) and copy <= value
    assert str(value)
    if not isinstance(value, Festival):
        field = next(iter(getattr(type(value), "__dataclass_fields__")))
        with pytest.raises(AttributeError):
            setattr(value, field, None)


def test_str_is_chinese_in_either_script():
    day = wannianli.describe(D(2024, 9, 17))
    assert str(day) == "2024-09-17 星期二 甲辰(龙)年八月十五 甲辰年 癸酉月 甲申日 中秋 中秋节 休"
    assert day.lunar.text(script=Script.TRADITIONAL) == "甲辰(龍)年八月十五"
    assert str(wannianli.solar_terms(2024)[7]) == "谷雨 2024-04-19 22:00:50"
    assert wannianli.solar_terms(2024)[7].text(Script.TRADITIONAL).startswith("穀雨")
    assert [str(Ganzhi(1)), Ganzhi(1).nayin(Script.TRADITIONAL)] == ["甲子", "海中金"]


def test_values_order_as_the_calendar_does():
    assert sorted([LunarMonth(5), LunarMonth(4, leap=True), LunarMonth(4)]) == [
        LunarMonth(4), LunarMonth(4, leap=True), LunarMonth(5)]
    terms = wannianli.solar_terms(2024) + wannianli.solar_terms(2023)
    assert sorted(terms) == wannianli.solar_terms(2023) + wannianli.solar_terms(2024)
    assert sorted([Ganzhi("乙丑"), Ganzhi("甲子")]) == [Ganzhi("甲子"), Ganzhi("乙丑")]
    assert {LunarDate(2024, 1, 1), LunarDate(2024, LunarMonth(1), 1)} == {LunarDate(2024, 1, 1)}


@pytest.mark.parametrize("call,error,message", [
    (lambda: LunarDate(2024, 1, 31), ValueError, "农历的日子只有初一至三十"),
    (lambda: LunarDate(10000, 1, 1), ValueError, "10000年不在农历1599至9999年之内"),
    (lambda: LunarMonth(0), ValueError, "农历的月份只有正月至腊月"),
    (lambda: LunarMonth(1.5), TypeError, "month number must be an integer"),
    (lambda: LunarDate("2024", 1, 1), TypeError, "year must be an integer"),
    (lambda: wannianli.to_gregorian(LunarDate(1599, 11, 1)), NoDayError, "己亥年冬月初一在1600-01-01之前"),
    (lambda: wannianli.to_lunar(D(1599, 12, 31)), ValueError, "day 1599-12-31 is outside 1600-01-01 .. 9999-12-31"),
    (lambda: wannianli.to_lunar("2024-01-01"), TypeError, "day must be date"),
    (lambda: wannianli.to_lunar(D(2024, 1, 1), reckoning=1), TypeError, "reckoning must be Reckoning"),
    (lambda: wannianli.solar_terms(1599), ValueError, "year 1599 is outside 1600 .. 9999"),
    (lambda: wannianli.pillars(datetime.datetime(1599, 12, 31, 23, 0)), ValueError, "outside"),
    (lambda: wannianli.pillars(D(2024, 1, 1), rule=PillarRule.DAY, reckoning="x"), TypeError, "reckoning"),
    (lambda: Ganzhi("甲丑"), ValueError, "not one of the sixty"),
    (lambda: Ganzhi(61), ValueError, "outside 1 .. 60"),
    (lambda: wannianli.find_days("甲辰", "丙寅", "甲辰", D(1599, 1, 1), D(2000, 1, 1)), ValueError, "start 1599-01-01"),
    (lambda: wannianli.find_days("甲辰", "丙寅", "甲丑"), ValueError, "'甲丑' is not one of the sixty"),
    (lambda: wannianli.anniversaries(LunarMonth(1), 31, 2000, 2001), ValueError, "农历的日子只有初一至三十"),
    (lambda: wannianli.describe(D(2024, 1, 1), holidays={}), TypeError, "holidays must be Holidays"),
])
def test_bad_input_raises(call, error, message):
    with pytest.raises(error, match=message):
        call()


def test_no_day_error_carries_the_reason():
    with pytest.raises(NoDayError) as error:
        wannianli.to_gregorian(LunarDate(2024, 1, 30))
    assert (str(error.value), error.value.reason) == ("甲辰年正月只有二十九天", NoDay.SHORT_MONTH)


def test_holiday_files_of_the_data_directories(tmp_path, monkeypatch):
    folder = tmp_path / "wannianli" / "holidays"
    folder.mkdir(parents=True)
    (folder / "2031.json").write_text(json.dumps(
        {"year": 2031, "papers": [], "days": [{"name": "国庆节", "date": "2031-10-01", "isOffDay": True}]}))
    (folder / "2032.json").write_text("{ not json")
    monkeypatch.setenv("XDG_DATA_HOME", str(tmp_path))
    monkeypatch.setenv("XDG_DATA_DIRS", str(tmp_path / "none"))
    with pytest.warns(UserWarning, match="2032.json"):
        loaded = Holidays.load()
    assert loaded.of(D(2031, 10, 1)) == Holiday("国庆节") and not Holidays().knows(2031)
    assert wannianli.describe(D(2031, 10, 1), holidays=loaded).holiday == Holiday("国庆节")
    with pytest.raises(wannianli.HolidayFileError) as error:
        loaded.add_file(folder / "2032.json")
    assert error.value.path.endswith("2032.json") and error.value.line >= 1
    assert loaded.knows(2031) and not loaded.knows(2032)


def test_threads_compute_the_same_as_one():
    # Many threads on distinct years at once, so that each computes its years
    # while the others do, with the GIL released.
    firsts = [D(year, 1 + year % 12, 1) for year in range(1600, 9999, 97)]

    def work(day):
        return (wannianli.describe(day), wannianli.solar_terms(day.year, reckoning=Reckoning.UNIVERSAL),
                list(wannianli.days(day, day + datetime.timedelta(days=40))))

    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        parallel = list(pool.map(work, firsts))
    assert parallel == [work(day) for day in firsts]


def test_the_docstrings_examples_hold():
    result = doctest.testmod(wannianli, optionflags=doctest.ELLIPSIS)
    assert result.attempted > 40 and result.failed == 0


def test_every_public_name_is_documented():
    for name in wannianli.__all__:
        value = getattr(wannianli, name)
        if callable(value):
            assert value.__doc__, name
    page = pydoc.render_doc(wannianli, renderer=pydoc.plaintext)
    assert all(name in page for name in wannianli.__all__)


def test_the_stub_of_the_compiled_module_names_what_it_has():
    stub = ast.parse((pathlib.Path(wannianli.__file__).parent / "_core.pyi").read_text())
    declared = {node.name for node in stub.body if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    declared |= {node.target.id for node in stub.body if isinstance(node, ast.AnnAssign)}
    compiled = {name for name in dir(wannianli._core) if not name.startswith("_")}
    assert declared == compiled
