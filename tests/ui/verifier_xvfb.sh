#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a virtual X display: "&Construction" chosen from the
# keyboard must show, pixel for pixel, what quelvan-render draws for the same
# values. Then a drag with the mouse, a wheel notch and another sea pass:
# the picture saved with Ctrl+S must be the one on screen, and quelvan-render
# --depuis must redraw it pixel for pixel. Then Ctrl+Q must end the program,
# and "quelvan SAVED.png" must show the saved picture again, pixel for pixel.
# The display has a window manager (openbox), as a desktop has.
# Usage: verifier_xvfb.sh QUELVAN QUELVAN_RENDER [CAPTURE.png [BROWSER.png]]
set -euo pipefail
. "$(dirname "$0")/xvfb_commun.sh"
xvfb_affichage "$0" "$@"

quelvan=$1
rendu=$2
capture=${3:-}
capture_feuilleter=${4:-}
# VERIFIER_XVFB_DOSSIER keeps the screenshots there, to look at a failure.
dossier=${VERIFIER_XVFB_DOSSIER:-$(mktemp -d)}
mkdir -p "$dossier"
trap 'xvfb_fin; [ -n "${VERIFIER_XVFB_DOSSIER:-}" ] || rm -rf "$dossier"' EXIT
xvfb_gestionnaire

# The dialogs' initial values and the designed image size are the tool's defaults.
"$rendu" --image "$dossier/attendu.png"

xvfb_suppressions "$dossier"
# The settings of a user of its own, kept from the first run to the second.
xvfb_lancer XDG_CONFIG_HOME="$dossier/config" -- "$quelvan"
fenetre=$(xvfb_fenetre '^Quelvan 3D')
eval "$(xvfb_geometrie "$fenetre")"

# IMG fills the panel under the menu bar, inside its two-pixel border.
largeur=591 hauteur=441
gauche=$((X + 2)) haut=$((Y + HEIGHT - 2 - hauteur))
ecran() { import -window root -crop "${1}x${2}+${3}+${4}" +repage "$5"; }
ecran "$largeur" "$hauteur" "$gauche" "$haut" "$dossier/avant.png"
if [ "$(compare -metric AE "$dossier/avant.png" xc:black null: 2>&1 || true)" != 0 ]; then
  echo "verifier_xvfb: the picture is not black at start" >&2
  exit 1
fi

xdotool key --delay 100 alt+q c

# The pass presents strip after strip: wait until the picture stops changing
# and differs from $1 (the picture before the command).
attendre() {
  ecran "$largeur" "$hauteur" "$gauche" "$haut" "$dossier/image.png"
  stable=0
  for _ in $(seq 1 100); do
    sleep 0.1
    ecran "$largeur" "$hauteur" "$gauche" "$haut" "$dossier/suivante.png"
    if [ "$(compare -metric AE "$dossier/image.png" "$dossier/suivante.png" null: 2>&1 || true)" = 0 ] &&
       [ "$(compare -metric AE "$dossier/image.png" "$1" null: 2>&1 || true)" != 0 ]; then
      stable=$((stable + 1))
      [ "$stable" -ge 3 ] && break
    else
      stable=0
    fi
    mv "$dossier/suivante.png" "$dossier/image.png"
  done
}
attendre "$dossier/avant.png"

ecarts=$(compare -metric AE "$dossier/image.png" "$dossier/attendu.png" "$dossier/ecarts.png" 2>&1 || true)
if [ "$ecarts" != 0 ]; then
  echo "verifier_xvfb: $ecarts pixels differ from quelvan-render --image" >&2
  exit 1
fi
if [ -n "$capture" ]; then
  ecran "$WIDTH" "$HEIGHT" "$X" "$Y" "$capture"
fi

# A drag over the picture turns the view, a wheel notch zooms in; each ends
# in a pass that draws the sea again with the random source further on.
cp "$dossier/image.png" "$dossier/construite.png"
xdotool mousemove $((gauche + 300)) $((haut + 200)) mousedown 1
for pas in 1 2 3 4 5 6; do
  xdotool mousemove $((gauche + 300 + 5 * pas)) $((haut + 200 + 2 * pas))
  sleep 0.05
done
xdotool mouseup 1
attendre "$dossier/construite.png"
cp "$dossier/image.png" "$dossier/tournee.png"
xdotool click 4
attendre "$dossier/tournee.png"
cp "$dossier/image.png" "$dossier/ecran.png"

# Ctrl+S, then the file's name typed into the file dialog.
enregistree=$dossier/enregistree.png
xdotool key ctrl+s
dialogue=$(xvfb_fenetre "^Enregistrer l'image$")
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "$enregistree"
xdotool key Return
for _ in $(seq 1 50); do
  [ -s "$enregistree" ] && break
  sleep 0.1
done
xdotool windowactivate --sync "$fenetre"
ecarts=$(compare -metric AE "$enregistree" "$dossier/ecran.png" null: 2>&1 || true)
if [ "$ecarts" != 0 ]; then
  echo "verifier_xvfb: the picture saved with Ctrl+S differs from the screen in $ecarts pixels" >&2
  exit 1
fi
"$rendu" --depuis "$enregistree" --image "$dossier/redessinee.png"
ecarts=$(compare -metric AE "$dossier/redessinee.png" "$enregistree" null: 2>&1 || true)
if [ "$ecarts" != 0 ]; then
  echo "verifier_xvfb: quelvan-render --depuis redraws the saved picture with $ecarts pixels changed" >&2
  exit 1
fi

# The browser, for the README's picture: opened, drawn, closed by Escape.
if [ -n "$capture_feuilleter" ]; then
  xdotool key --delay 100 alt+q f
  feuilleter=$(xvfb_fenetre '^Feuilleter les quelvans$')
  sleep 3
  import -window "$feuilleter" "$capture_feuilleter"
  xdotool key Escape
  sleep 0.3
fi

xvfb_quitter "$fenetre" ""

# The saved picture given to the program: the same pixels, sea included.
xvfb_lancer XDG_CONFIG_HOME="$dossier/config" -- "$quelvan" "$enregistree"
fenetre=$(xvfb_fenetre '^Quelvan 3D')
eval "$(xvfb_geometrie "$fenetre")"
gauche=$((X + 2)) haut=$((Y + HEIGHT - 2 - hauteur))
attendre "$dossier/avant.png"
ecarts=$(compare -metric AE "$dossier/image.png" "$enregistree" "$dossier/ecarts.png" 2>&1 || true)
if [ "$ecarts" != 0 ]; then
  echo "verifier_xvfb: quelvan $enregistree shows $ecarts pixels other than the file's" >&2
  exit 1
fi
xvfb_quitter "$fenetre" " started with a file"
echo "verifier_xvfb: the window's pictures are quelvan-render's, pixel for pixel, on screen, saved and opened again"
