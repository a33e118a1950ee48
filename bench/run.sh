#!/usr/bin/env bash
# Builds the benchmarks in a release build and prints their figures: start-up
# of the program against a bare Qt window, to each window drawn whole once, in
# time and in instructions, and the time of user actions.
# bench/run.sh [RUNDEN]
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-20}
source tools/pakete.sh
tessaro_pakete_installieren valgrind

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARO_BENCH=ON >/dev/null
cmake --build build-bench --target bench_messen bench_start_tessaro bench_start_leer bench_aktionen bench_auswertung \
  tessaro_mitgeliefert

export QT_QPA_PLATFORM=offscreen
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# The offscreen screen's notes on every start would bury the figures.
export XDG_RUNTIME_DIR=$arbeit QT_LOGGING_RULES="default.warning=false"
cp build-bench/mitgeliefert/* "$arbeit/"
b=$PWD/build-bench/bench
cd "$arbeit"
echo "Start-up to the main window drawn whole once, $runden runs each, in turn:"
"$b/bench_messen" "$runden" "leeres Qt-Fenster" "$b/bench_start_leer" "Tessaro" "$b/bench_start_tessaro"
echo
# Instructions do not drift with the machine's load as times do.
anweisungen() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 | sed -n 's/.*Collected : //p'
}
leer=$(anweisungen "$b/bench_start_leer")
tessaro=$(anweisungen "$b/bench_start_tessaro")
echo "Instructions (callgrind): leeres Qt-Fenster $leer, Tessaro $tessaro," \
  "$(awk -v t="$tessaro" -v l="$leer" 'BEGIN { printf "%.2f", t / l }')x"
echo
echo "User actions:"
"$b/bench_aktionen"
echo
echo "Class analysis:"
"$b/bench_auswertung" "$runden"
