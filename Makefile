# make run    builds and starts the calendar
# make test   installs what is missing, builds and runs every test
# make bench  builds and runs the benchmarks
# make screenshot  opens the window on a virtual display and saves build/screenshot.png
# make install  builds and installs the programs with their manual pages, desktop
#               entry, icon, metainfo and nongli's shell completions, the library
#               with its headers, CMake package and pkg-config file, and the
#               Python package, under PREFIX (default /usr/local);
#               DESTDIR=... stages them.  It installs no Debian package: the
#               build dependencies must be there (make test or scripts/setup.sh)
# make package  builds the Debian packages nongli, wannianli, libwannianli-dev
#               and python3-wannianli in build-package/, the same byte for byte from the same sources
#               (scripts/check_reproducible.sh builds them twice and compares)
BUILD ?= build
PACKAGE_BUILD ?= build-package
JOBS ?= $(shell nproc)
# Extra arguments for CMake's configure step (CI: -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all setup build run test bench screenshot install package package-setup clean

all: build

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

run: build
	@scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

BENCH_FLAGS = --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
bench: build
	@$(BUILD)/bench/calendar_bench $(BENCH_FLAGS)
	@$(BUILD)/bench/library_bench $(BENCH_FLAGS)
	@$(BUILD)/bench/window_logic_bench $(BENCH_FLAGS)
	@QT_QPA_PLATFORM=offscreen $(BUILD)/window/window_bench $(BENCH_FLAGS)
	@PYTHONPATH=$(BUILD)/python /usr/bin/python3 bench/python_bench.py --cpp $(BUILD)/bench/library_bench

screenshot: build
	@xvfb-run -a -s "-screen 0 1024x768x24" $(BUILD)/window/wannianli --screenshot $(BUILD)/screenshot.png
	@echo "Wrote $(BUILD)/screenshot.png"

# Only the targets that are installed, in the usual build folder, configured
# for the prefix (the Python package's folder depends on it).
install:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target installables -- --no-print-directory
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The packages are built in their own folder for the prefix /usr (the library
# goes to Debian's multiarch folder) with Debian's hardening flags (without
# debug information: the programs are stripped, the archive ships as built).
package-setup:
	@scripts/setup.sh --packaging

# Every time stamp that goes into the packages (the window's compiled-in
# resources, the files in the archives) is SOURCE_DATE_EPOCH, by default the
# date of the last entry of the change log, so that two builds of the same
# sources give the same packages.  Read when the recipe runs, after
# package-setup has installed dpkg-parsechangelog.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: export SOURCE_DATE_EPOCH ?= $(shell dpkg-parsechangelog -l data/changelog -STimestamp 2>/dev/null)
package: package-setup
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$(filter-out -g,$(shell $(DEB_FLAGS) CPPFLAGS) $(shell $(DEB_FLAGS) CXXFLAGS))" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(shell $(DEB_FLAGS) LDFLAGS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$(shell $(DEB_FLAGS) LDFLAGS)" > /dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target installables -- --no-print-directory
	@cd $(PACKAGE_BUILD) && cpack -G DEB
	@ls $(PACKAGE_BUILD)/*.deb

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) build-sanitize build-tsan build-fuzz
