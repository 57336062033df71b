"""The Chinese lunisolar calendar of the Gregorian years 1600–9999.

Lunar dates of Gregorian days and back, the 24 solar terms and the Moon's
phases with their instants, the stems and branches (干支) of a day or a
moment, the 干支 date search, the festivals, the public holidays by notice
(built in, and the files of the XDG data directories), lunar anniversaries
and the almanac (黄历).  The calendar is computed, not read from tables: the
solar terms from a solar ephemeris, the new moons from a closed-form series.

Days are ``datetime.date`` values, moments ``datetime.datetime`` values.  A
naive moment is China's civil time (local mean time of 116°25′ E,
UTC+7:45:40, before 1928; UTC+8 from 1928 on); an aware one is converted to
it.  Every value class is immutable, hashable and ordered; its ``repr``
evaluates back to an equal value (with ``datetime`` and this package's names
in scope) and its ``str`` is Chinese.

The reckoning (``Reckoning``) decides which lunar months and term days the
calendar has: ``DYNAMICAL``, the calendar's own rule and the default;
``UNIVERSAL``, with each instant moved to universal time as official tables
do; ``HISTORICAL``, the calendars as printed to the lunar year 1928 and
``UNIVERSAL`` from then on.  Names come in simplified characters unless a
function is asked for ``Script.TRADITIONAL``.

>>> import datetime
>>> from wannianli import *
>>> to_lunar(datetime.date(2024, 2, 10))
LunarDate(2024, LunarMonth(1), 1)
>>> str(to_lunar(datetime.date(2012, 5, 21)))
'壬辰(龙)年闰四月初一'
>>> to_gregorian(LunarDate(2012, LunarMonth(4, leap=True), 1))
datetime.date(2012, 5, 21)
>>> to_gregorian(LunarDate(2024, LunarMonth(1), 30))
Traceback (most recent call last):
  ...
wannianli.NoDayError: 甲辰年正月只有二十九天
>>> str(describe(datetime.date(2024, 2, 10)).pillars)
'甲辰年 丙寅月 甲辰日'

Every function is safe to call from many threads at once; the computing
calls release the GIL.  Out-of-range input raises ``ValueError`` (or
``TypeError`` for a value of the wrong type); nothing is clamped.
"""

from __future__ import annotations

import dataclasses
import datetime as _dt
import enum
import operator
import warnings
from typing import Iterator, Optional, Tuple, Union

from . import _core

__all__ = [
    "FIRST_YEAR", "LAST_YEAR", "FIRST_DAY", "LAST_DAY", "LAST_PRINTED_YEAR",
    "Reckoning", "Script", "MonthStyle", "PillarRule", "ShortMonthRule", "NoDay", "Festival", "MoonPhase",
    "MoonShape", "Direction",
    "NoDayError", "HolidayFileError",
    "LunarMonth", "LunarDate", "LunarMonthSpan", "Ganzhi", "Pillars", "SolarTerm", "MoonPhaseEvent", "Holiday",
    "AlmanacPeriod", "Almanac", "DayInfo", "Anniversary", "Holidays",
    "to_lunar", "to_gregorian", "leap_month", "month_length", "lunar_months", "describe", "days", "solar_terms",
    "moon_phases", "pillars", "year_ganzhi", "day_ganzhi", "find_days", "almanac", "holidays", "anniversaries",
]

#: The Gregorian years the calendar covers, both included.
FIRST_YEAR: int = _core.FIRST_YEAR
LAST_YEAR: int = _core.LAST_YEAR
_EPOCH = _dt.date(1970, 1, 1).toordinal()
_EPOCH_TIME = _dt.datetime(1970, 1, 1)
#: The first and the last day covered: 1600-01-01 and 9999-12-31.
FIRST_DAY: _dt.date = _dt.date.fromordinal(_core.FIRST_DAY + _EPOCH)
LAST_DAY: _dt.date = _dt.date.fromordinal(_core.LAST_DAY + _EPOCH)
#: The last Gregorian year whose term days, and the last lunar year whose
#: months, the historical reckoning takes from the printed calendars.
LAST_PRINTED_YEAR: int = _core.LAST_PRINTED_YEAR


# ------------------------------------------------------------------ enums


class _Enum(enum.Enum):
    # A repr that evaluates back to the member, like every value here.
    def __repr__(self) -> str:
        return f"{type(self).__name__}.{self.name}"


class Reckoning(_Enum):
    """How the calendar is reckoned: which lunar months and term days it has.

    ``DYNAMICAL``: computed, each instant of dynamical time taken as universal
    time (the calendar's own rule, the default).  ``UNIVERSAL``: computed,
    each instant first moved to universal time by ΔT.  ``HISTORICAL``: the
    calendars as printed and used to the lunar year 1928, ``UNIVERSAL`` from
    1929 on.
    """

    DYNAMICAL = 0
    UNIVERSAL = 1
    HISTORICAL = 2


class Script(_Enum):
    """The characters of names: simplified (the default) or traditional."""

    SIMPLIFIED = 0
    TRADITIONAL = 1


class MonthStyle(_Enum):
    """The eleventh and twelfth months as 冬月 and 腊月 (``NAMED``) or 十一月 and 十二月 (``NUMBERED``)."""

    NAMED = 0
    NUMBERED = 1


class PillarRule(_Enum):
    """When the year and month pillars change: at the instant of the term (``INSTANT``, as 八字 are
    reckoned) or on the whole day of the term (``DAY``, as a calendar page names a day)."""

    INSTANT = 0
    DAY = 1


class ShortMonthRule(_Enum):
    """Where a 30th that a year's month lacks is kept: on its 29th (``LAST_DAY``) or on 初一 of the
    next month (``NEXT_DAY``)."""

    LAST_DAY = 0
    NEXT_DAY = 1


