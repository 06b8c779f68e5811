# Sourced by scripts that run the Windows build under wine: a wine prefix of its own in the build
# tree, quiet, and without the Mono and Gecko installers, which would wait for a click.
# Expects $root (the checkout) and $cache (the folder of the Windows dependencies).
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Creates the wine prefix once; it needs a display, so it runs under its own Xvfb.
wine_prefix_ready() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  echo "wine: creating the prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  "$root/tests/e2e/run-under-xvfb" sh -c 'wineboot --init && wineserver -w' >"$WINEPREFIX.log" 2>&1 || {
    tail -n 20 "$WINEPREFIX.log" >&2
    echo "wine: wineboot failed; full log: $WINEPREFIX.log" >&2
    return 1
  }
}
