# Corvantis: `make run` builds and starts the launcher; `make test` installs
# what the tests need, builds everything and runs every suite.

BUILD := build
JOBS  := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test install test-launcher test-engine test-page bench clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/corvantis

install:
	bash scripts/install.sh

test: install build
	ctest --test-dir $(BUILD) --output-on-failure
	node --test $(wildcard tests/engine/*.test.mjs)
	node --test --test-concurrency=1 $(wildcard tests/page/*.test.mjs)

bench: install build
	@for f in bench/*.mjs; do echo "== $$f"; node $$f || exit 1; done

clean:
	rm -rf $(BUILD)
