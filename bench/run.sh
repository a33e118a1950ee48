#!/usr/bin/env bash
# Builds the benchmarks in a release build and prints their figures: start-up
# of the program against a bare Qt window, and the time of user actions.
# bench/run.sh [RUNDEN]
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-20}
source tools/pakete.sh
tessaro_pakete_installieren

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARO_BENCH=ON >/dev/null
cmake --build build-bench --target bench_messen bench_start_tessaro bench_start_leer bench_aktionen bench_auswertung \
  tessaro_mitgeliefert

export QT_QPA_PLATFORM=offscreen
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cp build-bench/mitgeliefert/* "$arbeit/"
b=$PWD/build-bench/bench
cd "$arbeit"
echo "Start-up to the first painted main window, $runden runs each, in turn:"
"$b/bench_messen" "$runden" "leeres Qt-Fenster" "$b/bench_start_leer" "Tessaro" "$b/bench_start_tessaro"
echo
echo "User actions:"
"$b/bench_aktionen"
echo
echo "Class analysis:"
"$b/bench_auswertung" "$runden"
