# make run    builds and starts the calendar
# make test   installs what is missing, builds and runs every test
# make bench  builds and runs the benchmarks
# make screenshot  opens the window on a virtual display and saves build/screenshot.png
# make install  installs wannianli, nongli, the manual page, the desktop entry and
#               the icon under PREFIX (default /usr/local); DESTDIR=... stages them
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all setup build run test bench screenshot install clean

all: build

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

run: build
	@scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

BENCH_FLAGS = --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
bench: build
	@$(BUILD)/bench/calendar_bench $(BENCH_FLAGS)
	@$(BUILD)/bench/window_logic_bench $(BENCH_FLAGS)
	@QT_QPA_PLATFORM=offscreen $(BUILD)/window/window_bench $(BENCH_FLAGS)

screenshot: build
	@xvfb-run -a -s "-screen 0 1024x768x24" $(BUILD)/window/wannianli --screenshot $(BUILD)/screenshot.png
	@echo "Wrote $(BUILD)/screenshot.png"

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
