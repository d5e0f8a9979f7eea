#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Holds the package of a build against lintian: it must print nothing, the
# tags overridden in data/quelvan.lintian-overrides aside (each with its reason).
set -euo pipefail
build=${1:?usage: verifier_lintian.sh BUILD_DIR}
build=$(cd "$build" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/paquet/quelvan_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package at $deb (make package first)" >&2; exit 1; }

echo "== lintian $deb"
# Run as root, lintian says so on its error stream; that line is no finding.
code=0
sortie=$(lintian "$deb" 2>&1) || code=$?
sortie=$(grep -vx 'running with root privileges is not recommended!' <<<"$sortie" || true)
if [ "$code" -ne 0 ] || [ -n "$sortie" ]; then
  echo "$sortie" >&2
  echo "lintian: status $code" >&2
  exit 1
fi
lintian --show-overrides "$deb" 2>/dev/null | grep '^O: ' || true
echo "lintian ok"