class NoDay(_Enum):
    """Why a lunar date has no Gregorian day."""

    OUT_OF_RANGE = 0
    NO_SUCH_MONTH = 1
    SHORT_MONTH = 2
    BEFORE_FIRST_DAY = 3
    AFTER_LAST_DAY = 4


class _Named(_Enum):
    # Enums whose members have Chinese names; str() is the simplified one.
    def text(self, script: Script = Script.SIMPLIFIED) -> str:
        """The member's Chinese name in the script."""
        return getattr(_core, self._name_function)(self.value, _script(script))

    def __str__(self) -> str:
        return self.text()


class Festival(_Named):
    """The traditional festivals and the public holidays by date.

    >>> str(Festival.SPRING_FESTIVAL), Festival.SPRING_FESTIVAL.text(Script.TRADITIONAL)
    ('春节', '春節')
    """

    NEW_YEARS_EVE = 0
    SPRING_FESTIVAL = 1
    LANTERN_FESTIVAL = 2
    DRAGON_HEAD_RAISING = 3
    DRAGON_BOAT = 4
    QIXI = 5
    GHOST_FESTIVAL = 6
    MID_AUTUMN = 7
    DOUBLE_NINTH = 8
    LABA = 9
    LITTLE_NEW_YEAR = 10
    NEW_YEARS_DAY = 11
    LABOUR_DAY = 12
    NATIONAL_DAY = 13
    QINGMING = 14


class MoonPhase(_Named):
    """The Moon's principal phases: 朔 上弦 望 下弦."""

    NEW_MOON = 0
    FIRST_QUARTER = 1
    FULL_MOON = 2
    LAST_QUARTER = 3


class MoonShape(_Named):
    """The Moon's phase on a day: 新月 蛾眉月 上弦月 盈凸月 满月 亏凸月 下弦月 残月."""

    NEW = 0
    WAXING_CRESCENT = 1
    FIRST_QUARTER = 2
    WAXING_GIBBOUS = 3
    FULL = 4
    WANING_GIBBOUS = 5
    LAST_QUARTER = 6
    WANING_CRESCENT = 7


class Direction(_Named):
    """The four directions (东 南 西 北), for the 煞 of a day."""

    EAST = 0
    SOUTH = 1
    WEST = 2
    NORTH = 3


Festival._name_function = "festival_name"
MoonPhase._name_function = "moon_phase_name"
MoonShape._name_function = "moon_shape_name"
Direction._name_function = "direction_name"


# ------------------------------------------------------------------ errors


class NoDayError(ValueError):
    """A lunar date without a Gregorian day; the message is the calendar's reason.

    ``date`` is the lunar date, ``reason`` a ``NoDay``.
    """

    def __init__(self, message: str, date: "LunarDate", reason: NoDay):
        super().__init__(message)
        self.date = date
        self.reason = reason


class HolidayFileError(ValueError):
    """A holiday notice file that cannot be used: ``path``, ``line`` (0 when it cannot be read), ``reason``."""

    def __init__(self, path: str, line: int, reason: str):
        super().__init__(f"{path}:{line}: {reason}")
        self.path = path
        self.line = line
        self.reason = reason


# ------------------------------------------------------------------ checks


def _check(value, kind, what: str):
    if not isinstance(value, kind):
        raise TypeError(f"{what} must be {kind.__name__}, not {type(value).__name__}")
    return value


def _reckoning(value: Reckoning) -> int:
    return _check(value, Reckoning, "reckoning").value


def _script(value: Script) -> int:
    return _check(value, Script, "script").value


def _int(value, what: str) -> int:
    if isinstance(value, bool):
        raise TypeError(f"{what} must be an integer, not bool")
    try:
        return operator.index(value)
    except TypeError:
        raise TypeError(f"{what} must be an integer, not {type(value).__name__}") from None


def _year(value, low: int = FIRST_YEAR) -> int:
    year = _int(value, "year")
    if not low <= year <= LAST_YEAR:
        raise ValueError(f"year {year} is outside {low} .. {LAST_YEAR}")
    return year


def _civil(moment: _dt.datetime) -> _dt.datetime:
    # An aware moment as China's civil time (naive); a naive one as it is.
    # The offset in force is the library's (local mean time before 1928).
    if moment.tzinfo is None or moment.utcoffset() is None:
        return moment
    utc = moment.replace(tzinfo=None) - moment.utcoffset()
    second = (utc - _EPOCH_TIME) // _dt.timedelta(seconds=1)
    return utc + _dt.timedelta(seconds=_core.utc_offset_at(second))


def _day(value, what: str = "day") -> int:
    # A date (or the civil date of a moment) as days since 1970-01-01, in range.
    if isinstance(value, _dt.datetime):
        value = _civil(value).date()
    _check(value, _dt.date, what)
    if not FIRST_DAY <= value <= LAST_DAY:
        raise ValueError(f"{what} {value.isoformat()} is outside {FIRST_DAY} .. {LAST_DAY}")
    return value.toordinal() - _EPOCH


def _date(days: int) -> _dt.date:
    return _dt.date.fromordinal(days + _EPOCH)


def _local(milliseconds: int, offset: int) -> _dt.datetime:
    zone = _dt.timezone(_dt.timedelta(seconds=offset))
    return (_EPOCH_TIME + _dt.timedelta(milliseconds=milliseconds)).replace(tzinfo=zone)


_setattr = object.__setattr__


def _set(value, **fields):
    for name, field in fields.items():
        object.__setattr__(value, name, field)


class _Ordered:
    # Total order by _key(), for values whose fields do not compare as a tuple.
    __slots__ = ()

    def _compare(self, other, test):
        if type(other) is not type(self):
            return NotImplemented
        return test(self._key(), other._key())

    def __lt__(self, other):
        return self._compare(other, operator.lt)

    def __le__(self, other):
        return self._compare(other, operator.le)

    def __gt__(self, other):
        return self._compare(other, operator.gt)

    def __ge__(self, other):
        return self._compare(other, operator.ge)


