// The window's conversions in a reckoning and script fixed when made, as the
// window's are in those it shows.
#pragma once

#include "conversions.h"

class FixedConversions final : public DateConversions {
 public:
  explicit FixedConversions(wannianli::TimeScale scale = wannianli::TimeScale::Dynamical,
                            wannianli::Script script = wannianli::Script::Simplified)
      : scale_(scale), script_(script) {}
  wannianli::TimeScale Scale() const override { return scale_; }
  wannianli::Script Script() const override { return script_; }

 private:
  wannianli::TimeScale scale_;
  wannianli::Script script_;
};
