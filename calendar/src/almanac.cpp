// The almanac of a day (黄历): the duties, spirits, clashes, mansions, sayings,
// pentads, the nine periods after the winter solstice and the dog days, from
// the day's pillars and the terms of its reckoning; and the Moon's phases
// from the closed-form series of the new moons.
#include <algorithm>
#include <cmath>

#include "new_moons.h"
#include "solar_terms.h"
#include "wannianli/calendar.h"
#include "year_data.h"

namespace wannianli {

using namespace std::chrono;
using detail::GregorianYearOf;
using detail::YearDataOf;

namespace {

template <typename Table>
std::string_view Entry(const Table& table, int i) {
  return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : std::string_view{};
}

template <typename Table>
std::string_view Entry(const Table& simplified, const Table& traditional, int i, Script script) {
  return Entry(script == Script::Traditional ? traditional : simplified, i);
}

// ---------------------------------------------------------------- tables

// 建除十二值星.
constexpr std::array<std::string_view, 12> kDuties = {"建", "除", "满", "平", "定", "执",
                                                      "破", "危", "成", "收", "开", "闭"};
constexpr std::array<std::string_view, 12> kTraditionalDuties = {"建", "除", "滿", "平", "定", "執",
                                                                 "破", "危", "成", "收", "開", "閉"};

// 黄道黑道十二值神, in the order they follow 青龙 day by day.
constexpr std::array<std::string_view, 12> kSpirits = {"青龙", "明堂", "天刑", "朱雀", "金匮", "天德",
                                                       "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"};
constexpr std::array<std::string_view, 12> kTraditionalSpirits = {"青龍", "明堂", "天刑", "朱雀", "金匱", "天德",
                                                                  "白虎", "玉堂", "天牢", "玄武", "司命", "勾陳"};
// 黄道: 青龙 明堂 金匮 天德 玉堂 司命.
constexpr std::array<bool, 12> kYellowPath = {true,  true, false, false, true, true,
                                              false, true, false, false, true, false};
// The branch of the day of 青龙, by the branch of the month: 子 in 寅 and 申
// months, 寅 in 卯 and 酉, 辰 in 辰 and 戌, 午 in 巳 and 亥, 申 in 子 and 午,
// 戌 in 丑 and 未.
constexpr std::array<int, 12> kGreenDragonDay = {8, 10, 0, 2, 4, 6, 8, 10, 0, 2, 4, 6};

// 煞 by the day's branch: 申子辰 south, 寅午戌 north, 亥卯未 west, 巳酉丑 east.
constexpr std::array<Direction, 12> kSha = {Direction::South, Direction::East, Direction::North, Direction::West,
                                            Direction::South, Direction::East, Direction::North, Direction::West,
                                            Direction::South, Direction::East, Direction::North, Direction::West};
constexpr std::array<std::string_view, 4> kDirections = {"东", "南", "西", "北"};
constexpr std::array<std::string_view, 4> kTraditionalDirections = {"東", "南", "西", "北"};

// 二十八宿, from 角.  In full each carries its luminary (木 金 土 日 月 火 水, the
// days of the week from Thursday) and animal.
constexpr std::array<std::string_view, 28> kMansions = {"角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女",
                                                        "虚", "危", "室", "壁", "奎", "娄", "胃", "昴", "毕", "觜",
                                                        "参", "井", "鬼", "柳", "星", "张", "翼", "轸"};
constexpr std::array<std::string_view, 28> kTraditionalMansions = {
    "角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虛", "危", "室", "壁",
    "奎", "婁", "胃", "昴", "畢", "觜", "參", "井", "鬼", "柳", "星", "張", "翼", "軫"};
constexpr std::array<std::string_view, 28> kMansionFullNames = {
    "角木蛟", "亢金龙", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹", "斗木獬", "牛金牛", "女土蝠",
    "虚日鼠", "危月燕", "室火猪", "壁水貐", "奎木狼", "娄金狗", "胃土雉", "昴日鸡", "毕月乌", "觜火猴",
    "参水猿", "井木犴", "鬼金羊", "柳土獐", "星日马", "张月鹿", "翼火蛇", "轸水蚓"};
constexpr std::array<std::string_view, 28> kTraditionalMansionFullNames = {
    "角木蛟", "亢金龍", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹", "斗木獬", "牛金牛", "女土蝠",
    "虛日鼠", "危月燕", "室火豬", "壁水貐", "奎木狼", "婁金狗", "胃土雉", "昴日雞", "畢月烏", "觜火猴",
    "參水猿", "井木犴", "鬼金羊", "柳土獐", "星日馬", "張月鹿", "翼火蛇", "軫水蚓"};
// 吉 by the first line of each mansion's verse in the almanacs (角星造作主荣昌,
// 亢星造作长房当, …), as the Taiwanese 农民历 tabulates them.
constexpr std::array<bool, 28> kMansionAuspicious = {
    true,  false, false, true,  false, true,  true,   // 角 亢 氐 房 心 尾 箕
    true,  false, false, false, false, true,  true,   // 斗 牛 女 虚 危 室 壁
    false, true,  true,  false, true,  false, true,   // 奎 娄 胃 昴 毕 觜 参
    true,  false, false, false, true,  false, true};  // 井 鬼 柳 星 张 翼 轸
// The mansions follow each other day by day, in step with the week (房 虚 昴
// 星, the 日 mansions, on Sundays): 2026-02-17, a Tuesday, is 室 (火).
constexpr sys_days kMansionEpoch{2026y / February / 17};
constexpr int kMansionOfEpoch = 12;

// 彭祖百忌: one saying for each stem and one for each branch.
constexpr std::array<std::string_view, 10> kStemSayings = {
    "甲不开仓财物耗散", "乙不栽植千株不长", "丙不修灶必见灾殃", "丁不剃头头必生疮", "戊不受田田主不祥",
    "己不破券二比并亡", "庚不经络织机虚张", "辛不合酱主人不尝", "壬不泱水更难提防", "癸不词讼理弱敌强"};
constexpr std::array<std::string_view, 10> kTraditionalStemSayings = {
    "甲不開倉財物耗散", "乙不栽植千株不長", "丙不修灶必見災殃", "丁不剃頭頭必生瘡", "戊不受田田主不祥",
    "己不破券二比並亡", "庚不經絡織機虛張", "辛不合醬主人不嘗", "壬不泱水更難提防", "癸不詞訟理弱敵強"};
constexpr std::array<std::string_view, 12> kBranchSayings = {
    "子不问卜自惹祸殃", "丑不冠带主不还乡", "寅不祭祀神鬼不尝", "卯不穿井水泉不香",
    "辰不哭泣必主重丧", "巳不远行财物伏藏", "午不苫盖屋主更张", "未不服药毒气入肠",
    "申不安床鬼祟入房", "酉不会客醉坐颠狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎"};
constexpr std::array<std::string_view, 12> kTraditionalBranchSayings = {
    "子不問卜自惹禍殃", "丑不冠帶主不還鄉", "寅不祭祀神鬼不嘗", "卯不穿井水泉不香",
    "辰不哭泣必主重喪", "巳不遠行財物伏藏", "午不苫蓋屋主更張", "未不服藥毒氣入腸",
    "申不安床鬼祟入房", "酉不會客醉坐顛狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎"};

// 七十二候, three to a term, from 小寒 (term 0) to 冬至 (term 23), in both scripts.
struct Pentad {
  std::string_view simplified, traditional;
};
constexpr std::array<std::array<Pentad, 3>, 24> kPentads = {{
    {{{"雁北乡", "雁北鄉"}, {"鹊始巢", "鵲始巢"}, {"雉始雊", "雉始雊"}}},                                  // 小寒
    {{{"鸡始乳", "雞始乳"}, {"征鸟厉疾", "征鳥厲疾"}, {"水泽腹坚", "水澤腹堅"}}},                          // 大寒
    {{{"东风解冻", "東風解凍"}, {"蛰虫始振", "蟄蟲始振"}, {"鱼陟负冰", "魚陟負冰"}}},                      // 立春
    {{{"獭祭鱼", "獺祭魚"}, {"候雁北", "候雁北"}, {"草木萌动", "草木萌動"}}},                              // 雨水
    {{{"桃始华", "桃始華"}, {"仓庚鸣", "倉庚鳴"}, {"鹰化为鸠", "鷹化為鳩"}}},                              // 惊蛰
    {{{"玄鸟至", "玄鳥至"}, {"雷乃发声", "雷乃發聲"}, {"始电", "始電"}}},                                  // 春分
    {{{"桐始华", "桐始華"}, {"田鼠化为鴽", "田鼠化為鴽"}, {"虹始见", "虹始見"}}},                          // 清明
    {{{"萍始生", "萍始生"}, {"鸣鸠拂其羽", "鳴鳩拂其羽"}, {"戴胜降于桑", "戴勝降于桑"}}},                  // 谷雨
    {{{"蝼蝈鸣", "螻蟈鳴"}, {"蚯蚓出", "蚯蚓出"}, {"王瓜生", "王瓜生"}}},                                  // 立夏
    {{{"苦菜秀", "苦菜秀"}, {"靡草死", "靡草死"}, {"麦秋至", "麥秋至"}}},                                  // 小满
    {{{"螳螂生", "螳螂生"}, {"鵙始鸣", "鵙始鳴"}, {"反舌无声", "反舌無聲"}}},                              // 芒种
    {{{"鹿角解", "鹿角解"}, {"蜩始鸣", "蜩始鳴"}, {"半夏生", "半夏生"}}},                                  // 夏至
    {{{"温风至", "溫風至"}, {"蟋蟀居壁", "蟋蟀居壁"}, {"鹰始挚", "鷹始摯"}}},                              // 小暑
    {{{"腐草为萤", "腐草為螢"}, {"土润溽暑", "土潤溽暑"}, {"大雨行时", "大雨行時"}}},                      // 大暑
    {{{"凉风至", "涼風至"}, {"白露降", "白露降"}, {"寒蝉鸣", "寒蟬鳴"}}},                                  // 立秋
    {{{"鹰乃祭鸟", "鷹乃祭鳥"}, {"天地始肃", "天地始肅"}, {"禾乃登", "禾乃登"}}},                          // 处暑
    {{{"鸿雁来", "鴻雁來"}, {"玄鸟归", "玄鳥歸"}, {"群鸟养羞", "群鳥養羞"}}},                              // 白露
    {{{"雷始收声", "雷始收聲"}, {"蛰虫坯户", "蟄蟲坯戶"}, {"水始涸", "水始涸"}}},                          // 秋分
    {{{"鸿雁来宾", "鴻雁來賓"}, {"雀入大水为蛤", "雀入大水為蛤"}, {"菊有黄花", "菊有黃花"}}},              // 寒露
    {{{"豺乃祭兽", "豺乃祭獸"}, {"草木黄落", "草木黃落"}, {"蛰虫咸俯", "蟄蟲咸俯"}}},                      // 霜降
    {{{"水始冰", "水始冰"}, {"地始冻", "地始凍"}, {"雉入大水为蜃", "雉入大水為蜃"}}},                      // 立冬
    {{{"虹藏不见", "虹藏不見"}, {"天气上升地气下降", "天氣上升地氣下降"}, {"闭塞而成冬", "閉塞而成冬"}}},  // 小雪
    {{{"鹖鴠不鸣", "鶡鴠不鳴"}, {"虎始交", "虎始交"}, {"荔挺出", "荔挺出"}}},                              // 大雪
    {{{"蚯蚓结", "蚯蚓結"}, {"麋角解", "麋角解"}, {"水泉动", "水泉動"}}},                                  // 冬至
}};

constexpr std::array<std::string_view, 9> kNines = {"一九", "二九", "三九", "四九", "五九",
                                                    "六九", "七九", "八九", "九九"};
constexpr std::array<std::string_view, 3> kDogDays = {"初伏", "中伏", "末伏"};

constexpr std::array<std::string_view, 4> kMoonPhases = {"朔", "上弦", "望", "下弦"};
constexpr std::array<std::string_view, 8> kMoonShapes = {"新月", "蛾眉月", "上弦月", "盈凸月",
                                                         "满月", "亏凸月", "下弦月", "残月"};
constexpr std::array<std::string_view, 8> kTraditionalMoonShapes = {"新月", "蛾眉月", "上弦月", "盈凸月",
                                                                    "滿月", "虧凸月", "下弦月", "殘月"};

// ------------------------------------------------------------ the terms

constexpr int kSummerSolstice = 11;  // 夏至
constexpr int kAutumnBegins = 14;    // 立秋
constexpr int kWinterSolstice = 23;  // 冬至
constexpr int kGengStem = 6;         // 庚

int DayCount(sys_days day) { return static_cast<int>(day.time_since_epoch().count()); }

// The day (days since 1970-01-01) of the winter solstice of December year − 1.
// For FirstYear, whose year before is not covered, the solstice is computed
// (in universal time for Historical, which has no printed terms before 1600).
int WinterSolsticeBefore(int year, Reckoning reckoning) {
  if (year > static_cast<int>(FirstYear)) return YearDataOf(year - 1, reckoning)->termDays[kWinterSolstice];
  const double local = ModuleQuenboXelmar::WinterSolsticeBefore(year, detail::ScaleOf(reckoning));
  return static_cast<int>(ModuleQuenboXelmar::DayNumberOf(local)) - detail::kDayNumberOf1970;
}

// The first 庚 day on or after a day.
int FirstGengDayFrom(int dayCount) {
  const int stem = DayGanzhi(sys_days{days{dayCount}}).Stem();
  return dayCount + FloorMod(kGengStem - stem, 10);
}

std::optional<AlmanacPeriod> DogDaysOf(const detail::YearData& data, int d) {
  const int early = FirstGengDayFrom(data.termDays[kSummerSolstice]) + 20;  // the third 庚 day
  const int late = FirstGengDayFrom(data.termDays[kAutumnBegins]);
  if (d < early || d >= late + 10) return std::nullopt;
  if (d < early + 10) return AlmanacPeriod{1, d - early + 1};
  if (d < late) return AlmanacPeriod{2, d - early - 10 + 1};
  return AlmanacPeriod{3, d - late + 1};
}

// ------------------------------------------------------------ the Moon

// The core's time scale of the instants, the reckoning's (detail::ScaleOf).
using Scale = ModuleQuenboXelmar::TimeScale;

// Phases are counted along the lunations: phase q is quarter q mod 4 of
// lunation floor(q / 4) of the series (lunation 0 the new moon of 2000-01-06).
constexpr double kQuarterLunation = ModuleQuenboXelmar::SynodicMonth / 4;

// Lunation and quarter of phase q.
struct PhaseIndex {
  double lunation;
  int quarter;
};
PhaseIndex IndexOf(long long q) {
  const long long lunation = q >= 0 ? q / 4 : -((3 - q) / 4);
  return {static_cast<double>(lunation), static_cast<int>(q - 4 * lunation)};
}

// Phase q counted on a scale, and its civil time as a local JulianDay.
struct Phase {
  ModuleQuenboXelmar::Instant instant;
  double civil;
};
Phase PhaseAt(long long q, Scale scale) {
  const PhaseIndex i = IndexOf(q);
  const ModuleQuenboXelmar::Instant instant{ModuleQuenboXelmar::MoonPhaseOn(i.lunation, i.quarter, scale), scale};
  return {instant, ModuleQuenboXelmar::CivilJulianDay(instant)};
}

// The civil time of the mean phase of phase q.
double MeanPhaseAt(long long q, Scale scale) {
  const PhaseIndex i = IndexOf(q);
  return ModuleQuenboXelmar::CivilJulianDay({ModuleQuenboXelmar::MeanMoonPhase(i.lunation + 0.25 * i.quarter), scale});
}

// Every phase lies within 0.85 days of its mean phase; a day leaves room for
// the change of the offset of civil time in 1928 and for ΔT's change between
// the two instants.
constexpr double kPhaseFromMean = 1.0;

// The phase whose mean instant is about the last at or before a local
// JulianDay: a guess, made without the offset of civil time or ΔT, that the
// callers correct.
long long PhaseNear(double local) {
  return static_cast<long long>(std::floor((local - ModuleQuenboXelmar::MeanNewMoonEpoch) / kQuarterLunation));
}

MoonPhase PhaseOf(long long q) { return static_cast<MoonPhase>(FloorMod(q, 4)); }

MoonPhaseEvent EventOf(long long q, const Phase& phase) {
  return {PhaseOf(q), detail::LocalInstant(phase.civil), detail::LibraryInstant(phase.instant)};
}

// The midnights that begin and end a day, as local JulianDays.
double StartOf(sys_days day) { return static_cast<double>(JulianDayNumber(day)) - 0.5; }
double EndOf(sys_days day) { return static_cast<double>(JulianDayNumber(day)) + 0.5; }

// The Moon on a day: its shape and the phase that falls on it, if one does.
// The mean phases decide most days; a phase is computed only where its mean
// lies within a day of the day.
void MoonOfDay(sys_days day, Scale scale, Almanac& almanac) {
  const double start = StartOf(day);
  const double end = EndOf(day);
  // q: the last phase that may come before the end of the day; every later
  // one comes after it.
  long long q = PhaseNear(end);
  while (MeanPhaseAt(q + 1, scale) - kPhaseFromMean < end) ++q;
  while (MeanPhaseAt(q, scale) - kPhaseFromMean >= end) --q;
  std::optional<Phase> t;
  if (MeanPhaseAt(q, scale) + kPhaseFromMean >= end) {
    t = PhaseAt(q, scale);
    if (t->civil >= end) {
      --q;  // its mean lies more than six days before the end of the day
      t.reset();
    }
  }
  // q is the last phase before the end of the day; does it fall on the day?
  if (!t && MeanPhaseAt(q, scale) + kPhaseFromMean >= start) t = PhaseAt(q, scale);
  const int phase = static_cast<int>(PhaseOf(q));
  almanac.moonEvents.clear();
  if (t && t->civil >= start) {
    almanac.moon = static_cast<MoonShape>(2 * phase);
    almanac.moonEvents.push_back(EventOf(q, *t));
  } else {
    almanac.moon = static_cast<MoonShape>(2 * phase + 1);
  }
}

}  // namespace

// ------------------------------------------------------------------ API

std::vector<MoonPhaseEvent> MoonPhasesBetween(sys_days from, sys_days to, Reckoning reckoning) {
  std::vector<MoonPhaseEvent> events;
  from = std::max(from, FirstDay);
  to = std::min(to, LastDay);
  if (from > to) return events;
  const Scale scale = detail::ScaleOf(reckoning);
  const double start = StartOf(from);
  const double end = EndOf(to);
  long long q = PhaseNear(start);
  Phase t = PhaseAt(q, scale);
  while (t.civil >= start) t = PhaseAt(--q, scale);
  while (t.civil < start) t = PhaseAt(++q, scale);
  events.reserve(static_cast<size_t>((end - start) / kQuarterLunation) + 2);
  for (; t.civil < end; t = PhaseAt(++q, scale)) events.push_back(EventOf(q, t));
  return events;
}

std::optional<Almanac> AlmanacOf(sys_days day, Reckoning reckoning) {
  if (!InRange(day)) return std::nullopt;
  const int year = GregorianYearOf(day);
  const auto data = YearDataOf(year, reckoning);
  const Pillars pillars = detail::PillarsOfDay(*data, day);
  const int monthBranch = pillars.month.Branch();
  const int stem = pillars.day.Stem();
  const int branch = pillars.day.Branch();
  const int d = DayCount(day);

  Almanac a;
  a.duty = FloorMod(branch - monthBranch, 12);
  a.spirit = FloorMod(branch - kGreenDragonDay[static_cast<size_t>(monthBranch)], 12);
  a.yellowPath = kYellowPath[static_cast<size_t>(a.spirit)];
  a.clash = *Ganzhi::Of((stem + 4) % 10, (branch + 6) % 12);
  a.sha = kSha[static_cast<size_t>(branch)];
  a.mansion = static_cast<int>(FloorMod((day - kMansionEpoch).count() + kMansionOfEpoch, 28));
  a.mansionAuspicious = kMansionAuspicious[static_cast<size_t>(a.mansion)];

  // The pentad: the last term on or before the day, 冬至 of the year before
  // until 小寒.
  int term = -1;
  while (term + 1 < 24 && data->termDays[static_cast<size_t>(term + 1)] <= d) ++term;
  std::optional<int> solsticeBefore;
  auto lastSolstice = [&] {
    if (!solsticeBefore) solsticeBefore = WinterSolsticeBefore(year, reckoning);
    return *solsticeBefore;
  };
  const int termDay = term >= 0 ? data->termDays[static_cast<size_t>(term)] : lastSolstice();
  a.pentad = 3 * (term >= 0 ? term : kWinterSolstice) + std::min(2, (d - termDay) / 5);

  // 数九 from this December's solstice or, in the first 81 days of the year,
  // from the last one.
  constexpr int kNineDays = 81;
  const int newYear = DayCount(sys_days{std::chrono::year{year} / January / 1});
  std::optional<int> solstice;
  if (d >= data->termDays[kWinterSolstice])
    solstice = data->termDays[kWinterSolstice];
  else if (d - newYear < kNineDays)
    solstice = lastSolstice();
  if (solstice && d - *solstice < kNineDays) a.nine = AlmanacPeriod{(d - *solstice) / 9 + 1, (d - *solstice) % 9 + 1};

  a.dogDays = DogDaysOf(*data, d);
  MoonOfDay(day, detail::ScaleOf(reckoning), a);
  return a;
}

std::string_view MoonPhaseName(MoonPhase phase, Script) { return Entry(kMoonPhases, static_cast<int>(phase)); }

std::string_view MoonShapeName(MoonShape shape, Script script) {
  return Entry(kMoonShapes, kTraditionalMoonShapes, static_cast<int>(shape), script);
}

std::string_view DirectionName(Direction direction, Script script) {
  return Entry(kDirections, kTraditionalDirections, static_cast<int>(direction), script);
}

std::string_view DutyName(int duty, Script script) { return Entry(kDuties, kTraditionalDuties, duty, script); }

std::string_view SpiritName(int spirit, Script script) { return Entry(kSpirits, kTraditionalSpirits, spirit, script); }

std::string_view MansionName(int mansion, Script script) {
  return Entry(kMansions, kTraditionalMansions, mansion, script);
}

std::string_view MansionFullName(int mansion, Script script) {
  return Entry(kMansionFullNames, kTraditionalMansionFullNames, mansion, script);
}

bool MansionIsAuspicious(int mansion) {
  return mansion >= 0 && mansion < 28 && kMansionAuspicious[static_cast<size_t>(mansion)];
}

std::array<std::string_view, 2> PengzuSayings(Ganzhi day, Script script) {
  return {Entry(kStemSayings, kTraditionalStemSayings, day.Stem(), script),
          Entry(kBranchSayings, kTraditionalBranchSayings, day.Branch(), script)};
}

std::string_view PentadName(int pentad, Script script) {
  if (pentad < 0 || pentad >= 3 * static_cast<int>(kPentads.size())) return {};
  const Pentad& name = kPentads[static_cast<size_t>(pentad / 3)][static_cast<size_t>(pentad % 3)];
  return script == Script::Traditional ? name.traditional : name.simplified;
}

std::string_view NineName(int number, Script) { return Entry(kNines, number - 1); }

std::string_view DogDaysName(int number, Script) { return Entry(kDogDays, number - 1); }

std::string_view PathName(bool yellowPath, Script script) {
  if (!yellowPath) return "黑道";
  return script == Script::Traditional ? "黃道" : "黄道";
}

std::string_view OmenName(bool auspicious, Script) { return auspicious ? "吉" : "凶"; }

}  // namespace wannianli
