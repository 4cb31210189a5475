# Sourced by Wine test scripts: gives the script a fresh WINEPREFIX of its own, copied from the
# same template as cmake/wine-run, and removes it (after stopping its wineserver) on exit.
#
#   source tools/wine-prefix.sh
#   hv_fresh_wine_prefix        # exports WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES
hv_fresh_wine_prefix() {
    local template=${HV_WINE_TEMPLATE:-${TMPDIR:-/tmp}/halverin-wine-template-$(id -u)}
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    if [ ! -f "$template/.ready" ]; then
        (
            flock 9
            if [ ! -f "$template/.ready" ]; then
                rm -rf "$template"
                WINEPREFIX="$template" wineboot -i >/dev/null 2>&1
                WINEPREFIX="$template" wineserver -w
                touch "$template/.ready"
            fi
        ) 9>"$template.lock"
    fi
    HV_WINE_PREFIX=$(mktemp -d "${TMPDIR:-/tmp}/halverin-wine.XXXXXX")
    cp -a "$template/." "$HV_WINE_PREFIX/"
    rm -f "$HV_WINE_PREFIX/.ready"
    export WINEPREFIX="$HV_WINE_PREFIX"
    trap hv_remove_wine_prefix EXIT
}

hv_remove_wine_prefix() {
    WINEPREFIX="$HV_WINE_PREFIX" wineserver -k >/dev/null 2>&1
    rm -rf "$HV_WINE_PREFIX"
}
