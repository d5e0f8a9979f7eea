#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the package a second time, from a copy of the sources in another
# folder, later, and checks that it is the package of the given build byte
# for byte: time stamps from the last commit, archive members in sorted
# order, no folder of either build inside.
set -euo pipefail
build=${1:?usage: reproduire.sh BUILD_DIR [JOBS]}
jobs=${2:-6}
build=$(cd "$build" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
nom="quelvan_${version}_$(dpkg --print-architecture).deb"
epoque=$(git -C "$source_dir" log -1 --format=%ct)

temporaire=$(mktemp -d /tmp/quelvan-reproduction.XXXXXX)
trap 'rm -rf "$temporaire"' EXIT

echo "== cpack in $build (date of the last commit, from git)"
(cd "$build" && env -u SOURCE_DATE_EPOCH cpack -G DEB >/dev/null)
premier=$temporaire/premier.deb
cp "$build/paquet/$nom" "$premier"

# The sources as they stand, committed or not, but without .git: the second
# build learns the date only from SOURCE_DATE_EPOCH.
autre_source=$temporaire/autre-source
mkdir "$autre_source"
fichiers=()
while IFS= read -r -d '' f; do
  if [ -e "$source_dir/$f" ]; then fichiers+=("$f"); fi
done < <(git -C "$source_dir" ls-files -z --cached --others --exclude-standard)
(cd "$source_dir" && cp --parents -t "$autre_source" "${fichiers[@]}")
autre_build=$temporaire/autre-construction
echo "== second build in $autre_build"
options=()
for v in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS QUELVAN_UI QUELVAN_MAINTAINER QUELVAN_CAPTURES_URL; do
  valeur=$(cache "$v")
  if [ -n "$valeur" ]; then options+=("-D$v=$valeur"); fi
done
# cpack installs through the "preinstall" target, which would build everything
# (tests included) on one job; the package's content is built beforehand.
cmake -S "$autre_source" -B "$autre_build" "${options[@]}" -DQUELVAN_BENCH=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$autre_build" -j "$jobs" --target contenu-paquet >/dev/null
(cd "$autre_build" && SOURCE_DATE_EPOCH=$epoque cpack -G DEB >/dev/null)
second=$temporaire/second.deb
cp "$autre_build/paquet/$nom" "$second"

membres() { dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time --numeric-owner; }
if ! cmp "$premier" "$second"; then
  diff <(membres "$premier") <(membres "$second") >&2 || true
  if command -v diffoscope >/dev/null; then diffoscope "$premier" "$second" >&2 || true; fi
  echo "two builds of one source give two packages" >&2
  exit 1
fi

# The same bytes could still hold the build's date or folder twice over.
noms=$(dpkg-deb --fsys-tarfile "$premier" | tar -t)
[ "$noms" = "$(LC_ALL=C sort <<<"$noms")" ] || { echo "archive members not in sorted order" >&2; exit 1; }
date_attendue=$(TZ=UTC date -d "@$epoque" '+%Y-%m-%d %H:%M:%S')
autres_dates=$(TZ=UTC membres "$premier" | grep -v " $date_attendue " || true)
[ -z "$autres_dates" ] || { echo "$autres_dates" >&2; echo "members not dated $date_attendue" >&2; exit 1; }
deplie=$temporaire/deplie
dpkg-deb -R "$premier" "$deplie"
for dossier in "$source_dir" "$build" "$autre_source" "$autre_build"; do
  if grep -rlF "$dossier" "$deplie" >&2; then echo "the package holds the folder $dossier" >&2; exit 1; fi
done
sha256sum "$premier" "$second" | sed "s|$temporaire/||"
echo "reproducible: $nom"
