// What the library's test files share: how many years the whole-range walks
// take.  Values print through the library's own operator<< (wannianli/print.h)
// and days through IsoDateText.
#pragma once

namespace calendar_tests {

#ifdef WANNIANLI_SANITIZED_BUILD
inline constexpr int kYearStep = 41;  // a sample of the years under the sanitizers
#else
inline constexpr int kYearStep = 1;
#endif

}  // namespace calendar_tests
