// The solar astronomy of the calendar: series tables, IAU 1980 nutation and
// obliquity, IAU 1976 precession, aberration and time scales, the 50-term solar
// series, the Earth's state, and the apparent solar longitude counted from the
// winter solstice.
#pragma once

#include "frames.h"
#include "nutation.h"
#include "series_tables.h"
#include "solar_longitude.h"
#include "sun.h"
