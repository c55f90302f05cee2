# Corvantis: `make run` builds and starts the launcher; `make test` installs
# what the tests need, builds everything and runs every suite.

BUILD := build
WINBUILD := $(BUILD)/windows
JOBS  := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build build-posix build-windows run test install test-windows bench fuzz clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel

# The Windows launcher is cross-built with mingw-w64 into its own tree.
$(WINBUILD)/CMakeCache.txt:
	cmake -S . -B $(WINBUILD) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake

build: build-posix build-windows

build-posix: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-windows: $(WINBUILD)/CMakeCache.txt
	cmake --build $(WINBUILD) -j $(JOBS)

# Installs only the build tools, and only those missing; builds the
# launcher alone, so that neither the tests' libraries nor the Windows
# cross-compiler are needed.
run:
	bash scripts/install.sh build
	$(MAKE) $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target corvantis -j $(JOBS)
	./$(BUILD)/corvantis

install:
	bash scripts/install.sh

# Page test files run three at a time: each drives a Chromium of its own,
# which spends much of its time waiting, so three keep two cores busy.
PAGE_TEST_CONCURRENCY := 3

test: install build
	ctest --test-dir $(BUILD) --output-on-failure
	bash tests/windows/run.sh $(BUILD)
	node --test $(wildcard tests/engine/*.test.mjs)
	node --test --test-concurrency=$(PAGE_TEST_CONCURRENCY) $(wildcard tests/page/*.test.mjs)

test-windows: build
	bash tests/windows/run.sh $(BUILD)

bench: install build
	@for f in bench/*.mjs; do echo "== $$f"; node $$f || exit 1; done

# A million generated inputs through the engine, from a random seed.
fuzz: build
	node fuzz/run.mjs

clean:
	rm -rf $(BUILD)
