#!/usr/bin/env bash
# Runs a command on a private session bus where the desktop portal answers with KDE's backend, as on a
# KDE Plasma desktop: D-Bus starts xdg-desktop-portal, which picks xdg-desktop-portal-kde for
# XDG_CURRENT_DESKTOP=KDE. The portal's services take the bus's environment, so their home, settings
# and runtime folders are a fresh temporary one. Run it under run_under_xvfb.sh.
set -euo pipefail
work="$(mktemp -d)"
cleanup() {
  # The document portal mounts its folder under the runtime folder while it runs.
  fusermount3 -u -z "$work/run/doc" 2>/dev/null || true
  rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT
mkdir -p "$work/home"
mkdir -m 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/run"
export XDG_CURRENT_DESKTOP=KDE TREVALO_E2E_PORTAL=1
dbus-run-session -- "$@"
