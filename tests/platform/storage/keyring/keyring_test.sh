#!/usr/bin/env bash
# Runs the keyring storage test inside a private D-Bus session with GNOME Keyring unlocked in a throw-away home
# (keyring mode), or with no session bus at all (fallback mode).
set -euo pipefail
mode=$1
binary=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/config
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
case "$mode" in
  keyring)
    # The daemon dies with the session's bus.
    exec dbus-run-session -- bash -c '
      echo -n "test-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
      BH_KEYRING=expected "$0"' "$binary"
    ;;
  fallback)
    exec env -u DBUS_SESSION_BUS_ADDRESS BH_KEYRING=absent "$binary"
    ;;
esac
echo "usage: keyring_test.sh keyring|fallback <test binary>" >&2
exit 2