_value = dataclasses.dataclass(frozen=True, slots=True)


# ------------------------------------------------------------ lunar dates


@dataclasses.dataclass(frozen=True, order=True, slots=True)
class LunarMonth:
    """A lunar month: ``number`` 1 .. 12 (正月 .. 腊月); ``leap`` for the leap month after it.

    Months order by number, a leap month right after the ordinary month of its number.

    >>> LunarMonth(4) < LunarMonth(4, leap=True) < LunarMonth(5)
    True
    >>> str(LunarMonth(4, leap=True)), LunarMonth(12).text(MonthStyle.NUMBERED)
    ('闰四月', '十二月')
    >>> LunarMonth(13)
    Traceback (most recent call last):
      ...
    ValueError: 农历的月份只有正月至腊月
    """

    number: int
    leap: bool = False

    def __post_init__(self):
        number = _int(self.number, "month number")
        if not isinstance(self.leap, (bool, int)):
            raise TypeError(f"leap must be bool, not {type(self.leap).__name__}")
        if not 1 <= number <= 12:
            raise ValueError(_core.no_day_text(2000, number, False, 1, NoDay.OUT_OF_RANGE.value, 0, 0))
        _set(self, number=number, leap=bool(self.leap))

    def __repr__(self) -> str:
        return f"LunarMonth({self.number}, leap=True)" if self.leap else f"LunarMonth({self.number})"

    def text(self, style: MonthStyle = MonthStyle.NAMED, script: Script = Script.SIMPLIFIED) -> str:
        """The month's name, e.g. 闰四月, 冬月 (十一月 in the numbered style)."""
        return _core.lunar_month_name(self.number, self.leap, _check(style, MonthStyle, "style").value, _script(script))

    def __str__(self) -> str:
        return self.text()


def _month(value) -> LunarMonth:
    return value if isinstance(value, LunarMonth) else LunarMonth(_int(value, "month"))


@dataclasses.dataclass(frozen=True, order=True, slots=True)
class LunarDate:
    """A lunar date: the lunar ``year`` (the one whose 正月初一 falls in the Gregorian year of that
    number, 1599 .. 9999), the ``month`` (a ``LunarMonth``; a number is taken as an ordinary month)
    and the ``day`` 1 .. 30.  Dates order by year, month and day.

    Whether the date has a day is ``to_gregorian``'s answer.

    >>> date = LunarDate(2012, LunarMonth(4, leap=True), 1)
    >>> date.year, date.month.number, date.month.leap, date.day
    (2012, 4, True, 1)
    >>> print(date, LunarDate(2033, 11, 15).text(script=Script.TRADITIONAL))
    壬辰(龙)年闰四月初一 癸丑(牛)年冬月十五
    >>> LunarDate(2024, 1, 31)
    Traceback (most recent call last):
      ...
    ValueError: 农历的日子只有初一至三十
    """

    year: int
    month: LunarMonth
    day: int

    def __post_init__(self):
        year, month, day = _int(self.year, "year"), _month(self.month), _int(self.day, "day")
        if not (FIRST_YEAR - 1 <= year <= LAST_YEAR and 1 <= day <= 30):
            raise ValueError(
                _core.no_day_text(year, month.number, month.leap, day, NoDay.OUT_OF_RANGE.value, 0, 0))
        _set(self, year=year, month=month, day=day)

    def __repr__(self) -> str:
        return f"LunarDate({self.year}, {self.month!r}, {self.day})"

    def text(self, style: MonthStyle = MonthStyle.NAMED, script: Script = Script.SIMPLIFIED) -> str:
        """The date in words, e.g. 壬辰(龙)年闰四月初一."""
        return _core.lunar_date_text(self.year, self.month.number, self.month.leap, self.day,
                                     _check(style, MonthStyle, "style").value, _script(script))

    def __str__(self) -> str:
        return self.text()

    def to_gregorian(self, reckoning: Reckoning = Reckoning.DYNAMICAL) -> _dt.date:
        """The Gregorian day of the date; see ``to_gregorian``."""
        return to_gregorian(self, reckoning=reckoning)


@dataclasses.dataclass(frozen=True, order=True, slots=True)
class LunarMonthSpan:
    """A lunar month of a year: the ``month``, its ``first`` day, its ``length`` in days (fewer where
    the range 1600–9999 ends inside it) and the ``new_moon`` that begins it (an aware datetime of
    China's civil time; ``None`` where the printed calendars give no time)."""

    first: _dt.date
    month: LunarMonth
    length: int
    new_moon: Optional[_dt.datetime]

    def __str__(self) -> str:
        size = "大" if self.length == 30 else "小"
        return f"{self.month}{size} {self.first.isoformat()}"


# The 24 months, made once; a lunar date from the library made without the
# checks of its constructor (the library's values are in range).
_MONTHS = {(number, leap): LunarMonth(number, leap) for number in range(1, 13) for leap in (False, True)}


def _lunar(values) -> LunarDate:
    year, month, leap, day = values
    date = object.__new__(LunarDate)
    _setattr(date, "year", year)
    _setattr(date, "month", _MONTHS[month, leap])
    _setattr(date, "day", day)
    return date


def to_lunar(day: _dt.date, reckoning: Reckoning = Reckoning.DYNAMICAL) -> LunarDate:
    """The lunar date of a Gregorian day (of a moment: of its civil date in China).

    >>> import datetime
    >>> to_lunar(datetime.date(2012, 1, 22)), to_lunar(datetime.date(2012, 1, 23))
    (LunarDate(2011, LunarMonth(12), 29), LunarDate(2012, LunarMonth(1), 1))
    >>> to_lunar(datetime.date(1662, 2, 18), reckoning=Reckoning.HISTORICAL)
    LunarDate(1662, LunarMonth(1), 1)
    >>> to_lunar(datetime.date(1599, 12, 31))
    Traceback (most recent call last):
      ...
    ValueError: day 1599-12-31 is outside 1600-01-01 .. 9999-12-31
    """
    return _lunar(_core.to_lunar(_day(day), _reckoning(reckoning)))


