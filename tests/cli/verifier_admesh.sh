#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An STL file of the tool, plain and refined, read by admesh: one part, and nothing it would fix.
set -euo pipefail
outil=$1
command -v admesh >/dev/null || { echo "admesh manquant (outils/dependances.sh l'installe)" >&2; exit 1; }
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echec=0
for options in "--iterations 4" "--iterations 3 --affinage 2 --socle 40" "--numero -7 --iterations 5 --altitude 1000 --affinage 1"; do
  # shellcheck disable=SC2086
  "$outil" $options --hauteurs "$dossier/h.stl"
  rapport=$(admesh "$dossier/h.stl")
  valeur() { sed -n "s/^$1 *: *\([0-9]*\).*/\1/p" <<<"$rapport"; }
  for ligne in "Number of parts:1" "Degenerate facets:0" "Edges fixed:0" "Facets removed:0" "Facets added:0" \
               "Facets reversed:0" "Backwards edges:0" "Normals fixed:0" "Total disconnected facets:0"; do
    nom=${ligne%%:*} attendu=${ligne##*:}
    obtenu=$(valeur "$nom" | head -n 1)
    if [ "$obtenu" != "$attendu" ]; then
      echo "FAIL $options : $nom = '$obtenu', attendu $attendu"
      echec=1
    fi
  done
  volume=$(sed -n 's/.*Volume *: *\([-0-9.]*\).*/\1/p' <<<"$rapport")
  case $volume in
    ""|-*|0.000000) echo "FAIL $options : volume '$volume'"; echec=1 ;;
  esac
  [ $echec -eq 0 ] && echo "ok   $options (volume $volume)"
done
exit $echec
