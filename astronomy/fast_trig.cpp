#include "fast_trig.h"

namespace ModuleQuenboXelmar::detail {

__attribute__((target_clones("avx2", "default"))) void SinCosAll(const double* __restrict angle,
                                                                  double* __restrict sine,
                                                                  double* __restrict cosine, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) SinCos(angle[i], sine[i], cosine[i]);
}

}  // namespace ModuleQuenboXelmar::detail
