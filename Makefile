# Thin wrapper over CMake. `make run` plays, `make test` runs every test.
# Under CI (CI=true) warnings are errors and the tests run a second time under ASan+UBSan.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD ?= build-web
PORT ?= 8000
CMAKE_FLAGS ?=
ifeq ($(CI),true)
  CMAKE_FLAGS += -DTESSERA_WERROR=ON
endif

.PHONY: deps build run test test-unit test-asan clean bench web serve

# Each command installs only what it needs (scripts/install-deps.sh lists the sets): building
# and playing; the tests add GoogleTest, the test fonts and the browser tests' tools; the
# browser version adds emscripten; the benchmarks add Google Benchmark and Xvfb.
DEPS ?= run
REQUIRE_TESTS ?= OFF
test test-unit test-asan: DEPS = test
test test-unit test-asan: REQUIRE_TESTS = ON
web: DEPS = web
bench: DEPS = bench

deps:
	@bash scripts/install-deps.sh $(DEPS)

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSERA_REQUIRE_TESTS=$(REQUIRE_TESTS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/tessera $(ARGS)

test-unit: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTESSERA_SANITIZE=ON -DTESSERA_BENCH=OFF -DTESSERA_WEB_TESTS=OFF -DTESSERA_REQUIRE_TESTS=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

ifeq ($(CI),true)
test: test-unit test-asan
else
test: test-unit
endif

# The browser version: build-web/ is the whole site; `make serve` serves it on this machine only.
# The desktop build's icon maker draws the manifest's icons.
web: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tessera-icon
	@TESSERA_ICON=$(BUILD)/bin/tessera-icon bash scripts/build-web.sh $(WEB_BUILD)

serve:
	@test -f $(WEB_BUILD)/index.html || { echo "no site in $(WEB_BUILD)/: run make web first"; exit 1; }
	@python3 scripts/serve-web.py $(WEB_BUILD) --port $(PORT) --bind 127.0.0.1

bench: build
	./$(BUILD)/bin/tessera_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(RELEASE_BUILD) out

# Installing like a desktop game. GNU conventions: PREFIX (/usr/local) and DESTDIR honoured;
# `make install` installs what `make release` built and never builds (so `sudo make install`
# leaves no file of root's in the build tree), and `make uninstall` removes what an install
# with the same DESTDIR and PREFIX wrote, file by file, when it is unchanged and no package
# owns it.
PREFIX ?= /usr/local
RELEASE_BUILD ?= build-release
# Link-time optimisation (-DTESSERA_LTO=ON) measured no faster here, only smaller
# (bench/README.md), so it is left off.
RELEASE_FLAGS ?= -DTESSERA_LTO=OFF

.PHONY: release install uninstall deb

release: deps
	@cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DTESSERA_SPLIT_DEBUG=ON $(RELEASE_FLAGS) \
	  -DTESSERA_BENCH=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS) --target tessera tessera-levels tessera_icons appstream_screenshots

install:
	@DESTDIR="$(DESTDIR)" bash scripts/install-tree.sh install $(RELEASE_BUILD) "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" bash scripts/install-tree.sh uninstall $(RELEASE_BUILD) "$(PREFIX)"

# Builds the Debian package from the committed tree, runs lintian, installs it, plays a
# script from the installed paths and purges it (needs root).
deb:
	@bash scripts/install-deps.sh packaging
	bash scripts/check-deb.sh
