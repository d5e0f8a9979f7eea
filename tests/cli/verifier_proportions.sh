#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The STL and OBJ files in the picture's proportions, read by the programs users print and model with:
# admesh and prusa-slicer --info (the solid manifold, its size) or Blender in background (the extents of
# both files after import). verifier_proportions.sh OUTIL admesh|prusa-slicer|blender; the last two skip
# (status 77) with a message where the program is absent.
set -euo pipefail
outil=$1 lecteur=$2
command -v "$lecteur" >/dev/null || { echo "SKIP: $lecteur absent, proportions not checked by it"; exit 77; }
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echec=0
# Within 1e-5 of the box's largest extent (Blender holds single precision and
# turns the OBJ file's axes by a rotation that is not exact in it).
proche() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 1e-5 * t) }'; }
attendre() {  # case, what, obtained, expected
  if ! proche "$3" "$4" "${taille[$1]}"; then echo "FAIL ${cas[$1]} : $2 = $3, attendu $4"; echec=1; fi
}
cas=("--numero 42" "--numero 42 --echelle-hauteur 1" "--numero -7 --iterations 5 --altitude 1000 --echelle-hauteur 2.5 --socle 4"
     "--numero 3 --iterations 4 --affinage 2")
declare -a cote zbas zsurface zhaut taille
for i in "${!cas[@]}"; do
  options=${cas[$i]}
  for fin in stl obj txt; do
    # shellcheck disable=SC2086
    "$outil" $options --hauteurs "$dossier/h$i.$fin"
  done
  # The expected box from the heights themselves: the side, the lowest and highest heights, the base
  # (--socle, or 1/32 of the side, at least 1) and the scale (0.1 by default).
  read -r c bas haut < <(awk '!/^#/ { n++; for (i = 1; i <= NF; i++) { if (min == "" || $i < min) min = $i; if (max == "" || $i > max) max = $i } }
                               END { print n - 1, min, max }' "$dossier/h$i.txt")
  echelle=$(sed -n 's/.*--echelle-hauteur \([0-9.]*\).*/\1/p' <<<"$options"); echelle=${echelle:-0.1}
  socle=$(sed -n 's/.*--socle \([0-9]*\).*/\1/p' <<<"$options"); socle=${socle:-$(( c / 32 > 1 ? c / 32 : 1 ))}
  cote[$i]=$c
  zbas[$i]=$(awk -v b="$bas" -v s="$socle" -v e="$echelle" 'BEGIN { printf "%.6f", (b - s) * e }')
  zsurface[$i]=$(awk -v b="$bas" -v e="$echelle" 'BEGIN { printf "%.6f", b * e }')
  zhaut[$i]=$(awk -v h="$haut" -v e="$echelle" 'BEGIN { printf "%.6f", h * e }')
  taille[$i]=$(awk -v c="$c" -v b="${zbas[$i]}" -v h="${zhaut[$i]}" 'BEGIN { m = c; if (-b > m) m = -b; if (h > m) m = h; print m }')
done
if [ "$lecteur" = blender ]; then
  # One Blender for every file (it takes seconds to start), through its own importers.
  script=$dossier/etendues.py
  cat >"$script" <<'PY'
import sys, bpy
bpy.ops.wm.read_factory_settings(use_empty=True)
for chemin in sys.argv[sys.argv.index("--") + 1:]:
    avant = set(bpy.data.objects)
    if chemin.endswith(".stl"):
        bpy.ops.import_mesh.stl(filepath=chemin)
    else:
        bpy.ops.wm.obj_import(filepath=chemin)
    for o in set(bpy.data.objects) - avant:
        points = [o.matrix_world @ v.co for v in o.data.vertices]
        print("ETENDUES", chemin.rsplit("/", 1)[1],
              *("%.6f %.6f" % (min(p[k] for p in points), max(p[k] for p in points)) for k in range(3)))
PY
  fichiers=()
  for i in "${!cas[@]}"; do fichiers+=("$dossier/h$i.stl" "$dossier/h$i.obj"); done
  etendues=$(blender -b --factory-startup -noaudio --python "$script" -- "${fichiers[@]}" 2>&1 | grep '^ETENDUES' || true)
fi
for i in "${!cas[@]}"; do
  avant=$echec
  case $lecteur in
    admesh)
      rapport=$(admesh "$dossier/h$i.stl")
      for axe in X Y Z; do
        min=$(sed -n "s/.*Min $axe = *\([-0-9.]*\).*/\1/p" <<<"$rapport")
        max=$(sed -n "s/.*Max $axe = *\([-0-9.]*\).*/\1/p" <<<"$rapport")
        case $axe in Z) attendre "$i" "min Z" "$min" "${zbas[$i]}"; attendre "$i" "max Z" "$max" "${zhaut[$i]}" ;;
                     *) attendre "$i" "min $axe" "$min" 0; attendre "$i" "max $axe" "$max" "${cote[$i]}" ;; esac
      done
      grep -q "Edges fixed *: *0" <<<"$rapport" || { echo "FAIL ${cas[$i]} : admesh fixed edges"; echec=1; } ;;
    prusa-slicer)
      rapport=$(prusa-slicer --info "$dossier/h$i.stl" 2>/dev/null)
      valeur() { sed -n "s/^$1 = *\([-0-9.a-z]*\).*/\1/p" <<<"$rapport"; }
      [ "$(valeur manifold)" = yes ] || { echo "FAIL ${cas[$i]} : manifold = '$(valeur manifold)'"; echec=1; }
      [ "$(valeur number_of_parts)" = 1 ] || { echo "FAIL ${cas[$i]} : parts = '$(valeur number_of_parts)'"; echec=1; }
      attendre "$i" size_x "$(valeur size_x)" "${cote[$i]}"
      attendre "$i" size_y "$(valeur size_y)" "${cote[$i]}"
      attendre "$i" size_z "$(valeur size_z)" "$(awk -v h="${zhaut[$i]}" -v b="${zbas[$i]}" 'BEGIN { printf "%.6f", h - b }')" ;;
    blender)
      # The OBJ file is y up, which Blender turns to z up: its rows run along -y.
      read -r _ _ sx0 sx1 sy0 sy1 sz0 sz1 < <(grep " h$i.stl " <<<"$etendues" || echo "- - x x x x x x")
      read -r _ _ ox0 ox1 oy0 oy1 oz0 oz1 < <(grep " h$i.obj " <<<"$etendues" || echo "- - x x x x x x")
      c=${cote[$i]}
      for v in "stl x0|$sx0|0" "stl x1|$sx1|$c" "stl y0|$sy0|0" "stl y1|$sy1|$c" "stl z0|$sz0|${zbas[$i]}" \
               "stl z1|$sz1|${zhaut[$i]}" "obj x0|$ox0|0" "obj x1|$ox1|$c" "obj y0|$oy0|-$c" "obj y1|$oy1|0" \
               "obj z0|$oz0|${zsurface[$i]}" "obj z1|$oz1|${zhaut[$i]}"; do
        IFS='|' read -r nom obtenu attendu <<<"$v"
        attendre "$i" "$nom" "$obtenu" "$attendu"
      done ;;
    *) echo "lecteur inconnu $lecteur" >&2; exit 2 ;;
  esac
  [ "$echec" = "$avant" ] && echo "ok   $lecteur ${cas[$i]} (${cote[$i]} x ${cote[$i]}, z de ${zbas[$i]} à ${zhaut[$i]})"
done
exit $echec
