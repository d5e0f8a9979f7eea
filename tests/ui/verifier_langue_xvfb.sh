#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's language on a virtual X display with a window manager
# (openbox): under an English locale Ctrl+M, once a landscape is built,
# opens "View settings"; under a French one and under C, "Paramètres de la
# vue". The window manager offers no way to minimise the program away with
# its dialog: a dialog minimised comes back at once.
# Usage: verifier_langue_xvfb.sh QUELVAN [CAPTURE_DOSSIER]
set -euo pipefail
. "$(dirname "$0")/xvfb_commun.sh"
xvfb_affichage "$0" "$@"

quelvan=$1
captures=${2:-}
dossier=$(mktemp -d)
trap 'xvfb_fin; rm -rf "$dossier"' EXIT
xvfb_gestionnaire
xvfb_suppressions "$dossier"

essai() {  # LANG LANGUAGE TITLE-EXPECTED
  local lang=$1 language=$2 attendu=$3
  # The settings of a run of its own: the designed size and place.
  xvfb_lancer -u LC_ALL -u LC_MESSAGES LANG="$lang" LANGUAGE="$language" XDG_CONFIG_HOME="$dossier/config-$lang" \
    -- "$quelvan"
  local fenetre
  fenetre=$(xvfb_fenetre '^Quelvan 3D$')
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
  xvfb_quitter "$fenetre" " (LANG=$lang)"
}

essai en_US.UTF-8 en "View settings"
essai fr_FR.UTF-8 "" "Paramètres de la vue"
essai C "" "Paramètres de la vue"
echo "verifier_langue_xvfb: the view dialog's title follows LANG (English, French, French under C)"
