# SPDX-License-Identifier: MIT
# Set-up, build and test in one command each; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: run test build bench deps clean package

deps:
	@./outils/dependances.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ui/quelvan

# The suite runs twice: as released, then under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails); then the fuzz targets replay
# their corpora and explore a little.
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 20000
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	./tests/paquet/verifier_paquet.sh $(BUILD)
	./tests/paquet/verifier_lintian.sh $(BUILD)
	./tests/paquet/reproduire.sh $(BUILD) $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVAN_SANITIZE=ON -DQUELVAN_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ./fuzz/rejouer.sh $(FUZZ_BUILD) tests/fuzz $(FUZZ_RUNS)

# The Debian package, in $(BUILD)/paquet/.
package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	./$(BUILD)/bench/quelvan-bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
