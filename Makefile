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

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/tessera $(ARGS)

test-unit: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTESSERA_SANITIZE=ON -DTESSERA_BENCH=OFF -DTESSERA_WEB_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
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
	@echo "Tessera is at http://127.0.0.1:$(PORT)/ (Ctrl-C stops)"
	@cd $(WEB_BUILD) && python3 -m http.server $(PORT) --bind 127.0.0.1

bench: build
	./$(BUILD)/bin/tessera_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)

# Installing like a desktop game. GNU conventions: PREFIX (/usr/local) and DESTDIR honoured;
# `make install` installs the release build (made or brought up to date first), and
# `make uninstall` removes what the last install from it wrote.
PREFIX ?= /usr/local
RELEASE_BUILD ?= build-release
# Link-time optimisation (-DTESSERA_LTO=ON) measured no faster here, only smaller
# (bench/README.md), so it is left off.
RELEASE_FLAGS ?= -DTESSERA_LTO=OFF

.PHONY: release install uninstall deb

release: deps
	@cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DTESSERA_SPLIT_DEBUG=ON $(RELEASE_FLAGS) \
	  -DTESSERA_BENCH=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS) --target tessera tessera-levels tessera_icons

install: release
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_BUILD) --prefix "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" cmake --build $(RELEASE_BUILD) --target uninstall

# Builds the Debian package from the committed tree, runs lintian, installs it, plays a
# script from the installed paths and purges it (needs root).
deb:
	@bash scripts/install-deps.sh packaging
	bash scripts/check-deb.sh
