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
web: deps
	@bash scripts/build-web.sh $(WEB_BUILD)

serve:
	@test -f $(WEB_BUILD)/index.html || { echo "no site in $(WEB_BUILD)/: run make web first"; exit 1; }
	@echo "Tessera is at http://127.0.0.1:$(PORT)/ (Ctrl-C stops)"
	@cd $(WEB_BUILD) && python3 -m http.server $(PORT) --bind 127.0.0.1

bench: build
	./$(BUILD)/bin/tessera_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
