# make demo   -- install what is missing, build into .venv, run the demo
# make test   -- the same set-up plus the test stack, then run the test suite
# make bench  -- the test set-up, then time the module against the usual alternatives
# make wheel  -- a manylinux wheel carrying its libraries, and an sdist, in dist/
# make check-wheel -- the repaired wheel installed into a new venv passes the suite without the system's libraries
# make check-sdist -- the sdist alone builds the same wheel
# make docs   -- the demo set-up plus the documentation tools, then build the site into docs/_build/html
# make test-sanitize -- the test suite against a build with AddressSanitizer and UndefinedBehaviorSanitizer
# make python PYVER=3.13 -- an interpreter of that version (3.13, 3.14, 3.14t free-threaded): the machine's
#                       own, or built from Debian's source package into build/python/<version>
# make check-pythons -- the suite on 3.14 and the free-threaded 3.14t (CHECK_PYTHONS="..." for others)
#
# PYVER=3.13 (or 3.11, 3.14, 3.14t) runs demo, test, bench, wheel, check-wheel and docs
# on that interpreter, in a venv of its own (.venv-3.13); without it, on the machine's python3 in .venv.
SHELL := /bin/bash
PYVER ?=
ifeq ($(PYVER),)
VENV := .venv
else
VENV := .venv-$(PYVER)
endif
PY ?= $(VENV)/bin/python
PIP := $(PY) -m pip
DEB_PACKAGES := libboost-math-dev libeigen3-dev libtbb-dev libhwy-dev pkg-config g++ cmake python3-venv
# The site serves MathJax itself, so it typesets without the network.
DOCS_DEB_PACKAGES := libjs-mathjax
# The build installed into .venv has its own folder; an isolated `pip wheel .`
# or `pip install .` builds in build/<wheel tag>, so neither rebuilds the other.
BUILD_DIR := build/$(VENV:.%=%)
# One compile at a time on this machine (two cores); a build that waits says so.
BUILD_LOCK := tools/build-lock

# A compiler cache, where there is one, shares object files between the build
# folders (paths under the checkout are hashed relative to it).  CMake takes the
# launcher from the environment, so isolated pip builds use it too.
ifneq ($(shell command -v ccache 2>/dev/null),)
export CMAKE_CXX_COMPILER_LAUNCHER ?= ccache
export CCACHE_BASEDIR ?= $(CURDIR)
endif

.PHONY: demo test test-sanitize bench build dev wheel sdist check-wheel check-sdist system-packages \
  docs-system-packages clean docs python check-pythons

system-packages docs-system-packages:
	@missing=""; for p in $(if $(filter docs-%,$@),$(DOCS_DEB_PACKAGES),$(DEB_PACKAGES)); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing >/dev/null; \
	fi

# The requirement lists are pyproject.toml's dependency groups: build (what a
# build without isolation needs), demo, test and wheel.  Each stamp installs
# one step more, so the demo never waits for the test stack.  A release of
# a requirement that has wheels for the venv's interpreter is taken over a
# newer one that would be compiled from source (outside the build lock): new
# interpreters get their wheels some releases after their first.
# The venv's interpreter: python3, or the one tools/get-python finds or builds.
$(VENV)/.pip-ready: | system-packages
	base=$(if $(PYVER),$$(tools/get-python $(PYVER)),python3) && "$$base" -m venv $(VENV)
	$(PIP) install -q --upgrade pip   # dependency groups need pip 25.1
	touch $@

$(VENV)/.demo-ready: pyproject.toml $(VENV)/.pip-ready
	$(PIP) install -q --prefer-binary --group build --group demo
	touch $@

$(VENV)/.test-ready: pyproject.toml $(VENV)/.demo-ready
	$(PIP) install -q --prefer-binary --group test
	touch $@

$(VENV)/.wheel-ready: pyproject.toml $(VENV)/.demo-ready
	$(PIP) install -q --prefer-binary --group wheel
	touch $@

# The test suite's native drivers are built too, in $(BUILD_DIR)/native_checks.
build: $(VENV)/.demo-ready | system-packages
	$(BUILD_LOCK) $(PIP) install -q --no-build-isolation --no-deps -C build-dir=$(BUILD_DIR) \
	  -C cmake.define.TARNEL_TEST_DRIVERS=ON .

demo: build
	$(PY) demo/demo.py

# pytest's own script rather than python -m, which would put the checkout
# ahead of the installed build on sys.path
test: build $(VENV)/.test-ready
	TARNEL_NATIVE_CHECKS=$(abspath $(BUILD_DIR))/native_checks $(dir $(PY))pytest tests

bench: build $(VENV)/.test-ready
	$(PY) bench/bench.py

