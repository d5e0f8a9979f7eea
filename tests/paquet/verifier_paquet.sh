#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build directory, installs it (into the
# system when root, else unpacked into a temporary root), runs the installed
# programs, and leaves the machine as it found it.
set -euo pipefail
build=${1:?usage: verifier_paquet.sh BUILD_DIR}
build=$(cd "$build" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/tests/paquet/dpkg_patient.sh"

echo "== cpack"
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/paquet/quelvan_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package at $deb" >&2; exit 1; }

controle=$(dpkg-deb -f "$deb" Package Version Depends)
echo "$controle"
grep -q '^Package: quelvan$' <<<"$controle"
grep -qx "Version: $version" <<<"$controle" || { echo "package version is not $version" >&2; exit 1; }
for lib in libqt6widgets6 zlib1g; do
  grep -q "$lib" <<<"$controle" || { echo "Depends lacks $lib" >&2; exit 1; }
done
# The programs write their PNG files themselves: libpng is the tests' decoder only.
if grep -q libpng <<<"$controle"; then echo "Depends names libpng" >&2; exit 1; fi
contenu=$(dpkg-deb -c "$deb")
for f in ./usr/bin/quelvan ./usr/bin/quelvan-render ./usr/share/applications/quelvan.desktop \
         ./usr/share/metainfo/quelvan.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/quelvan.svg \
         ./usr/share/man/man1/quelvan.1.gz ./usr/share/man/man1/quelvan-render.1.gz \
         ./usr/share/doc/quelvan/copyright ./usr/share/doc/quelvan/changelog.gz \
         ./usr/share/lintian/overrides/quelvan; do
  grep -q " $f\$" <<<"$contenu" || { echo "package lacks $f" >&2; exit 1; }
done

racine=""
retirer=0
temporaire=$(mktemp -d)
nettoyer() {
  if [ "$retirer" -eq 1 ]; then dpkg_patient -r quelvan >/dev/null || true; fi
  rm -rf "$temporaire"
}
trap nettoyer EXIT

if [ "$(id -u)" -eq 0 ]; then
  # An installed copy (a user's own) is upgraded in place and kept; only a
  # package this script brought in is removed again.
  if ! dpkg-query -W -f='${Status}' quelvan 2>/dev/null | grep -q "install ok installed"; then retirer=1; fi
  echo "== dpkg -i"
  dpkg_patient -i "$deb" >/dev/null
else
  echo "== dpkg -x (not root: unpacked into $temporaire)"
  dpkg -x "$deb" "$temporaire"
  racine=$temporaire
fi

bin="$racine/usr/bin"
sortie=$("$bin/quelvan-render" --version)
[ "$sortie" = "quelvan-render $version" ] || { echo "--version printed '$sortie'" >&2; exit 1; }
echo "$sortie"
for programme in quelvan quelvan-render; do
  if ldd "$bin/$programme" | grep -q "not found"; then
    ldd "$bin/$programme" >&2
    echo "$programme: missing libraries" >&2
    exit 1
  fi
done
# The installed tool does real work, and the window program starts and quits.
"$bin/quelvan-render" --iterations 2 --hauteurs "$temporaire/h.png" --empreinte >/dev/null
[ -s "$temporaire/h.png" ]
# The file names the version that wrote it (its Software text chunk).
grep -qaF "quelvan-render $version" "$temporaire/h.png" || { echo "h.png does not name quelvan-render $version" >&2; exit 1; }
# The window program has no options: started offscreen it runs until
# stopped, so the timeout's status (124) shows that it came up.
code=0
QT_QPA_PLATFORM=offscreen timeout 3 "$bin/quelvan" >/dev/null 2>&1 || code=$?
[ "$code" -eq 124 ] || { echo "quelvan did not start (status $code)" >&2; exit 1; }
if [ -z "$racine" ] && command -v man >/dev/null; then man -w quelvan quelvan-render >/dev/null; fi
# The changelog is NEWS.md, and its newest section is this version.
titres=$(zcat "$racine/usr/share/doc/quelvan/changelog.gz" | grep '^## ')
[[ "${titres%%$'\n'*}" == "## $version "* ]] || { echo "changelog.gz does not open on version $version" >&2; exit 1; }
echo "package ok: $deb"
