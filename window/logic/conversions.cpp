#include "conversions.h"

#include "date_ganzhi.h"
#include "ganzhi.h"

namespace {

const QString kMonthCharacters = QStringLiteral("正二三四五六七八九十冬腊");
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
// Day n at characters 2n − 1 .. 2n; days 20 and 30 are written 廿十 and 卅十.
const QString kDayNames = QStringLiteral(
    "初一初二初三初四初五初六初七初八初九初十十一十二十三十四十五十六十七十八十九廿十廿一廿二廿三廿四廿五廿六廿七廿八廿"
    "九卅十");

QString DayName(QDate date) { return QString::fromStdString(Module干支::DayGanzhi(ToYmd(date))); }

}  // namespace

QString DateConversions::公历转为农历(QDate date) {
  if (!date.isValid()) return {};
  const QString S = date.toString(QStringLiteral("yyyy-MM-dd"));
  table_.EnsureYear(date.year());
  for (const QString& item : table_.List汇总)
    if (item.startsWith(S)) return ItemLunarText(item) + QStringLiteral("日");
  return {};
}

QString DateConversions::农历转为公历(QDate lunarDate, int16_t ordinaryFlag) {
  if (!lunarDate.isValid()) return {};
  return 农历转为公历(lunarDate.year(), lunarDate.month(), lunarDate.day(), ordinaryFlag);
}

QString DateConversions::农历转为公历(int Y, int M, int N, int16_t ordinaryFlag) {
  if (Y < 1000 || Y > 9999 || M < 1 || M > 12 || N < 1 || N > 30) return {};
  const QString yearText = QString::number(Y);
  if (table_.List汇总.size() <= 99 || !table_.List汇总[99].startsWith(yearText))
    table_.BuildYearTable(static_cast<int16_t>(Y));

  // The days of the lunar year that begins in Y: from its 正月初一 to the day
  // before the next 正月初一, which lies in Y + 1.
  const QString kFirstMonth = QStringLiteral("正");
  List转换.clear();
  qsizetype i0 = 0;
  for (qsizetype i = 0; i < table_.List汇总.size(); ++i)
    if (table_.List汇总[i].contains(kFirstMonth)) {
      i0 = i;
      break;
    }
  List转换.append(table_.List汇总.mid(i0));
  // There is no year after 9999 to take the last days of the lunar year from.
  if (Y < 9999) {
    table_.BuildYearTable(static_cast<int16_t>(Y + 1));
    for (const QString& item : table_.List汇总) {
      if (item.contains(kFirstMonth)) break;
      List转换.append(item);
    }
  }

  const bool ordinary = ordinaryFlag == -1;
  for (const QString& e : List转换) {
    const QString monthCharacter = e.mid(ordinary ? 17 : 18, 1);
    const QString dayText = e.mid(ordinary ? 19 : 20, 2);
    if (kMonthCharacters.indexOf(monthCharacter) + 1 != M || monthCharacter.isEmpty()) continue;
    const qsizetype p = dayText.size() == 2 ? kDayNames.indexOf(dayText) + 1 : 0;
    const bool matches = (dayText == QStringLiteral("二十") && N == 20) ||
                         (dayText == QStringLiteral("三十") && N == 30) || (p > 0 && (p + 1) / 2.0 == N);
    if (matches) return e.left(10);
  }
  return {};
}

QString DateConversions::获取公历的干支六字(QDate date) {
  if (!date.isValid()) return {};
  公历转为农历(date);
  const DateGanzhi g = GanzhiOfDate(table_, date);
  if (!g.nayin.isEmpty()) Lb纳音 = g.nayin;
  return g.SixCharacters();
}

QString DateConversions::获取公历的干支八字(QDate date, int16_t hourIndex) {
  if (!date.isValid() || hourIndex < 1 || hourIndex > 12) return {};
  const QString hour = QString::fromStdString(
      Module干支::HourGanzhi(DayName(date).left(1).toStdString(), kBranches.mid(hourIndex - 1, 1).toStdString()));
  return 获取公历的干支六字(date) + u' ' + hour + QStringLiteral("时");
}

QString DateConversions::获取公历的时辰顺序(QDate date) {
  if (!date.isValid()) return {};
  return TwelveDoubleHours(DayName(date));
}
