#!/usr/bin/env bash
# Runs a command on a session bus of its own with the desktop's accessibility
# bus (AT-SPI) beside it, as a screen reader finds a program: a private
# dbus-run-session, at-spi-bus-launcher on it, and Qt's bridge to the bus
# switched on whether or not a screen reader runs. Run it on an X screen
# (tests/support/with-openbox.sh): Qt's bridge works on the xcb platform.
#   with-accessibility-bus.sh command [arguments...]
# A missing tool fails the run: the test must not pass by skipping.
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "${HALVICOR_ON_ACCESSIBILITY_BUS:-}" ]; then
    for tool in dbus-run-session dbus-send "$launcher" /usr/bin/python3; do
        if ! command -v "$tool" >/dev/null; then
            echo "with-accessibility-bus: '$tool' is missing (Debian packages dbus, at-spi2-core, python3)" >&2
            exit 1
        fi
    done
    if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
        echo "with-accessibility-bus: python3 cannot read the bus (Debian package python3-pyatspi)" >&2
        exit 1
    fi
    export HALVICOR_ON_ACCESSIBILITY_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi

# On the private session bus: the accessibility bus, away from any user's settings.
work="$(mktemp -d)"
launcher_pid=""
cleanup() {
    set +e
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null && wait "$launcher_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
# The launcher has the accessibility bus up once it answers with its address.
address=""
for _ in $(seq 100); do
    address="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null || true)"
    [ -n "${address// /}" ] && break
    if ! kill -0 "$launcher_pid" 2>/dev/null; then
        echo "with-accessibility-bus: at-spi-bus-launcher ended" >&2
        cat "$work/launcher.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "${address// /}" ]; then
    echo "with-accessibility-bus: the accessibility bus did not come up within 10 s" >&2
    exit 1
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
"$@" || status=$?
exit "$status"
