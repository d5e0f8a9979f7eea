#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the layout rules of the tree: the canvas reads nothing outside its
# folder, the rounding shift is written only in the rounding helper, a
# sanitizer is recognised only by the tests' one rule, and no source file
# outside the tests passes 400 lines.
# Usage: verifier_disposition.sh SOURCE_ROOT
set -euo pipefail
racine=$1
echecs=0

etrangers=$(grep -n '#include "' "$racine"/render/canvas/*.h "$racine"/render/canvas/*.cpp | grep -v '"render/canvas/' || true)
if [ -n "$etrangers" ]; then
  echo "render/canvas inclut hors de son dossier :" >&2
  echo "$etrangers" >&2
  echecs=1
fi

# 1.5 * 2^52 (and its other widths) as a literal: only arrondi.h computes it.
decalages=$(grep -rnE '0x1\.8p(23|52|63)|6755399441055744' --include='*.h' --include='*.cpp' \
  "$racine"/terrain "$racine"/render "$racine"/cli "$racine"/ui || true)
if [ -n "$decalages" ]; then
  echo "le décalage d'arrondi écrit ailleurs que dans render/exact/arrondi.h :" >&2
  echo "$decalages" >&2
  echecs=1
fi

# Whether a sanitizer is on: one rule, in tests/sanitiseur.h.
sanitiseurs=$(grep -rnE 'QUELVAN_SANITIZE\b|__SANITIZE_(ADDRESS|THREAD)__|__has_feature\((address|thread)_sanitizer' \
  --include='*.h' --include='*.cpp' "$racine"/terrain "$racine"/render "$racine"/cli "$racine"/ui "$racine"/tests \
  "$racine"/bench "$racine"/fuzz | grep -v '^'"$racine"'/tests/sanitiseur.h:' || true)
if [ -n "$sanitiseurs" ]; then
  echo "un sanitiseur reconnu ailleurs que dans tests/sanitiseur.h :" >&2
  echo "$sanitiseurs" >&2
  echecs=1
fi

longs=$(find "$racine"/terrain "$racine"/render "$racine"/cli "$racine"/ui "$racine"/bench "$racine"/fuzz \
  \( -name '*.h' -o -name '*.cpp' \) -exec awk 'END { if (NR > 400) print FILENAME " : " NR " lignes" }' {} \;)
if [ -n "$longs" ]; then
  echo "fichiers sources de plus de 400 lignes :" >&2
  echo "$longs" >&2
  echecs=1
fi

exit $echecs
