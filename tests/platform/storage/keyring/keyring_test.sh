#!/usr/bin/env bash
# Runs the keyring storage test inside a private D-Bus session with GNOME Keyring unlocked in a throw-away home
# (keyring mode; locked mode runs the cases that lock it), or with no session bus at all (fallback mode).
# The session's only prompter notes each prompt asked of it in $BH_PROMPTS and dismisses it, as one that cannot show
# a window does, so the test sees whether the storage ever asked the player for the keyring's password.
set -euo pipefail
mode=$1
binary=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/config
export BH_PROMPTS=$home/prompts
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$home/services"
chmod 700 "$XDG_RUNTIME_DIR"

session() {
  cat >"$home/prompter" <<EOF
#!/bin/sh
echo asked >>"$BH_PROMPTS"
exit 1
EOF
  chmod +x "$home/prompter"
  for name in SystemPrompter PrivatePrompter; do
    printf '[D-BUS Service]\nName=org.gnome.keyring.%s\nExec=%s\n' "$name" "$home/prompter" \
      >"$home/services/org.gnome.keyring.$name.service"
  done
  printf '[D-BUS Service]\nName=org.freedesktop.secrets\nExec=%s --start --foreground --components=secrets\n' \
    "$(command -v gnome-keyring-daemon)" >"$home/services/org.freedesktop.secrets.service"
  cat >"$home/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <servicedir>$home/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  # The daemon dies with the session's bus.
  dbus-run-session --config-file="$home/bus.conf" -- bash -c '
    echo -n "test-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    BH_KEYRING=$1 "$0" "${@:2}"' "$binary" "$@"
}

case "$mode" in
  keyring)
    session expected --gtest_filter=-LockedKeyring.*
    ;;
  locked)
    session expected --gtest_filter=LockedKeyring.*
    ;;
  fallback)
    env -u DBUS_SESSION_BUS_ADDRESS BH_KEYRING=absent "$binary" --gtest_filter=-LockedKeyring.*
    ;;
  *)
    echo "usage: keyring_test.sh keyring|locked|fallback <test binary>" >&2
    exit 2
    ;;
esac
