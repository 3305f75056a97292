#!/usr/bin/env bash
# What the test stages need, installed where it is missing: Debian's packages with apt-get (as
# root, or through sudo where it asks no password), and the page tests' npm packages exactly as
# web/package-lock.json pins them. Sourced by tests/run.sh; where nothing can be installed, it
# says what is missing and the stages that need it are skipped.

# setup_missing PKG...: the packages of the list that are not installed.
setup_missing() {
  local pkg out=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || out+=("$pkg")
  done
  echo "${out[*]}"
}

setup_as_root=()
setup_can_install=1
if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  setup_can_install=
elif [ "$(id -u)" != 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then setup_as_root=(sudo -n); else setup_can_install=; fi
fi
setup_updated=
# setup_install WHAT PKG...: installs the missing ones of PKG, for WHAT; returns non-zero when
# they are still missing.
setup_install() {
  local what=$1 need
  shift
  command -v dpkg-query >/dev/null || return 1
  need=$(setup_missing "$@")
  [ -n "$need" ] || return 0
  if [ -z "$setup_can_install" ]; then
    echo "not installed, for $what: $need (apt-get needs root here)"
    return 1
  fi
  echo "installing, for $what: $need"
  if [ -z "$setup_updated" ]; then
    "${setup_as_root[@]}" apt-get update || return 1
    setup_updated=1
  fi
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${setup_as_root[@]}" apt-get install -y --no-install-recommends $need || {
    echo "could not install $need, for $what"
    return 1
  }
}

setup_install "the build and the unit tests" cmake make g++ libgtest-dev nlohmann-json3-dev python3 python3-jsonschema || true
setup_install "the libc++ build and the fuzz run" clang libclang-rt-14-dev libc++-14-dev libc++abi-14-dev || true
setup_install "the packages and their checks" perl dpkg-dev groff-base unzip lintian man-db || true
setup_install "the Windows suite" g++-mingw-w64-x86-64-posix wine wine64 || true
page_packages=(emscripten chromium)
command -v node >/dev/null || page_packages+=(nodejs)
command -v npm >/dev/null || page_packages+=(npm)
setup_install "the page" "${page_packages[@]}" || true
# The page tests' own packages, as the lock file pins them.
if command -v npm >/dev/null && [ ! -d web/node_modules/playwright-core ]; then
  (cd web && npm ci --no-audit --no-fund) || echo "could not install the page tests' npm packages"
fi
