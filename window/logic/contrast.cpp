#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

int Red(Rgb c) { return int(c >> 16 & 0xFF); }
int Green(Rgb c) { return int(c >> 8 & 0xFF); }
int Blue(Rgb c) { return int(c & 0xFF); }
Rgb Compose(int r, int g, int b) { return Rgb(r) << 16 | Rgb(g) << 8 | Rgb(b); }

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour moved a fraction t (0 .. 1) of the way towards target.
Rgb Towards(Rgb colour, Rgb target, double t) {
  auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
  return Compose(mix(Red(colour), Red(target)), mix(Green(colour), Green(target)), mix(Blue(colour), Blue(target)));
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(Red(colour)) + 0.7152 * Linear(Green(colour)) + 0.0722 * Linear(Blue(colour));
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb text, Rgb background, double minimum) {
  text &= 0xFFFFFF;
  if (ContrastRatio(text, background) >= minimum) return text;
  // Black reads best on a light background, white on a dark one.
  const Rgb black = 0x000000, white = 0xFFFFFF;
  const Rgb target = ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
  // The least move towards the target that reaches the contrast (the ratio
  // grows with the move); the target itself when nothing less does.
  double low = 0, high = 1;
  for (int step = 0; step < 20; ++step) {
    const double middle = (low + high) / 2;
    (ContrastRatio(Towards(text, target, middle), background) >= minimum ? high : low) = middle;
  }
  const Rgb readable = Towards(text, target, high);
  return ContrastRatio(readable, background) >= minimum ? readable : target;
}
