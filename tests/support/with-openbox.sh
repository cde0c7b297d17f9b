#!/usr/bin/env bash
# Runs a command on an X screen of its own with a window manager: a virtual X
# server (Xvfb) of the size given, managed by openbox, both ended when the
# command ends. The offscreen platform draws no window frames; tests of where
# the frames of windows lie run here, on the xcb platform.
#   with-openbox.sh WIDTHxHEIGHT command [arguments...]
# A missing X server, window manager or xprop fails the run: the test must not
# pass by skipping.
set -euo pipefail
size="$1"
shift

for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "with-openbox: '$tool' is missing (Debian packages xvfb, openbox, x11-utils)" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
    set +e
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes a free display number and writes it on the pipe once it accepts
# connections; a server that fails to start closes the pipe unwritten.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 60 display <"$work/display" || true
if [ -z "$display" ]; then
    echo "with-openbox: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"

# openbox with its shipped settings, away from any user's.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager has taken the screen once it names its check window on
# the root window.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 600); do
    wm_ready && break
    if ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "with-openbox: openbox ended" >&2
        cat "$work/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done
if ! wm_ready; then
    echo "with-openbox: openbox did not take the screen within 60 s" >&2
    exit 1
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
