# SPDX-License-Identifier: MIT
# What the window's checks on a virtual X display share: the display and its
# window manager, the program started with the sanitizers' allowances for the
# X libraries, its windows found and activated, Ctrl+Q ending it.
# Sourced (after set -euo pipefail) by verifier_xvfb.sh and verifier_langue_xvfb.sh.

# The script again, on a display of its own: xvfb_affichage "$0" "$@".
xvfb_affichage() {
  if [ -z "${VERIFIER_XVFB_AFFICHAGE:-}" ]; then
    exec env VERIFIER_XVFB_AFFICHAGE=1 xvfb-run -a -s "-screen 0 1024x768x24" "$@"
  fi
}

# The processes to end on exit: xvfb_fin from the script's EXIT trap.
xvfb_pids=()
xvfb_fin() {
  local p
  for p in "${xvfb_pids[@]}"; do kill "$p" 2>/dev/null || true; done
}

# openbox, as a desktop has a window manager; ready once it has announced
# itself on the root window, so that the program's first window is managed.
xvfb_gestionnaire() {
  openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
  xvfb_pids+=($!)
  local _
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "xvfb: openbox did not start" >&2
  return 1
}

# Under AddressSanitizer, what the X platform plugin's libraries do is not
# ours to judge: libxkbcommon-x11 hands strndup a counted, unterminated keymap
# name (the strict string checks take it for an overflow), and libdbus keeps
# a buffer to the end. xvfb_suppressions DOSSIER writes the suppressions there.
xvfb_supp=
xvfb_suppressions() {
  xvfb_supp=$1/lsan.supp
  { tr ':' '\n' <<<"${LSAN_OPTIONS:-}" | sed -n 's/^suppressions=//p' | xargs -r cat; echo "leak:libdbus-1.so"; } >"$xvfb_supp"
}

# xvfb_lancer [VAR=VALUE...] -- QUELVAN [ARG...]: the program on the display,
# its pid in xvfb_pid.
xvfb_pid=
xvfb_lancer() {
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  env "${vars[@]}" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$xvfb_supp" \
    QT_QPA_PLATFORM=xcb "$@" &
  xvfb_pid=$!
  xvfb_pids+=("$xvfb_pid")
}

# The first visible window whose title matches the pattern, activated:
# its id on standard output.
xvfb_fenetre() {
  local f
  f=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
  xdotool windowactivate --sync "$f"
  echo "$f"
}

# xvfb_quitter WINDOW WHAT: Ctrl+Q in the window must end the program within
# five seconds; WHAT names the case in the failure.
xvfb_quitter() {
  xdotool windowactivate --sync "$1" key ctrl+q
  local _
  for _ in $(seq 1 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "${0##*/}: Ctrl+Q did not end the program$2" >&2
    exit 1
  fi
  wait "$xvfb_pid"
  xvfb_pid=
}

# eval "$(xvfb_geometrie WINDOW)": X Y WIDTH HEIGHT of the window's inside on
# the screen. From xwininfo's absolute corner: under a window manager that
# frames it, xdotool's geometry counts the frame's offset twice.
xvfb_geometrie() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { print "X=" $NF }
    /Absolute upper-left Y:/ { print "Y=" $NF }
    /^ *Width:/ { print "WIDTH=" $NF }
    /^ *Height:/ { print "HEIGHT=" $NF }'
}
