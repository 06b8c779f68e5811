# The two commands of the README. Both install what is missing, configure and build.
# In CI (CI set) warnings are errors and the suites also run under the sanitizers; the whole
# program under Xvfb (e2e) runs in the default build only, where its timings hold.

JOBS ?= $(shell nproc)
WERROR := $(if $(CI),-DTANO_WERROR=ON,)

.PHONY: run test test-sanitize deps build build-sanitize bench fuzz windows test-windows clean

run: build
	cd build/default/run && ../tanotano

test: build
	ctest --preset default
ifdef CI
	$(MAKE) test-sanitize
endif

test-sanitize: build-sanitize
	ctest --preset sanitize

deps:
	scripts/install-deps

build: deps
	cmake --preset default $(WERROR) >/dev/null
	cmake --build --preset default -j $(JOBS)

build-sanitize: deps
	cmake --preset sanitize $(WERROR) >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

# The measurements of frame, loading, sound start and memory against bare SDL, in a build of their
# own, after the tests of the statistics that judge them. BENCH_FLAGS go to Google Benchmark
# (--benchmark_repetitions=20 pools four times the usual pairs). Exits non-zero only for a missed
# target or a measurement that could not run; an inconclusive figure says how to firm it up.
BENCH_FLAGS ?=

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANO_BENCH=ON $(WERROR) >/dev/null
	cmake --build build/bench -j $(JOBS) --target tano_bench tano_frame_run tano_bench_stats_tests
	ctest --test-dir build/bench -R '^PairedStats\.' --output-on-failure
	build/bench/bench/tano_bench $(BENCH_FLAGS)

# The loaders under libFuzzer, FUZZ_SECONDS a target, in a clang build of their own; FUZZ_SEED
# fixes the random choices.
FUZZ_SECONDS ?= 60
FUZZ_SEED ?=

fuzz: deps
	FUZZ_SEED=$(FUZZ_SEED) fuzz/run $(FUZZ_SECONDS)

# The Windows build in build/windows/dist, cross-compiled with mingw-w64, and its test under wine.
windows:
	scripts/install-windows-deps
	scripts/build-windows-deps
	TANO_WERROR=$(CI) scripts/build-windows

test-windows: windows
	tests/windows/run-under-wine

clean:
	rm -rf build
