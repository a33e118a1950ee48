#!/usr/bin/env bash
# Builds the fuzzing targets with clang and runs one of them, or all, for the
# seconds given: tests/fuzz/run.sh [TARGET] [SECONDS]. A finding stops the run
# with its input in build-fuzz/funde/; fix the reader and add the input to
# the target's folder in tests/fuzz/korpus/ as a regression case.
set -euo pipefail
cd "$(dirname "$0")/../.."
ziel=${1:-alle}
sekunden=${2:-60}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARO_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzzziele

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp

ziele=(fuzz_aufgabensatz fuzz_ergebnisdatei fuzz_gesamtprotokoll fuzz_hintergrundbild fuzz_passwortsatz fuzz_tabellenimport
       fuzz_moodleimport)
[ "$ziel" = alle ] || ziele=("$ziel")
mkdir -p build-fuzz/funde
for z in "${ziele[@]}"; do
  arbeit=build-fuzz/korpus/$z
  mkdir -p "$arbeit"
  echo "== $z: $sekunden s"
  "build-fuzz/tests/fuzz/$z" -max_total_time="$sekunden" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/funde/"$z"- "$arbeit" "tests/fuzz/korpus/$z" 2>&1 | tail -n 12
done
