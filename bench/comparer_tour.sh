#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The turntable against the same frames drawn one run each: quelvan-render --tour N against N runs
# of --azimut stepped by 360/N, best of a few rounds each, and their ratio, in one run of this script.
# comparer_tour.sh QUELVAN_RENDER [N [ROUNDS]]; extra options go in OPTIONS (default: the default view).
set -euo pipefail
outil=$1 n=${2:-72} tours=${3:-5}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
read -r -a options <<<"${OPTIONS:-}"
maintenant() { date +%s.%N; }
meilleur() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }
tour="" seules=""
for _ in $(seq "$tours"); do
  debut=$(maintenant)
  "$outil" "${options[@]}" --tour "$n" --image "$dossier/tour.png"
  tour=$(meilleur "$tour" "$(awk -v a="$debut" -v b="$(maintenant)" 'BEGIN { print b - a }')")
  debut=$(maintenant)
  for k in $(seq 0 $((n - 1))); do
    a=$(( 30 + 360 * k / n )); [ "$a" -gt 360 ] && a=$(( a - 360 ))
    "$outil" "${options[@]}" --azimut "$a" --image "$dossier/seule.png"
  done
  seules=$(meilleur "$seules" "$(awk -v a="$debut" -v b="$(maintenant)" 'BEGIN { print b - a }')")
done
awk -v n="$n" -v t="$tour" -v s="$seules" -v o="$(stat -c %s "$dossier/tour.png")" 'BEGIN {
  printf "--tour %d: %.3f s (%.1f ms a frame, %d bytes)\n", n, t, 1000 * t / n, o
  printf "%d single runs: %.3f s (%.1f ms a run)\n", n, s, 1000 * s / n
  printf "ratio single runs / tour: %.2f\n", s / t }'
