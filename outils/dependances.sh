#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build needs, or says how to; then the page tests' npm packages.
set -euo pipefail
paquets=(cmake make g++ pkgconf python3 qt6-base-dev libgl-dev libgtest-dev libgmock-dev
         libbenchmark-dev libpng-dev clang libclang-rt-14-dev
         xvfb xauth xdotool x11-utils imagemagick dpkg-dev fonts-dejavu-core admesh pngcheck
         lintian desktop-file-utils appstream openbox
         qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
         g++-riscv64-linux-gnu g++-i686-linux-gnu
         g++-aarch64-linux-gnu qemu-user libpng-dev:arm64 zlib1g-dev:arm64 libgtest-dev:arm64
         emscripten chromium "$@")
# The page's tests run under node and drive chromium with puppeteer-core.
# Debian's node and npm only where none is on the path: a machine may have
# them from elsewhere (nodesource's node carries its npm, and Debian's npm
# package would conflict with it).
command -v node >/dev/null || paquets+=(nodejs)
command -v npm >/dev/null || paquets+=(npm)
racine=$(cd "$(dirname "$0")/.." && pwd)

# The npm packages of the page's tests, exactly as the lock file gives them
# (puppeteer-core downloads no browser: the tests use the system's chromium).
npm_paquets() {
  local dossier="$racine/tests/web"
  if [ ! -f "$dossier/node_modules/.package-lock.json" ] ||
     [ "$dossier/package-lock.json" -nt "$dossier/node_modules/.package-lock.json" ]; then
    npm ci --prefix "$dossier" --no-audit --no-fund --loglevel=error
  fi
}
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -eq 0 ]; then
  npm_paquets
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  echo "Installation de : ${manquants[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # The 64-bit ARM libraries of the cross build come from Debian's arm64 archive.
  if printf '%s\n' "${manquants[@]}" | grep -q ':arm64$' && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
  fi
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${manquants[@]}"
  npm_paquets
else
  echo "Paquets manquants : ${manquants[*]}" >&2
  echo "Lancez d'abord : sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install -y ${manquants[*]}" >&2
  exit 1
fi
