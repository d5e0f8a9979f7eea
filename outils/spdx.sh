#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the licence line above the one-line description of every source file
# that lacks it; with --verifier, only names the files without it and fails.
set -euo pipefail
mode=ajouter
case "${1:-}" in
  --verifier) mode=verifier ;;
  "") ;;
  *) echo "usage : $0 [--verifier]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "$(pwd) n'est pas un dépôt git : aucun fichier à examiner"
  exit 77
fi
licence="SPDX-License-Identifier: MIT"

# The comment mark of a source file, or nothing for a file that is not one
# (data, pictures, fuzz inputs). A file without an ending counts only as an
# executable script.
marque() {
  case "${1##*/}" in
    *.cpp | *.h | *.hpp | *.cc | *.c) echo "//" ;;
    CMakeLists.txt | *.cmake | Makefile | *.sh | *.py) echo "#" ;;
    *.*) ;;
    *) if [ -x "$1" ] && [ "$(head -c 2 "$1")" = "#!" ]; then echo "#"; fi ;;
  esac
}

manquants=0
while IFS= read -r -d '' f; do
  [ -f "$f" ] || continue
  m=$(marque "$f")
  [ -n "$m" ] || continue
  attendue="$m $licence"
  # The line goes first, or right after a shebang.
  n=1
  if [ "$(head -c 2 "$f")" = "#!" ]; then n=2; fi
  ligne=$(sed -n "${n}p" "$f")
  suivante=$(sed -n "$((n + 1))p" "$f")
  description=$ligne
  if [ "$ligne" = "$attendue" ]; then description=$suivante; fi
  # What follows is the file's description: a comment, or a docstring.
  case "$description" in
    "$m "* | '"""'*) ;;
    *) echo "$f : pas de ligne de description en tête" >&2; manquants=1 ;;
  esac
  [ "$ligne" = "$attendue" ] && continue
  if [ "$mode" = verifier ]; then
    echo "$f : pas de ligne « $attendue » au-dessus de sa description" >&2
    manquants=1
  else
    sed -i "${n}i\\$attendue" "$f"
    echo "$f"
  fi
done < <(git ls-files -z --cached --others --exclude-standard)
exit "$manquants"