def to_gregorian(date: LunarDate, reckoning: Reckoning = Reckoning.DYNAMICAL) -> _dt.date:
    """The Gregorian day of a lunar date; ``NoDayError`` with the calendar's reason when it has none
    (a 30th of a month of 29 days, a leap month the year lacks, a day outside 1600–9999).

    >>> to_gregorian(LunarDate(2033, LunarMonth(11, leap=True), 1))
    datetime.date(2033, 12, 22)
    >>> to_gregorian(LunarDate(2024, LunarMonth(3, leap=True), 1))
    Traceback (most recent call last):
      ...
    wannianli.NoDayError: 甲辰年没有闰三月
    """
    _check(date, LunarDate, "date")
    r = _reckoning(reckoning)
    day, reason = _core.gregorian_day_of(date.year, date.month.number, date.month.leap, date.day, r)
    if day is not None:
        return _date(day)
    text = _core.no_day_text(date.year, date.month.number, date.month.leap, date.day, reason, r, 0)
    raise NoDayError(text, date, NoDay(reason))


def leap_month(year: int, reckoning: Reckoning = Reckoning.DYNAMICAL) -> Optional[LunarMonth]:
    """The leap month of a lunar year, ``None`` when it has none.

    >>> leap_month(2012), leap_month(2024)
    (LunarMonth(4, leap=True), None)
    """
    number = _core.leap_month_of(_year(year, FIRST_YEAR - 1), _reckoning(reckoning))
    return None if number is None else LunarMonth(number, leap=True)


def month_length(year: int, month: LunarMonth, reckoning: Reckoning = Reckoning.DYNAMICAL) -> Optional[int]:
    """The days of a month of a lunar year, 29 or 30; ``None`` when the year has no such month.

    >>> month_length(2024, LunarMonth(1)), month_length(2024, LunarMonth(2, leap=True))
    (29, None)
    """
    month = _month(month)
    return _core.length_of(_year(year, FIRST_YEAR - 1), month.number, month.leap, _reckoning(reckoning))


def lunar_months(year: int, reckoning: Reckoning = Reckoning.DYNAMICAL) -> list[LunarMonthSpan]:
    """The months of a lunar year in order, 正月 to 腊月 with the leap month in its place.

    >>> [str(span) for span in lunar_months(2012)[3:6]]
    ['四月大 2012-04-21', '闰四月小 2012-05-21', '五月大 2012-06-19']
    """
    return [LunarMonthSpan(_date(first), LunarMonth(number, leap), length,
                           None if new_moon is None else _local(new_moon, offset))
            for number, leap, first, length, new_moon, offset in
            _core.months_of(_year(year, FIRST_YEAR - 1), _reckoning(reckoning))]


# ------------------------------------------------------------------ 干支


@dataclasses.dataclass(frozen=True, order=True, slots=True, init=False)
class Ganzhi:
    """One of the sixty stem-branch pairs (干支), made from its name or its position 1 .. 60
    (1 甲子, 2 乙丑, … 60 癸亥).  ``stem`` 0 .. 9 is 甲 .. 癸, ``branch`` 0 .. 11 子 .. 亥.  Pairs order
    by position; adding n moves n steps along the cycle.

    >>> Ganzhi("壬辰"), Ganzhi(29) == Ganzhi("壬辰")
    (Ganzhi('壬辰'), True)
    >>> Ganzhi("癸亥") + 1, Ganzhi("甲子") - Ganzhi("癸亥")
    (Ganzhi('甲子'), 1)
    >>> Ganzhi("壬辰").nayin(), Ganzhi("壬辰").animal
    ('常流水', '龙')
    >>> Ganzhi("甲丑")
    Traceback (most recent call last):
      ...
    ValueError: '甲丑' is not one of the sixty stem-branch pairs
    """

    position: int

    def __init__(self, pair: Union[str, int]):
        if isinstance(pair, str):
            position = _core.parse_ganzhi(pair)
            if position is None:
                raise ValueError(f"{pair!r} is not one of the sixty stem-branch pairs")
        else:
            position = _int(pair, "position")
            if not 1 <= position <= 60:
                raise ValueError(f"position {position} is outside 1 .. 60")
        _set(self, position=position)

    @property
    def stem(self) -> int:
        return (self.position - 1) % 10

    @property
    def branch(self) -> int:
        return (self.position - 1) % 12

    @property
    def animal(self) -> str:
        """The animal of the branch, e.g. 龙 for 辰."""
        return _core.animal_name(self.branch, 0)

    def text(self, script: Script = Script.SIMPLIFIED) -> str:
        """The two characters, e.g. 壬辰."""
        return _core.ganzhi_name(self.position, _script(script))

    def nayin(self, script: Script = Script.SIMPLIFIED) -> str:
        """The 纳音 of the pair, e.g. 常流水 for 壬辰."""
        return _core.nayin(self.position, _script(script))

    def __str__(self) -> str:
        return self.text()

    def __repr__(self) -> str:
        return f"Ganzhi({self.text()!r})"

    def __add__(self, steps: int) -> "Ganzhi":
        return Ganzhi((self.position - 1 + _int(steps, "steps")) % 60 + 1)

    def __sub__(self, other):
        if isinstance(other, Ganzhi):
            return (self.position - other.position) % 60
        return self + -_int(other, "steps")


def _pair(value) -> Ganzhi:
    return value if isinstance(value, Ganzhi) else Ganzhi(value)


