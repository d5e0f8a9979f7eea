#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tool's PNG files: chunks and CRCs checked by pngcheck, parameters read by --depuis.
set -euo pipefail
outil=$1
command -v pngcheck >/dev/null || { echo "pngcheck manquant (outils/dependances.sh l'installe)" >&2; exit 1; }
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echec=0
# Pictures small and large (around 131072 pixels, where the program once
# changed writers), with either filter (triangles: up; points: none), odd
# sizes, one row, one column and a few of either; then heightmaps, plain and
# refined to 1025 points a side; the texture maps, and turntables (APNG:
# pngcheck checks their chunks and CRCs, verifier_textures.py their frames).
while read -r options; do
  case $options in *--hauteurs*|*--couleurs*|*--normales*|*--masques*) ;; *) options="$options --image $dossier/f.png" ;; esac
  # shellcheck disable=SC2086
  "$outil" --iterations 6 $options
  f=$dossier/f.png
  if ! rapport=$(pngcheck -q "$f" 2>&1); then
    echo "FAIL $options : $rapport"
    echec=1
  elif ! "$outil" --depuis "$f" --empreinte >/dev/null; then
    echo "FAIL $options : --depuis le refuse"
    echec=1
  else
    echo "ok   $options ($(stat -c %s "$f") octets)"
  fi
done <<LISTE
--taille 362x362
--taille 512x256
--taille 363x363 --dessin points
--taille 1601x901 --dessin triangles --grossissement 3
--taille 1601x901 --dessin points --grossissement 3
--taille 8192x1
--taille 8192x16
--taille 1x8192
--taille 16x8192
--hauteurs $dossier/f.png
--iterations 9 --affinage 1 --hauteurs $dossier/f.png
--couleurs $dossier/f.png
--normales $dossier/f.png
--masques $dossier/f.png
--iterations 9 --affinage 1 --masques $dossier/f.png
--taille 200x150 --tour 6
--taille 400x400 --tour 3
LISTE
exit $echec
