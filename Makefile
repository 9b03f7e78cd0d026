# make demo   -- install what is missing, build into .venv, run the demo
# make test   -- install what is missing, build into .venv, run the test suite
# make bench  -- the same set-up, then time the module against the usual alternatives
# make docs   -- the same set-up plus the documentation tools, then build the site into docs/_build/html
# make test-sanitize -- the test suite against a build with AddressSanitizer and UndefinedBehaviorSanitizer
SHELL := /bin/bash
VENV := .venv
PY ?= $(VENV)/bin/python
DEB_PACKAGES := libboost-math-dev libeigen3-dev libtbb-dev g++ cmake python3-venv

.PHONY: demo test test-sanitize bench build dev system-packages clean docs

system-packages:
	@missing=""; for p in $(DEB_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing >/dev/null; \
	fi

$(VENV)/.ready: pyproject.toml | system-packages
	python3 -m venv $(VENV)
	$(PY) -m pip install -q --upgrade pip
	$(PY) -m pip install -q "scikit-build-core>=0.10" "numpy>=2.0" "cmake>=3.24" ninja \
	  pytest hypothesis scipy pandas statsmodels bottleneck mypy matplotlib "dask[array]" distributed
	touch $@

build: system-packages $(VENV)/.ready
	$(PY) -m pip install -q --no-build-isolation --no-deps .

test: build
	$(PY) -m pytest tests

demo: build
	$(PY) demo/demo.py

bench: build
	$(PY) bench/bench.py

clean:
	rm -rf build $(VENV)

# Incremental development build into build/dev (serialised across worktrees by
# a lock, since the machine has two cores); run tests against it with
#   PYTHONPATH=build/dev $(PY) -m pytest tests
dev: system-packages
	@test -x "$(PY)" || { echo "no $(PY): run make build once, or pass PY=/path/to/venv/bin/python"; exit 1; }
	flock /tmp/tarnel-build.lock sh -c 'cmake -S . -B build/dev -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DPython_EXECUTABLE=$(abspath $(PY)) -DCMAKE_MAKE_PROGRAM=$(abspath $(dir $(PY)))/ninja >/dev/null && \
	  cmake --build build/dev'

# The whole suite against an AddressSanitizer + UndefinedBehaviorSanitizer build
# in build/sanitize.  The interpreter itself is not instrumented, so the ASan
# runtime is preloaded; leak detection is off because CPython keeps its own
# allocations alive at exit, and a failed huge allocation returns null (which
# the module reports as its fault exception) instead of aborting.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LD_PRELOAD="$$(g++ -print-file-name=libasan.so) $$(g++ -print-file-name=libubsan.so)"

test-sanitize: build
	flock /tmp/tarnel-build.lock sh -c 'cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNEL_SANITIZE=ON \
	  -DPython_EXECUTABLE=$(abspath $(PY)) -DCMAKE_MAKE_PROGRAM=$(abspath $(dir $(PY)))/ninja >/dev/null && \
	  cmake --build build/sanitize'
	$(SANITIZE_ENV) PYTHONPATH=build/sanitize $(PY) -m pytest tests -p no:cacheprovider

# The documentation site: Sphinx on the PyData theme, numpydoc, and a gallery whose
# examples run at build time (matplotlib, statsmodels' bundled data sets).  Warnings
# are errors, so a broken reference or an undocumented name fails the build.
DOC_PACKAGES := "sphinx>=7" "pydata-sphinx-theme>=0.15" "numpydoc>=1.6" "sphinx-gallery>=0.16" matplotlib

$(VENV)/.docs-ready: $(VENV)/.ready
	$(PY) -m pip install -q $(DOC_PACKAGES)
	touch $@

docs: build $(VENV)/.docs-ready
	MPLBACKEND=Agg $(PY) -m sphinx -W --keep-going -q -b html docs docs/_build/html
	@echo "documentation: docs/_build/html/index.html"
