// The simplified names of the calendar as constant data: stems, branches,
// animals, the sixty pairs and their 纳音, the solar terms, the month
// characters, the day names and the weekdays.  The library's name functions
// read them (names.cpp, beside the traditional tables); the text procedures
// above the library build their named tables from them, so that every name is
// written here once.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wannianli::detail {

// A text joined from pieces when compiled: room for N bytes, of which the
// first `size` are used.  A string_view into one that is a constant at
// namespace scope is itself a constant.
template <std::size_t N>
struct JoinedText {
  std::array<char, N> bytes{};
  std::size_t size = 0;
  constexpr JoinedText& operator+=(std::string_view piece) {
    for (char c : piece) bytes[size++] = c;
    return *this;
  }
  constexpr std::string_view View() const { return {bytes.data(), size}; }
};

// The entries of a table run together, in order.
template <std::size_t N, std::size_t Count>
constexpr JoinedText<N> Join(const std::array<std::string_view, Count>& entries) {
  JoinedText<N> text;
  for (std::string_view entry : entries) text += entry;
  return text;
}

// Total bytes of a table's entries.
template <std::size_t Count>
constexpr std::size_t JoinedSize(const std::array<std::string_view, Count>& entries) {
  std::size_t size = 0;
  for (std::string_view entry : entries) size += entry.size();
  return size;
}

// Entries cut from a joined text whose entry i is `sizes[i]` bytes long.
template <std::size_t Count>
constexpr std::array<std::string_view, Count> Cut(std::string_view text, const std::array<std::size_t, Count>& sizes) {
  std::array<std::string_view, Count> entries;
  std::size_t at = 0;
  for (std::size_t i = 0; i < Count; ++i) {
    entries[i] = text.substr(at, sizes[i]);
    at += sizes[i];
  }
  return entries;
}

// Stems 0 .. 9 (甲 .. 癸) and branches 0 .. 11 (子 .. 亥).
inline constexpr std::array<std::string_view, 10> kStemNames = {"甲", "乙", "丙", "丁", "戊",
                                                                "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> kBranchNames = {"子", "丑", "寅", "卯", "辰", "巳",
                                                                  "午", "未", "申", "酉", "戌", "亥"};

// The animal of each branch.
inline constexpr std::array<std::string_view, 12> kAnimalNames = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                                  "马", "羊", "猴", "鸡", "狗", "猪"};

// The sixty pairs, index 0 (甲子) .. 59 (癸亥): index i is stem i mod 10 and
// branch i mod 12.
inline constexpr JoinedText<60 * 6> kGanzhiText = [] {
  JoinedText<60 * 6> text;
  for (std::size_t i = 0; i < 60; ++i) {
    text += kStemNames[i % 10];
    text += kBranchNames[i % 12];
  }
  return text;
}();
inline constexpr std::array<std::string_view, 60> kGanzhiNames = [] {
  std::array<std::size_t, 60> sizes{};
  for (std::size_t i = 0; i < 60; ++i) sizes[i] = kStemNames[i % 10].size() + kBranchNames[i % 12].size();
  return Cut(kGanzhiText.View(), sizes);
}();

// The thirty 纳音, each shared by two neighbouring pairs (甲子 and 乙丑 海中金, …).
inline constexpr std::array<std::string_view, 30> kNayinNames = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城墙土", "白腊金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "常流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "佛灯火", "天河水", "大驿土", "钗钏金", "桑松木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

// The 24 solar terms of a year, 0 小寒 .. 23 冬至: Gregorian month m holds
// terms 2(m − 1) and 2(m − 1) + 1.
inline constexpr std::array<std::string_view, 24> kTermNames = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

// The month characters of 正月 … 腊月.
inline constexpr std::array<std::string_view, 12> kMonthCharacters = {"正", "二", "三", "四", "五", "六",
                                                                      "七", "八", "九", "十", "冬", "腊"};

// 初一 … 初十, 十一 … 十九, 二十, 廿一 … 廿九, 三十.
inline constexpr std::array<std::string_view, 30> kDayNames = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

// The days of the week, Sunday first: 日 一 二 三 四 五 六.
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {"日", "一", "二", "三", "四", "五", "六"};

}  // namespace wannianli::detail
