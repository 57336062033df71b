#include "conversions.h"

#include "calendar_text.h"
#include "window_script.h"

namespace {

// The day of a valid date inside the calendar's range.
std::optional<std::chrono::sys_days> DayInRange(QDate date) {
  if (!date.isValid()) return std::nullopt;
  const std::chrono::sys_days day = ToSysDays(date);
  return wannianli::InRange(day) ? std::optional(day) : std::nullopt;
}

}  // namespace

QString DateConversions::公历转为农历(QDate date) const {
  const auto day = DayInRange(date);
  if (!day) return {};
  return FromUtf8(wannianli::LunarDateText(*wannianli::ToLunar(*day, Scale()), Script())) + u'日';
}

QString DateConversions::农历转为公历(QDate lunarDate, int16_t ordinaryFlag) const {
  if (!lunarDate.isValid()) return {};
  return 农历转为公历(lunarDate.year(), lunarDate.month(), lunarDate.day(), ordinaryFlag);
}

QString DateConversions::农历转为公历(int Y, int M, int N, int16_t ordinaryFlag) const {
  const auto day = wannianli::ToGregorian({Y, {M, ordinaryFlag != -1}, N}, Scale());
  return day ? DateText(*day) : QString();
}

QString DateConversions::获取公历的干支六字(QDate date) const {
  const auto day = DayInRange(date);
  if (!day) return {};
  return SixCharacters(*wannianli::PillarsOf(*day, Scale()));
}

QString DateConversions::获取公历的干支八字(QDate date, int16_t hourIndex) const {
  if (!date.isValid() || hourIndex < 1 || hourIndex > 12) return {};
  const QString six = 获取公历的干支六字(date);
  if (six.isEmpty()) return {};
  const wannianli::Ganzhi hour = wannianli::HourGanzhi(wannianli::DayGanzhi(ToSysDays(date)), hourIndex - 1);
  return six + u' ' + GanzhiText(hour) + WindowText("时", Script());
}

QString DateConversions::获取公历的时辰顺序(QDate date) const {
  if (!date.isValid()) return {};
  return DoubleHoursText(wannianli::DayGanzhi(ToSysDays(date)));
}
