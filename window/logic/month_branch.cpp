#include "month_branch.h"

QString MonthBranchOf(const YearTable& table, QDate date) {
  const QString S = date.toString(QStringLiteral("yyyy-MM-dd"));
  const int d = date.day();
  QString N;
  for (qsizetype i = 0; i < table.List节气.size(); ++i) {
    const QString& item = table.List节气[i];
    if (item.left(7) != S.left(7)) continue;
    const int t = item.mid(8, 2).toInt();
    if (t < 15 && t > d) N = i == 0 ? QStringLiteral("冬至") : table.List节气[i - 1].right(2);
    if (t <= d) N = item.right(2);
  }
  // Position p (from 1) of the term among the terms from 大雪; 1 when none.
  const qsizetype p = N.isEmpty() ? 1 : SolarTermText.indexOf(N) + 1;
  const qsizetype k = (p + 1) / 2;
  static const QString kDoubledBranches = [] {
    QString doubled;
    for (QChar branch : QStringLiteral("子丑寅卯辰巳午未申酉戌亥")) doubled += QString(2, branch);
    return doubled;
  }();
  return k >= 1 && k <= kDoubledBranches.size() ? kDoubledBranches.mid(k - 1, 1) : QString();
}
