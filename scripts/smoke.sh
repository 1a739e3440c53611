#!/usr/bin/env bash
# Installs the built game, starts it in a real window under Xvfb, clicks in it and ends it with SIGTERM.
set -Eeuo pipefail
# A step that fails without a word of its own is named.
trap 'echo "smoke: line $LINENO failed: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
if [ -z "${SMOKE_HAS_DISPLAY:-}" ]; then
  SMOKE_HAS_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 900x1500x24' "$0"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install build/release --prefix "$work" >/dev/null
drive=$PWD/build/release/bin/mergeyard-drive
game=$work/bin/mergeyard
cd /

# The application menu finds the game by its entry, which starts the installed program and names an installed icon.
entry=$work/share/applications/mergeyard.desktop
desktop-file-validate "$entry" || { echo "smoke: the desktop entry is not valid" >&2; exit 1; }
grep -qx "Exec=\"$game\"" "$entry" || { echo "smoke: the desktop entry does not start $game" >&2; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$work/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "smoke: no icon $icon" >&2; exit 1; }

fail() {
  echo "smoke: $1" >&2
  cat "$work/log" >&2
  exit 1
}

# A refusal is one line on standard error and a non-zero exit code. Where there is a display it is also told in a
# message window, which is closed here as a player would close it; refusal_shown says whether one appeared.
expect_refusal() {
  local words=$1 refused box
  shift
  refusal_shown=no
  "$@" 2>"$work/refusal" &
  refused=$!
  for _ in $(seq 600); do
    kill -0 $refused 2>/dev/null || break
    # The message window names itself in a way that xdotool's search misses.
    box=$(xwininfo -root -children 2>/dev/null | awk -v game="$(printf '0x%x' "${window:-0}")" \
      '$2 == "\"Mergeyard\":" && $1 != game { print $1; exit }') || true
    if [ -n "$box" ]; then
      refusal_shown=yes
      # The box may be gone by now, closed by the last press.
      xdotool key --window "$box" Return 2>/dev/null || true
    fi
    sleep 0.1
  done
  kill $refused 2>/dev/null || true
  if wait $refused; then fail "$* was not refused"; fi
  [ "$(wc -l <"$work/refusal")" -eq 1 ] && grep -q -- "$words" "$work/refusal" || fail "$*: $(cat "$work/refusal")"
}

# A mistake on the command line is told on standard error with the --help hint, and ends the program at once with
# code 2: a message window would keep a terminal or a script waiting.
expect_mistake() {
  local words=$1 status=0
  shift
  timeout 20 "$@" 2>"$work/refusal" || status=$?
  [ $status -ne 124 ] || fail "$* waited instead of ending at once"
  [ $status -eq 2 ] || fail "$* ended with $status: $(cat "$work/refusal")"
  [ "$(wc -l <"$work/refusal")" -eq 1 ] && grep -q -- "$words" "$work/refusal" && grep -q -- '(see --help)' \
    "$work/refusal" || fail "$*: $(cat "$work/refusal")"
}

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw
"$game" --save-dir "$work/save" 2>"$work/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mergeyard$' | head -n 1) || fail "no window opened"
sleep 3
eval "$(xdotool getwindowgeometry --shell "$window")"
for _ in $(seq 12); do
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) mousedown 1 sleep 0.1 mouseup 1 sleep 0.8
done

expect_refusal 'in use' "$game" --save-dir "$work/save"
# Started from the application menu, the game has no terminal to tell it in.
[ $refusal_shown = yes ] || fail "the refusal of a second game was shown in no window"
kill -TERM $pid
wait $pid || fail "the game did not end cleanly"
! grep -E '^(error|exception)' "$work/log" || fail "the game logged an error"

state=$(echo state | "$drive" --save-dir "$work/save" -)
grep -qE '"ball_score":[1-9]' <<<"$state" || fail "the clicks merged no ball: $state"
[ -n "$(tr -d '\0' <"$work/sound.raw" | head -c 1 | od -An)" ] || fail "nothing was heard"

export SDL_AUDIODRIVER=dummy
expect_refusal 'display' env -u DISPLAY -u WAYLAND_DISPLAY "$game" --save-dir "$work/save"
expect_mistake 'nonsense' "$game" --nonsense
expect_mistake 'size' "$game" --size bogus
expect_mistake 'scene' "$game" --scene nowhere
mkdir "$work/save/data"
echo '[{"id": 1}]' >"$work/save/data/valueconfig.json"
expect_refusal 'valueconfig.json' "$game" --save-dir "$work/save"
[ $refusal_shown = yes ] || fail "a broken table was shown in no window"
rm -r "$work/share"
expect_refusal 'asset folder' "$game" --save-dir "$work/save"
[ $refusal_shown = yes ] || fail "missing assets were shown in no window"
echo "smoke: the game ran in a window, was played, heard and saved"
