#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: once in a plain
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer. Then
# the package is built twice and the two compared, and every reader of the
# program's files is fuzzed for a minute.
set -euo pipefail
cd "$(dirname "$0")"
source tools/pakete.sh
tessaro_pakete_installieren

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp

lauf() {
  local ordner=$1; shift
  cmake -S . -B "$ordner" -G Ninja "$@"
  cmake --build "$ordner"
  ctest --test-dir "$ordner" --output-on-failure --timeout 300
}

lauf build-test -DCMAKE_BUILD_TYPE=Debug
lauf build-san -DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON

# The package is reproducible: two clean builds give the same bytes.
tests/installation/zwei_bauten_vergleichen.sh

tests/fuzz/run.sh alle 60