# `pip wheel` builds into build/<wheel tag> with the build requirements of .venv
# (the build group: the same as pyproject's build-system.requires), so a second
# run recompiles only what changed; an isolated build would start from a fresh
# CMake cache every time.  check-sdist builds in isolation, as users' pip does.
# auditwheel then copies every library the module links that is not part of
# the manylinux platform into the wheel, points the module's RPATH at them and
# gives the wheel its manylinux tag.  The unrepaired wheel stays in
# build/wheelhouse/<abi> (the wheel check uses it to prove that its mask works).
# Each interpreter's wheel replaces only its own predecessor in dist/, so
# `make wheel PYVER=3.13` beside `make wheel` leaves both.
ABI = $(shell $(PY) -c 'import sys, sysconfig; \
  print("cp%d%d" % sys.version_info[:2] + ("t" if sysconfig.get_config_var("Py_GIL_DISABLED") else ""))')
wheel: $(VENV)/.wheel-ready sdist | system-packages
	rm -rf build/wheelhouse/$(ABI) && mkdir -p dist
	$(BUILD_LOCK) $(PIP) wheel -q --no-deps --no-build-isolation -w build/wheelhouse/$(ABI) .
	rm -f dist/*-$(ABI)-*.whl
	PATH=$(abspath $(VENV))/bin:$$PATH auditwheel repair -w dist build/wheelhouse/$(ABI)/*.whl
	@ls -l dist

sdist: $(VENV)/.wheel-ready
	rm -f dist/*.tar.gz
	$(PY) -m build --sdist --no-isolation --outdir dist .

check-wheel: wheel
	PY=$(PY) ABI=$(ABI) .ci/check-wheel

# The sdist builds on its own, in an isolated environment from its declared build
# requirements, into a wheel with the same files as the checkout's.  It is
# unpacked inside the checkout, so a compiler cache finds the checkout's objects.
check-sdist: wheel
	rm -rf build/sdist-check && mkdir -p build/sdist-check
	tar -xzf dist/tarnel_stats_rs-*.tar.gz -C build/sdist-check
	$(BUILD_LOCK) $(PIP) wheel -q --no-deps -w build/sdist-check build/sdist-check/tarnel_stats_rs-*/
	$(PY) -c 'import sys, zipfile; names = [sorted(n for n in zipfile.ZipFile(w).namelist() if ".dist-info/" not in n) \
	  for w in sys.argv[1:]]; assert names[0] == names[1], names; print("the sdist builds a wheel of", len(names[0]), "files")' \
	  build/sdist-check/tarnel_stats_rs-*.whl build/wheelhouse/$(ABI)/tarnel_stats_rs-*.whl

# An interpreter of version PYVER (tools/get-python says which, or builds it).
python:
	@test -n "$(PYVER)" || { echo "make python PYVER=3.13 (or 3.14, 3.14t)"; exit 1; }
	tools/get-python $(PYVER)

# The suite on the newest interpreter and on its free-threaded build, each in
# its own venv (CHECK_PYTHONS="3.13t" names others).  The module declares no
# free-threading support, so a free-threaded interpreter turns the GIL on when
# it is imported (tests/test_frame.py checks that it does).
CHECK_PYTHONS ?= 3.14 3.14t
check-pythons:
	for v in $(CHECK_PYTHONS); do $(MAKE) test PYVER=$$v || exit 1; done

clean:
	rm -rf build dist .venv .venv-*

# Incremental development build into build/dev (serialised across worktrees by
# a lock, since the machine has two cores); run tests against it with
#   PYTHONPATH=build/dev $(PY) -m pytest tests
dev: system-packages
	@test -x "$(PY)" || { echo "no $(PY): run make build once, or pass PY=/path/to/venv/bin/python"; exit 1; }
	$(BUILD_LOCK) sh -c 'cmake -S . -B build/dev -G Ninja -DCMAKE_BUILD_TYPE=Release \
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

test-sanitize: $(VENV)/.test-ready | system-packages
	$(BUILD_LOCK) sh -c 'cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNEL_SANITIZE=ON \
	  -DPython_EXECUTABLE=$(abspath $(PY)) -DCMAKE_MAKE_PROGRAM=$(abspath $(dir $(PY)))/ninja >/dev/null && \
	  cmake --build build/sanitize'
	$(SANITIZE_ENV) PYTHONPATH=build/sanitize $(PY) -m pytest tests -p no:cacheprovider

# The documentation site: Sphinx on the PyData theme, numpydoc, and a gallery whose
# examples run at build time (matplotlib, statsmodels' bundled data sets).  Warnings
# are errors, so a broken reference or an undocumented name fails the build, and so
# does a page that would load anything from the network (docs/_ext/offline_assets.py).
$(VENV)/.docs-ready: pyproject.toml $(VENV)/.demo-ready
	$(PIP) install -q --prefer-binary --group docs
	touch $@

docs: build $(VENV)/.docs-ready | docs-system-packages
	MPLBACKEND=Agg $(dir $(PY))sphinx-build -W --keep-going -q -b html docs docs/_build/html
	@echo "documentation: docs/_build/html/index.html"
