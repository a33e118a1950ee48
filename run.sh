#!/usr/bin/env bash
# Installs what is missing, builds Tessaro and starts it in its working folder.
set -euo pipefail
quelle="$(cd "$(dirname "$0")" && pwd)"
cd "$quelle"
source tools/pakete.sh
tessaro_pakete_installieren

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target tessaro

# The program reads and writes its own files in its working folder. What comes
# with the program is copied there once; a file already there is never replaced.
arbeitsordner="${XDG_DATA_HOME:-$HOME/.local/share}/tessaro"
mkdir -p "$arbeitsordner"
for datei in mitgeliefert/* build-release/mitgeliefert/*; do
  [ -e "$datei" ] || continue
  cp -n "$datei" "$arbeitsordner/"
done

cd "$arbeitsordner"
exec "$quelle/build-release/src/tessaro"
