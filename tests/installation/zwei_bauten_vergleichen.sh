#!/usr/bin/env bash
# Builds the Debian package twice from this tree, as two clean release builds
# would make it on two machines: each in a fresh build folder of another
# name, at another time, in another time zone and with another umask, without
# a compiler cache, and without QtTest, which the package does not need. The
# two packages must be the same, byte for byte.
# Run by test.sh; costs two release builds of the program and its guide.
#   tests/installation/zwei_bauten_vergleichen.sh
set -euo pipefail
quelle=$(cd "$(dirname "$0")/../.." && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# A cached object would hide a compiler that writes another one each time;
# the package brings its own time.
export CCACHE_DISABLE=1
unset SOURCE_DATE_EPOCH

bauen() {
  local ordner=$1
  if ! { cmake -S "$quelle" -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
           -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
         && cmake --build "$ordner" \
         && (cd "$ordner" && cpack -G DEB); } >"$ordner.log" 2>&1; then
    cat "$ordner.log"
    echo "Bau in $ordner misslungen" >&2
    return 1
  fi
}

beginn=$SECONDS
(umask 022 && TZ=UTC bauen "$arbeit/erster")
echo "Erster Bau: $((SECONDS - beginn)) s"
beginn=$SECONDS
(umask 002 && TZ=Pacific/Kiritimati bauen "$arbeit/der-zweite-bau")
echo "Zweiter Bau: $((SECONDS - beginn)) s"

eins=$(ls "$arbeit"/erster/tessaro_*.deb)
zwei=$(ls "$arbeit"/der-zweite-bau/tessaro_*.deb)
if cmp "$eins" "$zwei"; then
  echo "Beide Pakete gleich: $(basename "$eins"), $(sha256sum <"$eins" | cut -d' ' -f1)"
  exit 0
fi

# Where they differ: the members of the archive, their listings, the files.
for paket in "$eins" "$zwei"; do
  ziel=$paket.entpackt
  mkdir -p "$ziel/steuerung" "$ziel/daten"
  (cd "$ziel" && ar x "$paket" && ar tv "$paket" >mitglieder && md5sum ./*.tar.* debian-binary >>mitglieder)
  tar -xf "$ziel"/control.tar.* -C "$ziel/steuerung"
  tar -xf "$ziel"/data.tar.* -C "$ziel/daten"
  tar -tvf "$ziel"/data.tar.* >"$ziel/verzeichnis"
done
diff "$eins.entpackt/mitglieder" "$zwei.entpackt/mitglieder" || true
diff "$eins.entpackt/verzeichnis" "$zwei.entpackt/verzeichnis" || true
diff -r "$eins.entpackt/steuerung" "$zwei.entpackt/steuerung" || true
diff -r "$eins.entpackt/daten" "$zwei.entpackt/daten" || true
echo "Die zwei Pakete unterscheiden sich" >&2
exit 1
