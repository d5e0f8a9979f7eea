# SPDX-License-Identifier: MIT
# Set-up, build and test in one command each; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: run test build bench tsan deps clean package web

deps:
	@./outils/dependances.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ui/quelvan

# The suite runs twice: as released, then under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails); the threaded tests run under
# ThreadSanitizer (the tsan step below); then the fuzz targets replay
# their corpora and explore a little. Last, the core, the tool and their tests
# are built for the two other kinds of long double (64-bit ARM, where it is
# binary128, run under qemu-user; x86-64 with a 64-bit long double and every
# portable twin, compiled by clang, so that both supported compilers build
# the suite) and one set of pictures and heights is compared byte for byte
# with the native build's (which the independent Python checks have passed:
# they are not run again on the other two). Last, the web page: the core's
# tests built to WebAssembly under node, and the page in headless Chromium
# against the native tool.
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
ARM_BUILD ?= build-aarch64
LD64_BUILD ?= build-ld64
FUZZ_RUNS ?= 20000
# ThreadSanitizer on the executables whose tests start workers: the pool,
# the canvas (triangle queue, large fills), the renderers, the banded PNG
# writer, and test-cli, which runs the tool's threaded jobs (built with it).
TSAN_BUILD ?= build-tsan
TSAN_TESTS ?= test-equipe test-canvas test-rendu test-fichiers test-cli
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# Left out: the signal test, whose child, forked from a process with
# threads, never gets its signal handed over by ThreadSanitizer.
TSAN_FILTRE = '--gtest_filter=-SortieAtomique.Signals*'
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
	$(MAKE) --no-print-directory tsan
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ./fuzz/rejouer.sh $(FUZZ_BUILD) tests/fuzz $(FUZZ_RUNS)
	cmake -S . -B $(ARM_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DQUELVAN_UI=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build $(ARM_BUILD) -j $(JOBS)
	ctest --test-dir $(ARM_BUILD) --output-on-failure -j $(JOBS) -E independantes
	cmake -S . -B $(LD64_BUILD) -DQUELVAN_UI=OFF -DQUELVAN_PORTABLE=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-mlong-double-64 -DCMAKE_BUILD_TYPE=Release
	cmake --build $(LD64_BUILD) -j $(JOBS)
	ctest --test-dir $(LD64_BUILD) --output-on-failure -j $(JOBS) -E independantes
	./tests/plateformes/comparer_plateformes.sh $(BUILD)/cli/quelvan-render $(ARM_BUILD)/tests/quelvan-render-emule $(LD64_BUILD)/cli/quelvan-render
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUELVAN_RENDER_NATIF=$(CURDIR)/$(BUILD)/cli/quelvan-render
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	ctest --test-dir $(WEB_BUILD) --output-on-failure -j $(JOBS)

# The web page, one file: $(WEB_BUILD)/quelvan.html (Debian's emscripten;
# its linker looks for node's modules in NODE_PATH).
WEB_BUILD ?= build-web
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
web: deps
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target page

# The threaded tests under ThreadSanitizer (any report fails): the pool, the
# canvas's bands of held-back triangles and the columns placed ahead, the
# renderers, the banded PNG writer and the tool's threaded jobs. A step of
# `make test`, and a target of its own; tests with a margin for speed or
# memory see the sanitizer through tests/sanitiseur.h.
tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVAN_UI=OFF -DQUELVAN_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TESTS) quelvan-render
	for t in $(TSAN_TESTS); do $(TSAN_ENV) ./$(TSAN_BUILD)/tests/$$t --gtest_brief=1 $(TSAN_FILTRE) || exit 1; done

# The Debian package, in $(BUILD)/paquet/.
package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	./$(BUILD)/bench/quelvan-bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(ARM_BUILD) $(LD64_BUILD) $(TSAN_BUILD) $(WEB_BUILD)
