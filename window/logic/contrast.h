// Contrast of text on its background as WCAG 2 measures it, and a text colour
// that keeps its hue but reaches a wanted contrast.  The grid keeps its
// specified colours; only where a coloured text sits on a coloured background
// (a red term on today's orange or on the selection) is it darkened enough to
// be read.  Colours are 0xRRGGBB (any bits above are ignored).
#pragma once

#include <cstdint>

using Rgb = std::uint32_t;

// Relative luminance of an sRGB colour, 0 (black) .. 1 (white).
double RelativeLuminance(Rgb colour);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two: 1 .. 21.
double ContrastRatio(Rgb a, Rgb b);

// WCAG asks 4.5:1 for text of normal size.
inline constexpr double kReadableContrast = 4.5;

// text itself when its contrast on background reaches `minimum`; else the
// same hue darkened (on a light background) or lightened (on a dark one) just
// far enough to reach it.  The result is 0xRRGGBB.
Rgb ReadableOn(Rgb text, Rgb background, double minimum = kReadableContrast);
