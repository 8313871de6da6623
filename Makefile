# Brinta: `make run` builds and starts the program, `make test` runs the whole
# suite. Both install whatever Debian packages are missing first. The builds
# and their folders are the presets of CMakePresets.json; these targets use
# the default one.

# The default preset's folder.
BUILD     := build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps configure build run test bench fuzz screenshots install package package-check clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	    cmake --preset default $(CMAKE_ARGS); \
	fi

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	$(BUILD)/brinta

test: build
	ctest --preset default -j $(JOBS)

# Every script runs, each printing its date-stamped table; the target fails
# at the end when one of them found a limit passed.
BENCHES = testfile hostile import startup results resultswindow
bench: deps
	@date -u '+make bench, %Y-%m-%d %H:%M UTC, nproc '"$$(nproc)"
	@status=0; for b in $(BENCHES); do \
		echo; echo "scripts/bench-$$b.sh"; scripts/bench-$$b.sh || status=1; \
	done; exit $$status

FUZZ_SECONDS ?= 60
fuzz: deps
	scripts/fuzz.sh $(FUZZ_SECONDS)

screenshots: build
	rm -rf $(BUILD)/screenshots
	scripts/xvfb-run-test.sh $(BUILD)/tests/screenshots/brinta_screenshots $(BUILD)/screenshots
	QT_SCALE_FACTOR=2 scripts/xvfb-run-test.sh $(BUILD)/tests/screenshots/brinta_screenshots $(BUILD)/screenshots

PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, $(BUILD)/brinta_<version>_<arch>.deb.
package: build
	cmake --build --preset default --target package

# Installs that package for real, starts it and removes it again (needs root).
package-check: package
	scripts/package-check.sh $(BUILD)

clean:
	rm -rf $(BUILD)
