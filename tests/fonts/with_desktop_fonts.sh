#!/usr/bin/env bash
# Runs a command in a private home whose fontconfig sees the system's fonts
# and, for "installed", the barcode fonts where scripts/run installs them.
# The real home, and any fonts installed there, stay out of it.
# usage: with_desktop_fonts.sh installed|not-installed FONT_DIR COMMAND...
set -euo pipefail
state=$1
font_dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export HOME="$work/home"
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <cachedir>$work/cache/fontconfig</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"

case $state in
  installed)
    # As scripts/run installs them.
    fonts="$XDG_DATA_HOME/fonts/strivo"
    mkdir -p "$fonts"
    cp "$font_dir"/*.ttf "$fonts/"
    fc-cache -f "$fonts"
    ;;
  not-installed) ;;
  *) echo "with_desktop_fonts.sh: unknown state $state" >&2; exit 2 ;;
esac
# The command learns which state it runs in, to check it finds that one.
export STRIVO_DESKTOP_FONTS=$state
echo "fonts: $(fc-list : family | grep -c '^Strivo' || true) barcode families installed for the desktop"
"$@"
