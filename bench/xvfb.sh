# Sourced by the window scripts: a private Xvfb display, a work folder, and cleanup of both
# (and of the game, whose pid the caller puts in GPID) when the script exits.
WORK=$(mktemp -d)
DISP=":$((90 + RANDOM % 100))"
XPID=""; GPID=""
cleanup() {
  [ -n "$GPID" ] && kill "$GPID" 2>/dev/null || true
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb "$DISP" -screen 0 800x1000x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
# Ready once a client can talk to it.
for _ in $(seq 50); do DISPLAY=$DISP xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
