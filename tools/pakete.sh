# Sourced by run.sh and test.sh: installs the Debian packages the build, the
# program and the tests need, but only when one of them is missing.
TESSARO_PAKETE=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsodium-dev libcsv-dev
  fonts-liberation
  qt6-translations-l10n
  poppler-utils
  clang libclang-rt-14-dev
  desktop-file-utils appstream
  dpkg-dev file lintian
  util-linux
)

tessaro_pakete_installieren() {
  local fehlend=()
  local p
  for p in "${TESSARO_PAKETE[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${fehlend[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${fehlend[@]}"
}
