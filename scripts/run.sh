#!/usr/bin/env bash
# Starts the calendar window; without a display, prints the current month.
set -euo pipefail
build="${1:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): showing the current month in the terminal instead of the window."
  if [ -x "$build/cli/nongli" ]; then exec "$build/cli/nongli"; fi
  echo "The terminal calendar is not built yet."
  exit 0
fi
if [ -x "$build/window/wannianli" ]; then exec "$build/window/wannianli"; fi
echo "The calendar window is not built yet."
