#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws one set of views and writes one set of heights with the tool of each
# build given, and compares every file byte for byte with the first build's.
#   comparer_plateformes.sh NATIVE AUTRE...   (each a command running quelvan-render)
# The set is heavy on the views where the extended rounding meets exact
# halves: elevation 0 with zooms 5.625 to 45, azimuths of +-90 and multiples
# of 45, landscape 7 of 9 iterations at azimuth 30, elevation 0, zoom 11.25;
# then eroded landscapes, drawn and written, refined and not.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage : $0 OUTIL_NATIF OUTIL_AUTRE..." >&2
  exit 2
fi

vues=()
# Elevation 0, zooms 5.625 to 45, several azimuths, triangles and points.
for zoom in 5.625 11.25 22.5 45; do
  for azimut in 0 30 -60 135; do
    vues+=("--numero 7 --iterations 9 --elevation 0 --grossissement $zoom --azimut $azimut")
  done
  vues+=("--numero 7 --iterations 9 --elevation 0 --grossissement $zoom --azimut 30 --dessin points")
done
# Azimuths of +-90 and multiples of 45, with the light turned too.
for azimut in -360 -270 -135 -90 -45 45 90 180 225 315 360; do
  vues+=("--numero 3 --iterations 8 --azimut $azimut --lumiere-azimut $azimut --lumiere-elevation 90")
done
vues+=("--numero 3 --iterations 8 --azimut 90 --elevation 0 --grossissement 11.25 --dessin points")
vues+=("--numero 12 --iterations 9 --azimut -90 --elevation 45 --regularite 7 --mer non")
# The other renderers, odd zooms, the sea and the light at their ends.
vues+=("--numero 5 --iterations 9 --mode carte --grossissement 0.7")
vues+=("--numero 5 --iterations 7 --mode carte --grossissement 2.3 --niveau-mer 20")
vues+=("--numero 9 --iterations 6 --dessin lignes --azimut 45")
vues+=("--numero 2 --iterations 9 --lumiere-azimut -360 --lumiere-elevation 0 --grossissement 1.1")
vues+=("--numero 2 --iterations 9 --lumiere-azimut 359 --elevation 90 --niveau-mer -15")
# An eroded landscape, drawn.
vues+=("--numero 4 --iterations 8 --erosion 30 --pluie 300 --talus 12")

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

# Every view and the heights of three landscapes, into directory $2 by tool $1.
produire() {
  local outil=$1 sortie=$2
  mkdir -p "$sortie"
  local i=0
  for vue in "${vues[@]}"; do
    # shellcheck disable=SC2086
    $outil $vue --image "$sortie/vue$i.png"
    i=$((i + 1))
  done
  for n in 1 7 -32768; do
    $outil --numero "$n" --iterations 9 --altitude 1000 --hauteurs "$sortie/hauteurs$n.txt"
    $outil --numero "$n" --iterations 9 --empreinte > "$sortie/empreinte$n.txt"
  done
  # Eroded heights at the landscape's size and refined (water and scree,
  # scree alone, heavy rain on steep ground).
  $outil --numero 7 --iterations 9 --altitude 1000 --erosion 20 --hauteurs "$sortie/erodees.txt"
  $outil --numero 7 --iterations 8 --erosion 30 --pluie 0 --talus 5 --hauteurs "$sortie/eboulis.txt"
  $outil --numero -32768 --iterations 7 --affinage 2 --erosion 20 --pluie 1000 --talus 3 --hauteurs "$sortie/erodees-affinees.txt"
  # The meshes in proportion and the texture maps (square roots, the flow's
  # order), plain and refined, and a short turntable.
  $outil --numero 3 --iterations 6 --affinage 1 --echelle-hauteur 0.37 --hauteurs "$sortie/maillage.obj" \
    --couleurs "$sortie/couleurs.png" --normales "$sortie/normales.png" --masques "$sortie/masques.png"
  $outil --numero -9 --iterations 7 --niveau-mer 10 --hauteurs "$sortie/solide.stl" --masques "$sortie/masques7.png"
  $outil --numero 4 --iterations 5 --taille 160x120 --tour 5 --azimut 300 --image "$sortie/tour.png"
}

produire "$1" "$dossier/0"
echo "${#vues[@]} vues, 3 quelvans, 3 érodés, maillages, cartes et un tour par $1"
k=1
ecarts=0
for outil in "${@:2}"; do
  produire "$outil" "$dossier/$k"
  for f in "$dossier/0"/*; do
    nom=$(basename "$f")
    if ! cmp -s "$f" "$dossier/$k/$nom"; then
      echo "DIFFÉRENT : $nom entre $1 et $outil" >&2
      ecarts=$((ecarts + 1))
    fi
  done
  echo "$outil : $(ls "$dossier/$k" | wc -l) fichiers comparés"
  k=$((k + 1))
done
if [ "$ecarts" -ne 0 ]; then
  echo "$ecarts fichiers diffèrent" >&2
  exit 1
fi
echo "identiques octet pour octet"
