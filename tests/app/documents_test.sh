#!/usr/bin/env bash
# The built manual and help file: every window named by its caption and
# pictured, no empty page, the help pages inside the CHM, and the layout
# (pictures inside the text area, body text size, chapters that flow on, the
# help showing the manual's pictures) read back with poppler.
# usage: documents_test.sh SHARE_DIR
set -euo pipefail
pdf="$1/strivois.pdf"
chm="$1/strivo.chm"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" -ge 7 ]
text=$(pdftotext "$pdf" - | tr -s " \n" "  ")  # captions may wrap
for caption in "Make a Strivo" "Clip Board Warning" "Tip of the Day" "About" "Label Printing" \
               "Convert to bmp, gif, jpg, or png" "Update" "Fill every label with this bar code" \
               "--labels 5160 --sheet cartons.pdf" "STRIVOFONT(kind; height; bearer)"; do
  grep -qF -- "$caption" <<<"$text" || { echo "the manual does not name '$caption'"; exit 1; }
done
for p in $(seq 1 "$pages"); do
  [ "$(pdftotext -f "$p" -l "$p" "$pdf" - | wc -w)" -gt 10 ] || { echo "page $p is empty"; exit 1; }
done
images=$(pdfimages -list "$pdf" | awk 'NR > 2' | wc -l)
[ "$images" -ge 8 ] || { echo "only $images pictures in the manual"; exit 1; }
listing=$(chmls list "$chm")
for page in index main barcodes copy sample export labels spreadsheet tips about commandline quality settings \
            troubleshooting; do
  grep -q "/$page.html" <<<"$listing" || { echo "the help file lacks $page.html"; exit 1; }
done
for picture in main warning tip about labels export update sheet; do
  grep -q "/images/$picture.png" <<<"$listing" || { echo "the help file lacks $picture.png"; exit 1; }
done
/usr/bin/python3 "$(dirname "$0")/documents_layout.py" "$pdf" "$chm"