@_value
class Pillars(_Ordered):
    """The pillars (四柱) of a day or a moment: ``year``, ``month``, ``day`` and ``hour`` (``None`` for
    a day without a time), each a ``Ganzhi``.

    >>> import datetime
    >>> print(pillars(datetime.datetime(2024, 2, 4, 17, 0)))
    甲辰年 丙寅月 戊戌日 辛酉时
    """

    year: Ganzhi
    month: Ganzhi
    day: Ganzhi
    hour: Optional[Ganzhi] = None

    def __post_init__(self):
        _set(self, year=_pair(self.year), month=_pair(self.month), day=_pair(self.day),
             hour=None if self.hour is None else _pair(self.hour))

    def _key(self):
        return (self.year, self.month, self.day, 0 if self.hour is None else self.hour.position)

    def text(self, script: Script = Script.SIMPLIFIED) -> str:
        """年 月 日 (and 时) after each pair, e.g. 甲辰年 丙寅月 甲辰日."""
        parts = [self.year.text(script) + "年", self.month.text(script) + "月", self.day.text(script) + "日"]
        if self.hour is not None:
            parts.append(self.hour.text(script) + "时")
        return " ".join(parts)

    def __str__(self) -> str:
        return self.text()

    def __repr__(self) -> str:
        hour = "" if self.hour is None else f", hour={self.hour!r}"
        return f"Pillars({self.year!r}, {self.month!r}, {self.day!r}{hour})"


# The sixty pairs, made once, by position.
_PAIRS = [None] + [Ganzhi(position) for position in range(1, 61)]


def _pillars(values) -> Pillars:
    year, month, day, hour = values
    made = object.__new__(Pillars)
    _setattr(made, "year", _PAIRS[year])
    _setattr(made, "month", _PAIRS[month])
    _setattr(made, "day", _PAIRS[day])
    _setattr(made, "hour", None if hour is None else _PAIRS[hour])
    return made


def pillars(moment: Union[_dt.date, _dt.datetime], rule: PillarRule = PillarRule.INSTANT,
            reckoning: Reckoning = Reckoning.DYNAMICAL) -> Pillars:
    """The pillars of a day (no hour; year and month change on the day of their term) or of a moment
    (year and month change at the instant of the term unless ``rule`` is ``PillarRule.DAY``; from
    23:00 the day pillar is the next day's).

    >>> import datetime
    >>> print(pillars(datetime.date(2024, 2, 4)))
    甲辰年 丙寅月 戊戌日
    >>> print(pillars(datetime.datetime(2024, 2, 4, 10, 0)))
    癸卯年 乙丑月 戊戌日 丁巳时
    """
    r = _reckoning(reckoning)
    if isinstance(moment, _dt.datetime):
        civil = _civil(moment)
        _day(civil, "moment")
        seconds = (civil - _EPOCH_TIME) // _dt.timedelta(seconds=1)
        return _pillars(_core.pillars_of_moment(seconds, _check(rule, PillarRule, "rule").value, r))
    return _pillars(_core.pillars_of_day(_day(moment), r))


def year_ganzhi(year: int) -> Ganzhi:
    """The pair of a (lunar) year number: 1984 is 甲子, 2012 壬辰."""
    return Ganzhi(_core.year_ganzhi(_int(year, "year")))


def day_ganzhi(day: _dt.date) -> Ganzhi:
    """The pair of a calendar day: 1978-10-29 is 甲子."""
    return Ganzhi(_core.day_ganzhi(_day(day)))


def find_days(year: Union[Ganzhi, str], month: Union[Ganzhi, str], day: Union[Ganzhi, str],
              start: _dt.date = FIRST_DAY, end: _dt.date = LAST_DAY,
              reckoning: Reckoning = Reckoning.DYNAMICAL) -> Iterator[_dt.date]:
    """The days from ``start`` to ``end`` (both included) whose year, month and day pillars (day
    rule) are the ones given, in date order, found a stretch of years at a time.

    >>> import datetime
    >>> list(find_days("甲辰", "丙寅", "甲辰", datetime.date(2000, 1, 1), datetime.date(2100, 12, 31)))
    [datetime.date(2024, 2, 10)]
    """
    wanted = [_pair(year).position, _pair(month).position, _pair(day).position]
    first, last, r = _day(start, "start"), _day(end, "end"), _reckoning(reckoning)
    return _find_days(wanted, first, last, r)


def _find_days(wanted, first: int, last: int, r: int) -> Iterator[_dt.date]:
    stretch = 3653  # about ten years a call
    while first <= last:
        upto = min(last, first + stretch - 1)
        for found in _core.find_days(*wanted, first, upto, r):
            yield _date(found)
        first = upto + 1


# ------------------------------------------------------------------ sky


@_value
class SolarTerm(_Ordered):
    """A solar term: ``index`` 0 .. 23 in the order of the year (0 小寒, 2 立春, … 23 冬至; odd
    indices are the principal terms), the ``date`` it falls on and its instant ``local``, an aware
    datetime of China's civil time (``None`` where only the day is known: the printed calendars to
    1928).  Terms order by time.

    >>> term = solar_terms(2024)[2]
    >>> term.name, term.date, term.local.isoformat(timespec="seconds")
    ('立春', datetime.date(2024, 2, 4), '2024-02-04T16:27:48+08:00')
    >>> print(term)
    立春 2024-02-04 16:27:48
    """

    index: int
    date: _dt.date
    local: Optional[_dt.datetime]

    def __post_init__(self):
        index = _int(self.index, "index")
        if not 0 <= index <= 23:
            raise ValueError(f"term index {index} is outside 0 .. 23")
        _check(self.date, _dt.date, "date")
        if self.local is not None:
            _check(self.local, _dt.datetime, "local")
            if self.local.utcoffset() is None or self.local.date() != self.date:
                raise ValueError("local must be an aware datetime on the term's date")
        _set(self, index=index)

    def _key(self):
        return (self.date, self.index, self.local is not None and self.local.replace(tzinfo=None))

    @property
    def name(self) -> str:
        """The term's two characters, e.g. 立春."""
        return _core.solar_term_name(self.index, 0)

    @property
    def principal(self) -> bool:
        """A principal term (中气), such as 冬至 or 雨水."""
        return self.index % 2 == 1

    @property
    def julian_day(self) -> Optional[float]:
        """The instant as a Julian Day of its own time scale (dynamical time in the ``DYNAMICAL``
        reckoning, universal time in the others), to the millisecond; ``None`` where it is not known."""
        if self.local is None:
            return None
        return (self.local - _EPOCH_TIME.replace(tzinfo=_dt.timezone.utc)) / _dt.timedelta(days=1) + 2440587.5

    def text(self, script: Script = Script.SIMPLIFIED) -> str:
        """The name and the date, with the time of day where it is known."""
        when = self.date.isoformat() if self.local is None else self.local.strftime("%Y-%m-%d %H:%M:%S")
        return f"{_core.solar_term_name(self.index, _script(script))} {when}"

    def __str__(self) -> str:
        return self.text()


