#!/usr/bin/env bash
# fontconfig lists the generated families by the names the program uses, and
# LibreOffice embeds the one an RTF names when it makes a PDF.
# usage: desktop_fonts_test.sh FONT_DIR STRIVO_ENCODE
set -euo pipefail
font_dir=$1
encode=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$font_dir</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"

for type in standard human itf14; do
  for bearer in "" --bearer; do
    for height in b c d e f; do
      "$encode" --family --type "$type" $bearer --height "$height"
    done
  done
done | sort -u >"$work/expected"
fc-list --format '%{family}\n' | grep '^Strivo' | sort -u >"$work/listed"
diff -u "$work/expected" "$work/listed"
[ "$(wc -l <"$work/listed")" -eq 25 ]

# "{-CYo" then pair 90 (Windows-1252 0xA1) and the stop character.
printf '{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Strivo 25i d;}}\n\\f0\\fs48 \\{-CYo\\'"'"'a1\\}\\par\n}\n' >"$work/barcode.rtf"
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf \
  --outdir "$work" "$work/barcode.rtf" >/dev/null 2>&1
pdffonts "$work/barcode.pdf" | tee "$work/fonts.txt"
awk '/Strivo25id-Regular/ && $(NF-4) == "yes" { found = 1 } END { exit !found }' "$work/fonts.txt"
