// The almanac (黄历) of a day and the names of its vocabularies.
// Part of wannianli/calendar.h, which includes every part.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "wannianli/dates.h"
#include "wannianli/ganzhi.h"
#include "wannianli/sky.h"

namespace wannianli {

// The Moon's phase on a day, by the principal phases alone: the day of a
// phase has its name (新月 on the day of 朔, 上弦月, 满月, 下弦月), the days
// between two phases the name of the stretch after the earlier one (蛾眉月
// after 朔, 盈凸月 after 上弦, 亏凸月 after 望, 残月 after 下弦).
enum class MoonShape {
  New,             // 新月
  WaxingCrescent,  // 蛾眉月
  FirstQuarter,    // 上弦月
  WaxingGibbous,   // 盈凸月
  Full,            // 满月 (滿月)
  WaningGibbous,   // 亏凸月 (虧凸月)
  LastQuarter,     // 下弦月
  WaningCrescent,  // 残月 (殘月)
};
std::string_view MoonShapeName(MoonShape shape, Script script = Script::Simplified);

// The four directions, for the 煞 of a day.
enum class Direction { East, South, West, North };
// 东 南 西 北 (東 in traditional).
std::string_view DirectionName(Direction direction, Script script = Script::Simplified);

// A period counted in days, and the day within it (from 1): for 数九 the
// number 1 .. 9 of 一九 .. 九九, for 三伏 1 初伏, 2 中伏, 3 末伏.
struct AlmanacPeriod {
  int number = 1;
  int day = 1;
  friend bool operator==(const AlmanacPeriod&, const AlmanacPeriod&) = default;
};

// The almanac (黄历) of a day by the classical rules, from the day's pillars
// and the solar terms of the reckoning (the printed term days in Historical
// to 1928).  The month of 建除 and 值神 is the month of the pillars, which
// begins on the day of each sectional term (节).  The lists of activities
// suitable and unsuitable for a day (宜忌), whose tables differ from almanac
// to almanac, are not given.
struct Almanac {
  // 建除十二值星 0 .. 11 (建 除 满 平 定 执 破 危 成 收 开 闭): 建 on the day whose
  // branch is the month's, the twelve following day by day; on the day of a
  // sectional term the duty of the day before repeats.
  int duty = 0;
  // 黄道黑道十二值神 0 .. 11 (青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武
  // 司命 勾陈): 青龙 on the 子 day in 寅 and 申 months, 寅 in 卯 and 酉, 辰 in
  // 辰 and 戌, 午 in 巳 and 亥, 申 in 子 and 午, 戌 in 丑 and 未, the twelve
  // following by the day's branch.  yellowPath: a 黄道 day (青龙 明堂 金匮 天德
  // 玉堂 司命), else 黑道.
  int spirit = 0;
  bool yellowPath = false;
  // 冲: the pair the day clashes with, its stem the day's + 4 and its branch
  // opposite the day's (壬戌日 冲 丙辰); its animal is AnimalName(clash.Branch()).
  Ganzhi clash;
  // 煞: 申子辰日 煞南, 寅午戌日 煞北, 亥卯未日 煞西, 巳酉丑日 煞东.
  Direction sha = Direction::South;
  // 二十八宿 0 .. 27 (角 亢 氐 房 … 轸), one a day in a cycle of four weeks:
  // 房 虚 昴 星 on Sundays.
  int mansion = 0;
  // Whether the mansion is auspicious (吉) as the almanacs have it; see
  // MansionIsAuspicious.
  bool mansionAuspicious = false;
  // 七十二候 0 .. 71: three for each term, in the order of the terms of
  // SolarTermsOf (0 .. 2 those of 小寒, … 69 .. 71 those of 冬至).  The first
  // from the day of the term, the second from its 6th day, the third from its
  // 11th day to the day before the next term.
  int pentad = 0;
  // 数九: nine periods of nine days from the day of 冬至 (一九 day 1);
  // nullopt on the other days of the year.
  std::optional<AlmanacPeriod> nine;
  // 三伏: 初伏 from the third 庚 day counted from the day of 夏至 (that day
  // counted when it is a 庚 day), for 10 days; 中伏 to the day before 末伏, 10
  // or 20 days; 末伏 from the first 庚 day counted from the day of 立秋, for
  // 10 days.  nullopt on the other days.
  std::optional<AlmanacPeriod> dogDays;
  // The Moon's phase on the day (see MoonShape) and the phases that fall on
  // it (none or one), as MoonPhasesBetween gives them.
  MoonShape moon = MoonShape::New;
  std::vector<MoonPhaseEvent> moonEvents;
  friend bool operator==(const Almanac&, const Almanac&) = default;
};

// The almanac of a day; nullopt outside FirstDay .. LastDay.
std::optional<Almanac> AlmanacOf(std::chrono::sys_days day, Reckoning reckoning = Reckoning::Dynamical);

// One table per vocabulary; each name is empty outside its range.
// 建 除 满 平 定 执 破 危 成 收 开 闭 (滿 執 開 閉 in traditional).
std::string_view DutyName(int duty, Script script = Script::Simplified);
// 青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈 (青龍 金匱 勾陳).
std::string_view SpiritName(int spirit, Script script = Script::Simplified);
// The mansion in one character (角 … 轸) and in full, with its luminary and
// animal (角木蛟 … 轸水蚓; 虛 婁 畢 參 張 軫, 龍 豬 雞 烏 馬 in traditional).
// 壁水貐 keeps 貐 in both scripts, as almanacs print it.
std::string_view MansionName(int mansion, Script script = Script::Simplified);
std::string_view MansionFullName(int mansion, Script script = Script::Simplified);
// 吉 or 凶 as the mansions' verses of the almanacs (通书, 农民历) judge them:
// 角 房 尾 箕 斗 室 壁 娄 胃 毕 参 井 张 轸 auspicious, the other fourteen not.
// Almanacs differ on a few (奎 娄 觜 参 among them); this is one common table.
bool MansionIsAuspicious(int mansion);
// 彭祖百忌: the saying of the day's stem, then that of its branch (甲不开仓财物耗散,
// 子不问卜自惹祸殃).
std::array<std::string_view, 2> PengzuSayings(Ganzhi day, Script script = Script::Simplified);
// The name of pentad 0 .. 71 (雁北乡 … 水泉动), as Almanac counts them.
std::string_view PentadName(int pentad, Script script = Script::Simplified);
// 一九 … 九九 for 1 .. 9; 初伏 中伏 末伏 for 1 .. 3.  Alike in both scripts.
std::string_view NineName(int number, Script script = Script::Simplified);
std::string_view DogDaysName(int number, Script script = Script::Simplified);
// 黄道 (黃道 in traditional) for a day of the yellow path, else 黑道.
std::string_view PathName(bool yellowPath, Script script = Script::Simplified);
// 吉 for an auspicious mansion, else 凶; alike in both scripts.
std::string_view OmenName(bool auspicious, Script script = Script::Simplified);

}  // namespace wannianli