def _term(values) -> SolarTerm:
    index, day, milliseconds, offset, _julian_day, known = values
    return SolarTerm(index, _date(day), _local(milliseconds, offset) if known else None)


def solar_terms(year: int, reckoning: Reckoning = Reckoning.DYNAMICAL) -> list[SolarTerm]:
    """The 24 solar terms of a Gregorian year, 小寒 to 冬至.

    >>> [term.date.isoformat() for term in solar_terms(2024)][-1]
    '2024-12-21'
    >>> solar_terms(1700, reckoning=Reckoning.HISTORICAL)[0]
    SolarTerm(index=0, date=datetime.date(1700, 1, 5), local=None)
    """
    return [_term(values) for values in _core.solar_terms(_year(year), _reckoning(reckoning))]


@_value
class MoonPhaseEvent(_Ordered):
    """A principal phase of the Moon (``phase``, a ``MoonPhase``) and its instant ``local``, an aware
    datetime of China's civil time.  Events order by time."""

    phase: MoonPhase
    local: _dt.datetime

    def __post_init__(self):
        _check(self.phase, MoonPhase, "phase")
        _check(self.local, _dt.datetime, "local")

    def _key(self):
        return (self.local, self.phase.value)

    def text(self, script: Script = Script.SIMPLIFIED) -> str:
        return f"{self.phase.text(script)} {self.local.strftime('%Y-%m-%d %H:%M:%S')}"

    def __str__(self) -> str:
        return self.text()


def _phase(values) -> MoonPhaseEvent:
    phase, milliseconds, offset = values
    return MoonPhaseEvent(MoonPhase(phase), _local(milliseconds, offset))


def moon_phases(start: _dt.date, end: _dt.date,
                reckoning: Reckoning = Reckoning.DYNAMICAL) -> Iterator[MoonPhaseEvent]:
    """The phases of the Moon on the days from ``start`` to ``end`` (both included), in order of
    time, computed a year at a time.

    >>> import datetime
    >>> for event in moon_phases(datetime.date(2024, 2, 1), datetime.date(2024, 2, 12)):
    ...     print(event)
    下弦 2024-02-03 07:19:10
    朔 2024-02-10 07:00:14
    """
    first, last, r = _day(start, "start"), _day(end, "end"), _reckoning(reckoning)
    return _moon_phases(first, last, r)


def _moon_phases(first: int, last: int, r: int) -> Iterator[MoonPhaseEvent]:
    while first <= last:
        upto = min(last, first + 365)
        for values in _core.moon_phases(first, upto, r):
            yield _phase(values)
        first = upto + 1


# ------------------------------------------------------------------ holidays


@dataclasses.dataclass(frozen=True, order=True, slots=True)
class Holiday:
    """A day off (``off_day``) or make-up working day by notice, and the holiday's ``name`` as the
    notice gives it.

    >>> print(Holiday("国庆节"), Holiday("国庆节", off_day=False))
    国庆节 休 国庆节调休 班
    """

    name: str
    off_day: bool = True

    def __post_init__(self):
        _check(self.name, str, "name")
        if not isinstance(self.off_day, int):
            raise TypeError(f"off_day must be bool, not {type(self.off_day).__name__}")
        _set(self, off_day=bool(self.off_day))

    def text(self, script: Script = Script.SIMPLIFIED) -> str:
        """The day as written: 国庆节 休, 国庆节调休 班."""
        return _core.holiday_text(self.name, self.off_day, _script(script))

    def __str__(self) -> str:
        return self.text()


class Holidays:
    """The days off and working days of the public holidays by notice, one notice a year.

    ``Holidays()`` knows the notices built into the library; ``Holidays.load()`` adds the files of
    the data directories (``wannianli/holidays/*.json`` under ``$XDG_DATA_HOME`` and
    ``$XDG_DATA_DIRS``), warning about and ignoring each file with a problem; ``add_file`` adds one
    file and raises ``HolidayFileError`` for a bad one.  Years without a notice have no holidays.

    >>> import datetime
    >>> Holidays().of(datetime.date(2024, 10, 1))
    Holiday(name='国庆节', off_day=True)
    >>> Holidays().knows(1990)
    False
    """

    __slots__ = ("_notices",)

    def __init__(self):
        self._notices = _core.Holidays()

    @classmethod
    def load(cls) -> "Holidays":
        """The built-in notices and the files of the data directories."""
        loaded, problems = _core.load_holidays()
        for path, line, reason in problems:
            warnings.warn(f"{path}:{line}: {reason}; ignored", stacklevel=2)
        holidays = cls.__new__(cls)
        holidays._notices = loaded
        return holidays

    def add_file(self, path: str) -> None:
        """Reads a notice file and makes it the notice of its year; a file with a problem raises
        ``HolidayFileError`` and changes nothing."""
        # A new set of notices, so that a call in another thread that holds
        # the old one keeps reading it unchanged.
        notices = self._notices.copy()
        problem = notices.add_file(str(path))
        if problem is not None:
            raise HolidayFileError(*problem)
        self._notices = notices

    def of(self, day: _dt.date) -> Optional[Holiday]:
        """The day's holiday, if a notice names it."""
        found = self._notices.of(_day(day))
        return None if found is None else Holiday(*found)

    def knows(self, year: int) -> bool:
        """True when a notice for the year is known."""
        return self._notices.knows(_int(year, "year"))

    def days_of(self, year: int) -> list[Tuple[_dt.date, Holiday]]:
        """The days the notice for the year names, in date order; empty without one."""
        return [(_date(day), Holiday(name, off)) for day, name, off in self._notices.days_of(_int(year, "year"))]


