#!/usr/bin/env bash
# Installs what is missing, builds Tessaro and starts it in its working folder,
# through the same starter that an installed Tessaro uses.
set -euo pipefail
quelle="$(cd "$(dirname "$0")" && pwd)"
cd "$quelle"
source tools/pakete.sh
tessaro_pakete_installieren

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target tessaro
exec build-release/tessaro-starter
