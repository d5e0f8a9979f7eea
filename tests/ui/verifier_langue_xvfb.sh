#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's language on a virtual X display with a window manager
# (openbox): under an English locale Ctrl+M, once a landscape is built,
# opens "View settings"; under a French one and under C, "Paramètres de la
# vue". The window manager offers no way to minimise the program away with
# its dialog: a dialog minimised comes back at once.
# Usage: verifier_langue_xvfb.sh QUELVAN [CAPTURE_DOSSIER]
set -euo pipefail

if [ -z "${VERIFIER_XVFB_AFFICHAGE:-}" ]; then
  exec env VERIFIER_XVFB_AFFICHAGE=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

quelvan=$1
captures=${2:-}
dossier=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$dossier"' EXIT

openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# Under AddressSanitizer, the X platform plugin's libraries (see verifier_xvfb.sh).
supp=$dossier/lsan.supp
{ tr ':' '\n' <<<"${LSAN_OPTIONS:-}" | sed -n 's/^suppressions=//p' | xargs -r cat; echo "leak:libdbus-1.so"; } >"$supp"

essai() {  # LANG LANGUAGE TITLE-EXPECTED
  local lang=$1 language=$2 attendu=$3
  # The settings of a run of its own: the designed size and place.
  env -u LC_ALL -u LC_MESSAGES LANG="$lang" LANGUAGE="$language" XDG_CONFIG_HOME="$dossier/config-$lang" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$supp" \
    QT_QPA_PLATFORM=xcb "$quelvan" &
  local pid=$!
  pids+=("$pid")
  local fenetre
  fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quelvan 3D$' | head -n 1)
  xdotool windowactivate --sync "$fenetre"
  xdotool key --delay 100 alt+q
  xdotool key --delay 100 Return  # the menu's first item: the construction
  # The title says what is on show once the picture is drawn.
  timeout 20 xdotool search --sync --onlyvisible --name '^Quelvan 3D .' >/dev/null
  xdotool key ctrl+m
  local dialogue
  # Found by its ASCII end, then its whole title compared.
  if ! dialogue=$(timeout 10 xdotool search --sync --onlyvisible --name "${attendu: -4}\$" | head -n 1) ||
     [ -z "$dialogue" ] || [ "$(xdotool getwindowname "$dialogue")" != "$attendu" ]; then
    echo "verifier_langue_xvfb: LANG=$lang LANGUAGE=$language: no dialog \"$attendu\"" >&2
    xdotool search --onlyvisible --name '.' getwindowname %@ >&2 || true
    exit 1
  fi
  [ -n "$captures" ] && import -window root "$captures/langue-$lang.png"
  # Minimised by the window manager, the modal dialog comes back.
  xdotool windowminimize "$dialogue"
  sleep 1
  if ! xwininfo -id "$dialogue" | grep -q 'IsViewable'; then
    echo "verifier_langue_xvfb: LANG=$lang: the minimised dialog stayed hidden" >&2
    exit 1
  fi
  xdotool key Escape
  sleep 0.3
  xdotool windowactivate --sync "$fenetre" key ctrl+q
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "verifier_langue_xvfb: LANG=$lang: Ctrl+Q did not end the program" >&2
    exit 1
  fi
  wait "$pid"
}

essai en_US.UTF-8 en "View settings"
essai fr_FR.UTF-8 "" "Paramètres de la vue"
essai C "" "Paramètres de la vue"
echo "verifier_langue_xvfb: the view dialog's title follows LANG (English, French, French under C)"