def holidays(year: int, files: bool = True) -> list[Tuple[_dt.date, Holiday]]:
    """The days off and working days of a year's notice: built in, and with ``files`` the files of
    the data directories (see ``Holidays.load``).

    >>> [(day.isoformat(), str(holiday)) for day, holiday in holidays(2024, files=False)[:2]]
    [('2024-01-01', '元旦 休'), ('2024-02-04', '春节调休 班')]
    """
    return (Holidays.load() if files else Holidays()).days_of(year)


# ------------------------------------------------------------------ almanac


@dataclasses.dataclass(frozen=True, order=True, slots=True)
class AlmanacPeriod:
    """A period counted in days and the ``day`` within it (from 1): ``number`` 1 .. 9 for 一九 .. 九九,
    1 .. 3 for 初伏 中伏 末伏."""

    number: int
    day: int


@_value
class Almanac(_Ordered):
    """The almanac (黄历) of a day: ``duty`` 0 .. 11 (建除十二值星), ``spirit`` 0 .. 11 (值神) and
    ``yellow_path`` (a 黄道 day), ``clash`` (the ``Ganzhi`` the day clashes with), ``sha`` (the
    ``Direction`` of 煞), ``mansion`` 0 .. 27 (二十八宿) and ``mansion_auspicious``, ``pentad`` 0 .. 71
    (七十二候), ``nine`` (数九) and ``dog_days`` (三伏) as ``AlmanacPeriod`` or ``None``, ``moon`` (a
    ``MoonShape``) and the ``moon_events`` of the day.

    >>> import datetime
    >>> print(almanac(datetime.date(2024, 2, 10)))
    满日 金匮(黄道) 冲狗(戊戌) 煞南 氐土貉(凶) 蛰虫始振 六九第6天 新月 朔 2024-02-10 07:00:14
    """

    duty: int
    spirit: int
    yellow_path: bool
    clash: Ganzhi
    sha: Direction
    mansion: int
    mansion_auspicious: bool
    pentad: int
    nine: Optional[AlmanacPeriod]
    dog_days: Optional[AlmanacPeriod]
    moon: MoonShape
    moon_events: Tuple[MoonPhaseEvent, ...] = ()

    def __post_init__(self):
        _set(self, moon_events=tuple(self.moon_events))

    def _key(self):
        return dataclasses.astuple(self)[:8] + (self.moon.value,)

    def duty_name(self, script: Script = Script.SIMPLIFIED) -> str:
        return _core.duty_name(self.duty, _script(script))

    def spirit_name(self, script: Script = Script.SIMPLIFIED) -> str:
        return _core.spirit_name(self.spirit, _script(script))

    def mansion_name(self, script: Script = Script.SIMPLIFIED) -> str:
        """The mansion in full, e.g. 角木蛟."""
        return _core.mansion_full_name(self.mansion, _script(script))

    def pentad_name(self, script: Script = Script.SIMPLIFIED) -> str:
        return _core.pentad_name(self.pentad, _script(script))

    def text(self, script: Script = Script.SIMPLIFIED) -> str:
        s = _script(script)
        parts = [self.duty_name(script) + "日",
                 f"{self.spirit_name(script)}({_core.path_name(self.yellow_path, s)})",
                 f"冲{self.clash.animal if s == 0 else _core.animal_name(self.clash.branch, s)}({self.clash.text(script)})",
                 "煞" + self.sha.text(script),
                 f"{self.mansion_name(script)}({_core.omen_name(self.mansion_auspicious, s)})",
                 self.pentad_name(script)]
        if self.nine is not None:
            parts.append(f"{_core.nine_name(self.nine.number, s)}第{self.nine.day}天")
        if self.dog_days is not None:
            parts.append(f"{_core.dog_days_name(self.dog_days.number, s)}第{self.dog_days.day}天")
        parts.append(self.moon.text(script))
        parts += [event.text(script) for event in self.moon_events]
        return " ".join(parts)

    def __str__(self) -> str:
        return self.text()


def _period(values) -> Optional[AlmanacPeriod]:
    return None if values is None else AlmanacPeriod(*values)


def _almanac(values) -> Almanac:
    duty, spirit, yellow, clash, sha, mansion, auspicious, pentad, nine, dog, moon, events = values
    return Almanac(duty, spirit, yellow, _PAIRS[clash], Direction(sha), mansion, auspicious, pentad, _period(nine),
                   _period(dog), MoonShape(moon), tuple(_phase(event) for event in events))


def almanac(day: _dt.date, reckoning: Reckoning = Reckoning.DYNAMICAL) -> Almanac:
    """The almanac of a day (see ``Almanac``)."""
    return _almanac(_core.almanac(_day(day), _reckoning(reckoning)))


# ------------------------------------------------------------------ one day


