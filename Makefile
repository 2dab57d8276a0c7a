# The two entry points: `make run` starts the calculator, `make test` runs every test.
BUILD_DIR := build
JOBS := 2
PREFIX ?= $(HOME)/.local

.PHONY: deps configure build run test check bench install clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./$(BUILD_DIR)/vellumor

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Sanitized build and tests, then every fuzz target for 60 s (scripts/check.sh).
check: deps
	JOBS=$(JOBS) ./scripts/check.sh

# Benchmarks (not tests): timings only, nothing is asserted. The screens'
# timings run on a virtual display, each beside its anchor from the same run.
bench: configure
	cmake --build $(BUILD_DIR) --target footing_bench vellumor bare_window design_press_bench -j$(JOBS)
	./$(BUILD_DIR)/bench/footing_bench
	python3 bench/batch_vs_awk.py $(BUILD_DIR)/vellumor
	xvfb-run -a python3 bench/startup_bench.py $(BUILD_DIR)/vellumor $(BUILD_DIR)/bench/bare_window
	xvfb-run -a ./$(BUILD_DIR)/bench/design_press_bench

# `make install` puts the program, its launcher entry, metadata and icons under
# PREFIX (~/.local unless `make install PREFIX=/some/where`).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD_DIR) build-check
