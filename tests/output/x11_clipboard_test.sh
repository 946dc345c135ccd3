#!/usr/bin/env bash
# Under a real X server: type a number, Alt+M, Alt+C; the clipboard offers
# rich text and plain text, the plain text is the font string, and it stays
# while the program runs. usage: x11_clipboard_test.sh STRIVO
set -euo pipefail
strivo=$1
work=$(mktemp -d)
# SIGTERM closes the program as the user would, saving its settings: the
# folder goes once it has ended.
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_DATA_HOME="$work/.local/share" XDG_CACHE_HOME="$work/.cache"
# A data folder as installed, with the Tip of the Day off so nothing stands in front.
mkdir -p "$work/Documents"
"$(dirname "$strivo")/strivo-setup" >/dev/null
sed -i 's/^\[TipoftheDay\]$/[TipoftheDay]\nEnabled=0/' "$work/Documents/Strivo/strivotips.ini"

# The fonts installed for the desktop, as a word processor that pastes needs
# them: without them, Copy first offers to install them.
mkdir -p "$XDG_DATA_HOME/fonts/strivo"
cp "$(dirname "$strivo")"/../share/strivo/fonts/*.ttf "$XDG_DATA_HOME/fonts/strivo/"
fc-cache "$XDG_DATA_HOME/fonts/strivo"

"$strivo" >"$work/strivo.log" 2>&1 &
pid=$!
window=$(xdotool search --sync --name '^Make a Strivo$' | head -n 1)
xdotool windowfocus --sync "$window"
xdotool type --delay 30 '1234567890'
xdotool key alt+m
# Copy, and look until the clipboard holds the font string: on a loaded
# machine the keys can land before the window has taken them all, so Copy is
# pressed again each second, for up to 10 seconds.
copied=""
for try in $(seq 50); do
  [ $((try % 5)) = 1 ] && xdotool key alt+c
  copied=$(xclip -selection clipboard -t text/plain -o 2>/dev/null || true)
  [ "$copied" = '{-CYo¡}' ] && break
  sleep 0.2
done
[ "$copied" = '{-CYo¡}' ] || { echo "the clipboard holds '$copied' 10 seconds after Copy"; exit 1; }

targets=$(xclip -selection clipboard -t TARGETS -o)
echo "$targets"
grep -qx 'text/rtf' <<<"$targets"
grep -qx 'text/plain' <<<"$targets"
[ "$(xclip -selection clipboard -t text/plain -o)" = '{-CYo¡}' ]
xclip -selection clipboard -t text/rtf -o | grep -q 'Strivo 25i d HR'
sleep 1
[ "$(xclip -selection clipboard -o)" = '{-CYo¡}' ]