@_value
class DayInfo(_Ordered):
    """Everything the calendar says about one day: ``date``, ``lunar`` (a ``LunarDate``),
    ``month_length`` (of its lunar month), ``new_moon`` (on 初一, the new moon that begins the month,
    an aware datetime; else ``None``), ``term`` (the ``SolarTerm`` that falls on the day, or ``None``),
    ``pillars`` (year, month and day by the day rule), ``festivals`` (a tuple of ``Festival``),
    ``computed_lunar`` (historical reckoning only: the computed lunar date where the printed one
    differs), ``holiday`` (a ``Holiday`` by notice, or ``None``) and ``almanac``.  Days order by date.

    >>> import datetime
    >>> day = describe(datetime.date(2024, 2, 10))
    >>> print(day)
    2024-02-10 星期六 甲辰(龙)年正月初一 甲辰年 丙寅月 甲辰日 春节 春节 休
    >>> day.nayin, day.new_moon.isoformat()
    ('佛灯火', '2024-02-10T07:00:14.521000+08:00')
    """

    date: _dt.date
    lunar: LunarDate
    month_length: int
    new_moon: Optional[_dt.datetime]
    term: Optional[SolarTerm]
    pillars: Pillars
    festivals: Tuple[Festival, ...]
    computed_lunar: Optional[LunarDate]
    holiday: Optional[Holiday]
    almanac: Almanac

    def __post_init__(self):
        _set(self, festivals=tuple(self.festivals))

    def _key(self):
        return (self.date, self.lunar)

    @property
    def nayin(self) -> str:
        """The 纳音 of the year pillar."""
        return self.pillars.year.nayin()

    @property
    def weekday(self) -> str:
        """The day of the week as one character: 日 一 二 三 四 五 六."""
        return "一二三四五六日"[self.date.weekday()]

    @property
    def pengzu(self) -> Tuple[str, str]:
        """彭祖百忌: the sayings of the day's stem and branch."""
        return _core.pengzu(self.pillars.day.position, 0)

    def text(self, script: Script = Script.SIMPLIFIED) -> str:
        parts = [self.date.isoformat(), "星期" + self.weekday, self.lunar.text(script=script),
                 self.pillars.text(script)]
        if self.term is not None:
            parts.append(_core.solar_term_name(self.term.index, _script(script)))
        parts += [festival.text(script) for festival in self.festivals]
        if self.holiday is not None:
            parts.append(self.holiday.text(script))
        return " ".join(parts)

    def __str__(self) -> str:
        return self.text()


def describe(day: _dt.date, reckoning: Reckoning = Reckoning.DYNAMICAL,
             holidays: Optional[Holidays] = None) -> DayInfo:
    """Everything the calendar says about a day (see ``DayInfo``), with the holidays of the notices
    given (the built-in ones unless given; ``Holidays.load()`` adds the user's files).

    >>> import datetime
    >>> day = describe(datetime.date(1700, 3, 5), reckoning=Reckoning.HISTORICAL)
    >>> print(day.lunar, day.term, *day.festivals)
    庚辰(龙)年正月十五 惊蛰 1700-03-05 元宵
    """
    notices = None if holidays is None else _check(holidays, Holidays, "holidays")._notices
    (date, lunar, length, new_moon, new_moon_offset, term, pillar_values, festivals, computed, holiday,
     almanac_values) = _core.describe(_day(day), notices, _reckoning(reckoning))
    return DayInfo(_date(date), _lunar(lunar), length,
                   None if new_moon is None else _local(new_moon, new_moon_offset),
                   None if term is None else _term(term), _pillars(pillar_values),
                   tuple(Festival(festival) for festival in festivals),
                   None if computed is None else _lunar(computed),
                   None if holiday is None else Holiday(*holiday), _almanac(almanac_values))


def days(start: _dt.date, end: _dt.date, reckoning: Reckoning = Reckoning.DYNAMICAL,
         holidays: Optional[Holidays] = None) -> Iterator[DayInfo]:
    """``describe`` for every day from ``start`` to ``end``, both included, one at a time.

    >>> import datetime
    >>> [str(day.lunar) for day in days(datetime.date(2024, 2, 9), datetime.date(2024, 2, 10))]
    ['癸卯(兔)年腊月三十', '甲辰(龙)年正月初一']
    """
    first, last = _day(start, "start"), _day(end, "end")
    _reckoning(reckoning)
    return (describe(_date(number), reckoning, holidays) for number in range(first, last + 1))


# ------------------------------------------------------------ anniversaries


@dataclasses.dataclass(frozen=True, order=True, slots=True)
class Anniversary:
    """One anniversary of a lunar month and day: the ``lunar_year``, the ``date`` and the ``lunar``
    date it falls on."""

    date: _dt.date
    lunar_year: int
    lunar: LunarDate

    def __str__(self) -> str:
        return f"{self.date.isoformat()} {self.lunar}"


def anniversaries(month: LunarMonth, day: int, start_year: int, end_year: int,
                  rule: ShortMonthRule = ShortMonthRule.LAST_DAY,
                  reckoning: Reckoning = Reckoning.DYNAMICAL) -> Iterator[Anniversary]:
    """The anniversaries of a lunar month and day in the lunar years ``start_year`` to ``end_year``;
    a 30th that a year lacks is kept by ``rule``, a leap month in the ordinary month of its number
    where the year has none.

    >>> for anniversary in anniversaries(LunarMonth(1), 30, 2024, 2026):
    ...     print(anniversary)
    2024-03-09 甲辰(龙)年正月廿九
    2025-02-27 乙巳(蛇)年正月三十
    2026-03-18 丙午(马)年正月三十
    """
    month = _month(month)
    day = _int(day, "day")
    if not 1 <= day <= 30:
        raise ValueError(_core.no_day_text(2000, 1, False, day, NoDay.OUT_OF_RANGE.value, 0, 0))
    first, last = _year(start_year, FIRST_YEAR - 1), _year(end_year, FIRST_YEAR - 1)
    return _anniversaries(month, day, first, last, _check(rule, ShortMonthRule, "rule").value, _reckoning(reckoning))


def _anniversaries(month: LunarMonth, day: int, first: int, last: int, rule: int, r: int) -> Iterator[Anniversary]:
    while first <= last:
        upto = min(last, first + 99)
        for lunar_year, date, lunar in _core.anniversaries(month.number, month.leap, day, first, upto, rule, r):
            yield Anniversary(_date(date), lunar_year, _lunar(lunar))
        first = upto + 1
