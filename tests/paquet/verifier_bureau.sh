#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build with `cmake --install` into a temporary folder and holds
# its desktop entry and AppStream metadata against their validators, as
# Debian ships them; then the same metadata with its screenshots listed.
set -euo pipefail
build=${1:?usage: verifier_bureau.sh BUILD_DIR}
build=$(cd "$build" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "$build/CMakeCache.txt: no project version" >&2; exit 1; }

temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
racine=$temporaire/racine
cmake --install "$build" --prefix "$racine" >/dev/null
bureau=$racine/share/applications/quelvan.desktop
metainfo=$racine/share/metainfo/quelvan.metainfo.xml
for f in "$bureau" "$metainfo"; do
  [ -f "$f" ] || { echo "cmake --install did not install $f" >&2; exit 1; }
done

echo "== desktop-file-validate"
# It prints hints with status 0: any output at all fails.
sortie=$(desktop-file-validate "$bureau" 2>&1) || { echo "$sortie" >&2; exit 1; }
[ -z "$sortie" ] || { echo "$sortie" >&2; exit 1; }
# A file given on the command line or dropped on the entry is opened; the
# program owns no MIME type, so it claims none (PNG files are not all ours).
grep -qx 'Exec=quelvan %f' "$bureau" || { echo "$bureau: Exec is not 'quelvan %f'" >&2; exit 1; }
if grep -q '^MimeType=' "$bureau"; then echo "$bureau: claims a MIME type" >&2; exit 1; fi

# The component's ID is the program's name, as its desktop file's: AppStream
# wants a reversed domain name there, and the project has no domain of its
# own yet. That one warning is lowered to a note; every other one fails.
valider() {
  echo "== appstreamcli validate --no-net $1"
  appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$1"
}
valider "$metainfo"
grep -q "<release version=\"$version\" " "$metainfo" \
  || { echo "$metainfo: no release $version" >&2; exit 1; }
grep -q '<launchable type="desktop-id">quelvan.desktop</launchable>' "$metainfo" \
  || { echo "$metainfo: does not launch quelvan.desktop" >&2; exit 1; }

# With an address for docs/ (here one reserved for examples), the pictures
# become screenshots; each one named must be in docs/.
adresse=https://example.org/quelvan/docs
captures=$temporaire/captures.metainfo.xml
cmake -DMODELE="$source_dir/data/quelvan.metainfo.xml.in" -DNEWS="$source_dir/NEWS.md" \
      -DVERSION="$version" -DCAPTURES="$adresse" -DSORTIE="$captures" \
      -P "$source_dir/cmake/Metainfo.cmake"
valider "$captures"
images=$(sed -n "s|.*<image>$adresse/\(.*\)</image>.*|\1|p" "$captures")
[ -n "$images" ] || { echo "$captures: no screenshot" >&2; exit 1; }
for image in $images; do
  [ -f "$source_dir/docs/$image" ] || { echo "screenshot $image is not in docs/" >&2; exit 1; }
done
echo "desktop entry and metadata ok"
