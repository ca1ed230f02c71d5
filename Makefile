# Two commands for a newcomer: `make demo` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
PKGS := cmake g++ make pkg-config ccache duktape-dev libboost-regex1.81-dev libsqlite3-dev libssl-dev \
        libpugixml-dev libmuparser-dev libgtest-dev libbenchmark-dev libicu-dev

.PHONY: deps test demo debug configure-release release bench fuzz clean

# Installs the Debian packages of $(1) that are missing.
define install_missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PKGS))

# cmake --build runs make below this make: --no-print-directory keeps its
# "Entering directory" lines out of the output.
QUIET := -- --no-print-directory

# A compiler cache (deps installs it) makes the build of a fresh clone cheap;
# paths below this folder are cached relative to it, so clones in other
# folders share it (the build folder is left out of the key too: it only
# names source files in the debug information). Looked up when a recipe runs,
# so that the run which installs it already uses it.
LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

debug: deps
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON -DTAVRIN_BENCH=OFF $(LAUNCHER) >/dev/null
	cmake --build build/debug -j $(JOBS) $(QUIET)

configure-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAVRIN_TESTS=OFF $(LAUNCHER) >/dev/null

# Every release target: the library, the host and the benchmarks.
release: configure-release
	cmake --build build/release -j $(JOBS) $(QUIET)

test: debug
	cd build/debug && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)
	@# The value walks' counts: ctest keeps a passing test's output in its log only.
	@grep -hE "^[a-z-]+ walk \(" build/debug/Testing/Temporary/LastTest.log || true

# The demo needs the host and the library only, not the benchmarks.
demo: configure-release
	cmake --build build/release -j $(JOBS) --target tavrin $(QUIET)
	./demo/run.sh build/release

bench: release
	@for b in build/release/bench_*; do echo "== $$b"; $$b; done

# The notation fuzzers: a clang build with libFuzzer (its packages are
# installed here, not by deps), each run for FUZZ_RUNS inputs from its seed
# corpus (FUZZ_TARGETS picks some; all by default, one per driver
# fuzz/<target>_fuzz.cpp). Inputs found at fault land in build/fuzz/ as
# crash-*; add each to tests/fuzz/corpus/<target>/ once mended, where make
# test runs it. Debug information as line tables only: enough for the
# sanitizers' stack traces, and a good part cheaper to build.
FUZZ_RUNS ?= 10000000
FUZZ_TARGETS ?= $(patsubst fuzz/%_fuzz.cpp,%,$(sort $(wildcard fuzz/*_fuzz.cpp)))
fuzz: deps
	$(call install_missing,clang libclang-rt-14-dev)
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_FUZZ=ON \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
	  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
	  -DTAVRIN_TESTS=OFF -DTAVRIN_BENCH=OFF $(LAUNCHER) >/dev/null
	cmake --build build/fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS)) $(QUIET)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$t && cp -n tests/fuzz/corpus/$$t/* build/fuzz/corpus/$$t/ && \
	  (cd build/fuzz && ./fuzz_$$t -runs=$(FUZZ_RUNS) -max_len=512 -print_final_stats=1 corpus/$$t) || exit 1; \
	done

clean:
	rm -rf build
