# SPDX-License-Identifier: MIT
# dpkg that waits for its lock, for the scripts that install the package (sourced).

# dpkg ARGUMENTS...: while another program (apt, unattended-upgrades) holds
# dpkg's lock, tries again each second, for up to DPKG_ATTENTE seconds (600,
# as outils/dependances.sh gives apt-get); any other failure is dpkg's own.
dpkg_patient() {
  local fin=$((SECONDS + ${DPKG_ATTENTE:-600})) erreurs etat
  erreurs=$(mktemp)
  while :; do
    etat=0
    dpkg "$@" 2>"$erreurs" || etat=$?
    if [ $etat -ne 0 ] && grep -q 'lock was locked by another process' "$erreurs" && [ $SECONDS -lt $fin ]; then
      sleep 1
      continue
    fi
    cat "$erreurs" >&2
    rm -f "$erreurs"
    return $etat
  done
}
