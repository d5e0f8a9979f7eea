#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The configure-time checks of cmake/Plateforme.cmake, compiler by compiler:
# this machine's, 64-bit ARM, RISC-V 64 bits (libatomic), x87 code and 32-bit x86
# (refused with the one message). A cross compiler that is missing is said
# and skipped.
set -uo pipefail
source=$(cd "$(dirname "$0")/configuration" && pwd)
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echecs=0

# essai NAME EXPECTED(regex) MUST_BUILD(oui|non) cmake-arguments...
essai() {
  local nom=$1 attendu=$2 construire=$3
  shift 3
  local b="$dossier/$nom"
  cmake -S "$source" -B "$b" "$@" >"$b.log" 2>&1
  local etat=$?
  if [ "$construire" = oui ] && [ $etat -eq 0 ]; then
    cmake --build "$b" >>"$b.log" 2>&1 || etat=$?
  fi
  # CMake wraps its messages: the log is read as one line.
  if ! tr -s '\n ' '  ' <"$b.log" | grep -Eq "$attendu" || { [ "$construire" = oui ] && [ $etat -ne 0 ]; } ||
     { [ "$construire" = non ] && [ $etat -eq 0 ]; }; then
    echo "ÉCHEC $nom : attendu « $attendu »$([ "$construire" = oui ] && echo ', construit' || echo ', refusé')" >&2
    cat "$b.log" >&2
    echecs=$((echecs + 1))
  else
    echo "ok $nom"
  fi
}

essai natif 'atomiques : sans bibliothèque' oui
if g++ --version >/dev/null 2>&1; then
  essai x87 'x86 32 bits n.en a pas' non -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS=-mfpmath=387
fi
for cible in aarch64 riscv64 i686; do
  if ! command -v $cible-linux-gnu-g++ >/dev/null; then
    echo "$cible-linux-gnu-g++ absent : essai sauté"
    continue
  fi
  case $cible in
    aarch64) essai aarch64 'atomiques : sans bibliothèque' oui -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ ;;
    riscv64) essai riscv64 'atomiques : avec libatomic' oui -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_CXX_COMPILER=riscv64-linux-gnu-g++ ;;
    i686) essai i686 'x86 32 bits n.en a pas' non -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_CXX_COMPILER=i686-linux-gnu-g++ ;;
  esac
done
[ $echecs -eq 0 ] || exit 1
