#include "fast_trig.h"

namespace ModuleQuenboXelmar::detail {

WANNIANLI_HOT_LOOP_CLONES void SinCosAll(const double* __restrict angle, double* __restrict sine,
                                         double* __restrict cosine, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) SinCos(angle[i], sine[i], cosine[i]);
}

}  // namespace ModuleQuenboXelmar::detail
