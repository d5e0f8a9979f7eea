#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Replays each fuzz target's seed corpus, then explores a bounded number of runs.
# Usage: rejouer.sh BUILD_DIR CORPUS_ROOT RUNS
set -euo pipefail
build=$1 corpus=$2 runs=${3:-20000}
seed=${QUELVAN_FUZZ_SEED:-1}
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cibles=("$build"/fuzz_*)
if [ ! -x "${cibles[0]}" ]; then
  echo "fuzz : aucune cible construite dans $build" >&2
  exit 1
fi
for cible in "${cibles[@]}"; do
  nom=$(basename "$cible"); nom=${nom#fuzz_}
  [ -d "$corpus/$nom" ] || { echo "fuzz_$nom : pas de corpus $corpus/$nom" >&2; exit 1; }
  # New inputs go to a scratch folder; the seed corpus is only read.
  mkdir -p "$travail/$nom"
  journal="$travail/$nom.log"
  if ! "$cible" -runs="$runs" -seed="$seed" -max_total_time=300 -timeout=10 -rss_limit_mb=4096 \
       -artifact_prefix="$travail/" "$travail/$nom" "$corpus/$nom" >"$journal" 2>&1; then
    tail -n 60 "$journal" >&2
    for a in "$travail"/crash-* "$travail"/leak-* "$travail"/timeout-* "$travail"/oom-*; do
      [ -e "$a" ] && { echo "input $(basename "$a"):" >&2; od -c "$a" | head -20 >&2; }
    done
    echo "fuzz_$nom : ÉCHEC (graine $seed)" >&2
    exit 1
  fi
  fait=$(grep -E '^Done [0-9]+ runs' "$journal" | tail -n 1)
  echo "fuzz_$nom : ${fait:-terminé} (graine $seed, corpus $(ls "$corpus/$nom" | wc -l) fichiers)"
done
