#include "fast_trig.h"

namespace ModuleQuenboXelmar::detail {

WANNIANLI_HOT_LOOP_CLONES void SinCosAll(const double* __restrict angle, double* __restrict sine,
                                         double* __restrict cosine, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) SinCos(angle[i], sine[i], cosine[i]);
}

WANNIANLI_HOT_LOOP_CLONES double Dot(const double* __restrict a, const double* __restrict b, std::size_t count) {
  double sum[8] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8)
    for (std::size_t j = 0; j < 8; ++j) sum[j] += a[i + j] * b[i + j];
  for (; i < count; ++i) sum[i % 8] += a[i] * b[i];
  return ((sum[0] + sum[1]) + (sum[2] + sum[3])) + ((sum[4] + sum[5]) + (sum[6] + sum[7]));
}

}  // namespace ModuleQuenboXelmar::detail
