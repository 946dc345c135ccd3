# Shared by scripts/run and scripts/test: installs what is missing, then builds.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libgif-dev zlib1g-dev libfontconfig-dev
  libbenchmark-dev
  fontconfig fonts-liberation
  python3-fonttools fonts-ocr-b
  fp-utils
  qt6-l10n-tools qt6-translations-l10n qt6-wayland
  # unoidl-write, which compiles the interface of the Calc functions
  libreoffice-dev
  qt6-image-formats-plugins
  # large TIFF scans read a strip at a time
  libtiff-dev
)

# What only the tests need: real barcode readers, PDF tools, a word processor
# and a spreadsheet with its Python bridge.
# The word processor is the one scripts/run installs: its -nogui build conflicts
# with it, and asking for that would take the user's Writer away.
test_packages=(
  libgtest-dev libzxing-dev libzbar-dev zbar-tools poppler-utils libreoffice-writer librsvg2-bin ghostscript
  xvfb xauth xdotool xclip imagemagick x11-utils openbox wmctrl man-db
  weston libxml2-utils w3c-sgml-lib qpdf
  # what the desktop seam asks whether a file or page opens, and what it starts
  xdg-utils file
  libreoffice-calc python3-uno
  zint
  # /usr/bin/time -v, which measures the grader's peak memory
  time
  # the sources of the German locale the tests generate, and the C library's
  # German messages
  locales libc-l10n
  # LibreOffice's German, without which an office asked for German stays
  # English: the Calc functions' German descriptions are read back under it
  libreoffice-l10n-de
)

install_missing() {
  local missing=()
  for p in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build_all() {  # extra arguments go to cmake
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$build" -j"$(nproc)"
}

# The manual pages where man looks without being told: MANDIR (default
# /usr/local/share/man, through sudo where it is not writable), so that
# `man strivo-encode` works once the build is done.
install_man_pages() {  # [MANDIR]
  local pages="${1:-/usr/local/share/man}/man1" sudo=""
  { mkdir -p "$pages" 2>/dev/null && [ -w "$pages" ]; } || sudo=sudo
  $sudo mkdir -p "$pages"
  $sudo install -m 644 "$build"/man/*.1.gz "$pages/"
}
