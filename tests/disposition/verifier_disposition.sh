#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the layout rules of the tree: each layer includes only itself and
# the layers below it, Qt stays in the window, the command line in the tool,
# the system's interfaces in the few files that stand for them and files out
# of the core, the rounding shift is written only in the rounding helper, a
# sanitizer is recognised only by the tests' one rule, and no source file
# outside the tests passes 400 lines.
# Usage: verifier_disposition.sh SOURCE_ROOT
set -euo pipefail
racine=$1
echecs=0

# Fails the check with a title and what was found, when anything was.
signaler() {
  if [ -n "$2" ]; then
    echo "$1" >&2
    echo "$2" >&2
    echecs=1
  fi
}

# The layers, lowest first: each folder and what its files may include of the
# project. A folder's subfolders are layers of their own (render/ holds only
# its own files here).
#   dossier|profondeur|préfixes permis
couches='
terrain|9|terrain/
equipe|9|equipe/
render/exact|9|render/exact/ terrain/
render/canvas|9|render/canvas/ equipe/
render/perspective|9|render/perspective/ render/exact/ render/canvas/ terrain/
render|1|render/ terrain/
fichiers|9|fichiers/ render/ terrain/ equipe/
cli|9|cli/ fichiers/ render/ terrain/ equipe/
ui|9|ui/ fichiers/ render/ terrain/ equipe/
web|9|web/ fichiers/ render/ terrain/ equipe/
'
while IFS='|' read -r dossier profondeur permis; do
  [ -n "$dossier" ] || continue
  motif=$(printf '%s\n' $permis | sed 's/[.]/[.]/g; s/^/"/' | paste -sd'|')
  etrangers=$(find "$racine/$dossier" -maxdepth "$profondeur" \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 grep -Hn '#include "' | grep -vE "#include ($motif)" || true)
  signaler "$dossier inclut hors de ses couches ($permis) :" "$etrangers"
done <<< "$couches"

# The tool's command line stays the tool's: the others speak of a description.
ligne=$(grep -rn 'TLigneCommande' --include='*.h' --include='*.cpp' \
  "$racine"/terrain "$racine"/equipe "$racine"/render "$racine"/fichiers "$racine"/ui || true)
signaler "TLigneCommande hors de cli/ :" "$ligne"

# The system's interfaces (descriptors, links, modes, signals, FIFOs, poll,
# memory mappings) in the few files that stand for them, so that another
# system's twins could replace those alone.
systeme=$(grep -rlE '#include <(unistd|fcntl|poll|signal|csignal|dirent|termios|sys/[a-z]+)(\.h)?>' \
  --include='*.h' --include='*.cpp' "$racine"/terrain "$racine"/equipe "$racine"/render "$racine"/fichiers \
  "$racine"/cli "$racine"/ui | sed "s|^$racine/||" | grep -vxE \
  'fichiers/(ecriture|cible_ecriture|nettoyage_signaux|flux_entree)\.(h|cpp)|equipe/systeme_fils\.(h|cpp)|cli/main\.cpp|render/canvas/memoire_large\.cpp' || true)
signaler "interfaces du système hors de leurs fichiers :" "$systeme"

# No file system below the safe writers: the core reads and writes no file.
fichiers=$(grep -rnE '#include <(filesystem|fstream)>|\<fopen *\(' --include='*.h' --include='*.cpp' \
  "$racine"/terrain "$racine"/equipe "$racine"/render || true)
signaler "système de fichiers sous les écritures sûres :" "$fichiers"

# Qt is the window's alone.
qt=$(grep -rnE '#include <Q' --include='*.h' --include='*.cpp' \
  "$racine"/terrain "$racine"/equipe "$racine"/render "$racine"/fichiers "$racine"/cli "$racine"/web || true)
signaler "Qt inclus sous la fenêtre :" "$qt"

# 1.5 * 2^52 (and its other widths) as a literal: only arrondi.h computes it.
decalages=$(grep -rnE '0x1\.8p(23|52|63)|6755399441055744' --include='*.h' --include='*.cpp' \
  "$racine"/terrain "$racine"/equipe "$racine"/render "$racine"/fichiers "$racine"/cli "$racine"/ui || true)
signaler "le décalage d'arrondi écrit ailleurs que dans terrain/arrondi.h :" "$decalages"

# Whether a sanitizer is on: one rule, in tests/sanitiseur.h.
sanitiseurs=$(grep -rnE 'QUELVAN_SANITIZE\b|__SANITIZE_(ADDRESS|THREAD)__|__has_feature\((address|thread)_sanitizer' \
  --include='*.h' --include='*.cpp' "$racine"/terrain "$racine"/equipe "$racine"/render "$racine"/fichiers "$racine"/cli \
  "$racine"/ui "$racine"/web "$racine"/tests "$racine"/bench "$racine"/fuzz | grep -v '^'"$racine"'/tests/sanitiseur.h:' || true)
if [ -n "$sanitiseurs" ]; then
  echo "un sanitiseur reconnu ailleurs que dans tests/sanitiseur.h :" >&2
  echo "$sanitiseurs" >&2
  echecs=1
fi

longs=$(find "$racine"/terrain "$racine"/equipe "$racine"/render "$racine"/fichiers "$racine"/cli "$racine"/ui "$racine"/web "$racine"/bench "$racine"/fuzz \
  \( -name '*.h' -o -name '*.cpp' \) -exec awk 'END { if (NR > 400) print FILENAME " : " NR " lignes" }' {} \;)
signaler "fichiers sources de plus de 400 lignes :" "$longs"

exit $echecs
