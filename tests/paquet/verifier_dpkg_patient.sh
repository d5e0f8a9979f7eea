#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dpkg_patient waits while another program holds dpkg's lock, then does its
# work; it gives up, with dpkg's message, once its wait is over. Root only
# (status 77 otherwise): the lock is the system's.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
source "$(dirname "$0")/dpkg_patient.sh"
absent=quelvan-paquet-absent

gardien=""
trap '[ -z "$gardien" ] || kill "$gardien" 2>/dev/null || true' EXIT

# Holds dpkg's front-end lock for $1 seconds in the background, as apt does;
# returns once it is held, the holder's pid in $gardien.
tenir_verrou() {
  local pret
  pret=$(mktemp -u)
  mkfifo "$pret"
  python3 -c '
import fcntl, sys, time
f = open("/var/lib/dpkg/lock-frontend", "w")
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(float(sys.argv[1]))' "$1" "$pret" &
  gardien=$!
  cat "$pret" >/dev/null
  rm -f "$pret"
}

tenir_verrou 2
# Removing a package that is not installed takes the lock and changes nothing.
sortie=$(DPKG_ATTENTE=60 dpkg_patient -r "$absent" 2>&1) || { echo "waited, then failed: $sortie" >&2; exit 1; }
wait
echo "ok: waited for the lock"

tenir_verrou 60
if sortie=$(DPKG_ATTENTE=1 dpkg_patient -r "$absent" 2>&1); then
  echo "the lock was still held: dpkg should have failed" >&2
  exit 1
fi
grep -q 'lock was locked by another process' <<<"$sortie" || { echo "no reason given: $sortie" >&2; exit 1; }
kill "$gardien"
wait || true
echo "ok: gave up after its wait, with dpkg's reason"
