#include "ics.h"

#include <QHash>
#include <QStringList>
#include <utility>

#include "conversions.h"
#include "term_times.h"

namespace {

const QString kNoTerm = QStringLiteral("空空");

// The festivals of the ordinary (not leap) months, by month and day name.
const QHash<QString, QString>& Festivals() {
  static const QHash<QString, QString> festivals = {
      {QStringLiteral("正月初一"), QStringLiteral("春节")}, {QStringLiteral("正月十五"), QStringLiteral("元宵")},
      {QStringLiteral("五月初五"), QStringLiteral("端午")}, {QStringLiteral("七月初七"), QStringLiteral("七夕")},
      {QStringLiteral("八月十五"), QStringLiteral("中秋")}, {QStringLiteral("九月初九"), QStringLiteral("重阳")},
      {QStringLiteral("腊月初八"), QStringLiteral("腊八")},
  };
  return festivals;
}

// A year-table item taken apart: lunar text such as 壬辰(龙)年闰四月初一, the
// month and day names (闰四月, 初一) and the term's name (empty for none).
struct Day {
  QDate date;
  QString lunarText;
  QString monthAndDay;  // e.g. 闰四月初一
  QString dayName;      // e.g. 初一
  QString term;
};

Day TakeApart(const QString& item) {
  Day day;
  day.date = QDate::fromString(item.left(10), QStringLiteral("yyyy-MM-dd"));
  day.lunarText = ItemLunarText(item);
  day.monthAndDay = day.lunarText.mid(6);  // after the year name and 年
  day.dayName = day.lunarText.right(2);
  if (item.right(2) != kNoTerm) day.term = item.right(2);
  return day;
}

QString Basic(QDate date) { return date.toString(QStringLiteral("yyyyMMdd")); }

class Writer {
 public:
  explicit Writer(const QDateTime& stamp)
      : stamp_(stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1()) {}

  void Line(const QString& name, const QString& value) { text_ += FoldContentLine((name + u':' + value).toUtf8()); }

  // An all-day event on date.  kind keeps the UIDs of one day apart.
  void Event(QDate date, const QString& kind, const QString& summary, const QString& description,
             const QString& category) {
    Line(QStringLiteral("BEGIN"), QStringLiteral("VEVENT"));
    Line(QStringLiteral("UID"), Basic(date) + u'-' + kind + QStringLiteral("@nongli.wannianli"));
    Line(QStringLiteral("DTSTAMP"), QString::fromLatin1(stamp_));
    Line(QStringLiteral("DTSTART;VALUE=DATE"), Basic(date));
    Line(QStringLiteral("DTEND;VALUE=DATE"), Basic(date.addDays(1)));
    Line(QStringLiteral("SUMMARY"), EscapeText(summary));
    Line(QStringLiteral("DESCRIPTION"), EscapeText(description));
    Line(QStringLiteral("CATEGORIES"), EscapeText(category));
    Line(QStringLiteral("TRANSP"), QStringLiteral("TRANSPARENT"));
    Line(QStringLiteral("END"), QStringLiteral("VEVENT"));
  }

  // The text written since the last call.
  QByteArray Take() { return std::exchange(text_, {}); }

 private:
  QByteArray stamp_;
  QByteArray text_;
};

}  // namespace

QByteArray FoldContentLine(const QByteArray& line) {
  constexpr int kMaxOctets = 75;
  QByteArray folded;
  int used = 0;  // octets on the current physical line
  for (qsizetype i = 0; i < line.size();) {
    // The whole UTF-8 character starting at i.
    qsizetype length = 1;
    while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
    if (used + length > kMaxOctets) {
      folded += "\r\n ";
      used = 1;
    }
    folded += line.mid(i, length);
    used += int(length);
    i += length;
  }
  return folded + "\r\n";
}

QString EscapeText(const QString& text) {
  QString escaped;
  for (const QChar c : text) {
    if (c == u'\\' || c == u';' || c == u',') {
      escaped += u'\\';
      escaped += c;
    } else if (c == u'\n') {
      escaped += QStringLiteral("\\n");
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void WriteLunarCalendarIcs(YearTable& table, int first, int last, const QDateTime& stamp,
                           const std::function<void(const QByteArray&)>& write) {
  Writer out(stamp);
  out.Line(QStringLiteral("BEGIN"), QStringLiteral("VCALENDAR"));
  out.Line(QStringLiteral("VERSION"), QStringLiteral("2.0"));
  out.Line(QStringLiteral("PRODID"), QStringLiteral("-//wannianli//nongli " NONGLI_VERSION "//ZH"));
  out.Line(QStringLiteral("CALSCALE"), QStringLiteral("GREGORIAN"));
  out.Line(QStringLiteral("METHOD"), QStringLiteral("PUBLISH"));
  const QString name = first == last ? QStringLiteral("农历 %1").arg(first)
                                     : QStringLiteral("农历 %1–%2").arg(first).arg(last);
  out.Line(QStringLiteral("X-WR-CALNAME"), EscapeText(name));

  for (int year = first; year <= last; ++year) {
    // The local time of each term, by name.
    QHash<QString, QString> termTimes;
    for (const SolarTermInstant& term : SolarTermInstants(year)) termTimes.insert(term.name, LocalTimeText(term));

    table.EnsureYear(year);
    const QStringList items = table.List汇总;
    for (qsizetype i = 0; i < items.size(); ++i) {
      const Day day = TakeApart(items[i]);
      if (!day.date.isValid()) continue;
      if (!day.term.isEmpty()) {
        const QString time = termTimes.value(day.term);
        out.Event(day.date, QStringLiteral("term"), day.term,
                  time.isEmpty() ? day.lunarText : QStringLiteral("交节时刻 %1（当地时间）").arg(time),
                  QStringLiteral("节气"));
      }
      // The eve of the new year: the day before 正月初一, which never falls on
      // 1 January, so the eve is always in the same year table.
      const bool eve = i + 1 < items.size() && TakeApart(items[i + 1]).monthAndDay == QStringLiteral("正月初一");
      const QString festival = eve ? QStringLiteral("除夕") : Festivals().value(day.monthAndDay);
      if (!festival.isEmpty()) {
        out.Event(day.date, QStringLiteral("festival"), festival, day.lunarText, QStringLiteral("节日"));
      } else if (day.dayName == QStringLiteral("初一") || day.dayName == QStringLiteral("十五")) {
        out.Event(day.date, QStringLiteral("lunar"), day.monthAndDay, day.lunarText, QStringLiteral("农历"));
      }
    }
    write(out.Take());
  }
  out.Line(QStringLiteral("END"), QStringLiteral("VCALENDAR"));
  write(out.Take());
}
