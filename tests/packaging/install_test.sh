#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a user's system would get.
# Usage: install_test.sh BUILD-DIR layout|launcher|depends|lint
# depends checks that every library the programs link is named in the Debian package's
# Depends, so adding a library cannot silently leave the package uninstallable; lint builds the
# package and has lintian and appstreamcli judge it as a distribution would.
set -euo pipefail
build=$1
mode=$2

# A command that fails outside the checks is reported too, not just ended silently.
trap 'echo "FAIL: command at line $LINENO of install_test.sh failed" >&2' ERR

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

check_layout() {
    for program in bearing-lookup bearing-catalog; do
        [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as a program"
    done
    for file in share/applications/bearing-lookup.desktop \
                share/bearing-lookup/bearings.csv share/bearing-lookup/bde.mdb; do
        [ -s "$prefix/$file" ] || fail "$file is not installed"
    done

    help=$("$prefix/bin/bearing-catalog" --help) || fail "the installed bearing-catalog --help failed"
    grep -q "bearing-catalog query" <<<"$help" || fail "the installed bearing-catalog prints no usage"

    # The installed sample must be a catalogue the search accepts, not just a file of that name.
    cp "$prefix/share/bearing-lookup/bde.mdb" "$work/"
    caption=$(cd "$work" && "$prefix/bin/bearing-catalog" query --model 6204 2>&1 >/dev/null) ||
        fail "a search of the installed sample failed: $caption"
    [[ $caption =~ 结果：[1-9][0-9]*条 ]] || fail "the installed sample has no 6204: $caption"

    # The entry starts the launcher, which chooses the working folder: a Path= line would be
    # overruled by it and say something else.
    desktop=$prefix/share/applications/bearing-lookup.desktop
    for line in 'Icon=bearing-lookup' 'Terminal=false' 'Name=轴承型号查询' \
                'Name[en]=Bearing Lookup'; do
        grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
    done
    grep -qx 'Exec=/.*/bearing-lookup/bearing-lookup-launcher' "$desktop" ||
        fail "the desktop entry does not start the launcher: $(grep '^Exec=' "$desktop")"
    [ -x "$prefix/$(launcher_path)" ] || fail "the launcher is not installed as a program"
    grep -q '^Comment=' "$desktop" || fail "the desktop entry has no English Comment"
    grep -q '^Comment\[zh_CN\]=' "$desktop" || fail "the desktop entry has no Chinese Comment"
    if grep -q '^Path=' "$desktop"; then
        fail "the desktop entry sets Path=, which the launcher overrules"
    fi
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
    fi

    # The theme looks an icon up by its folder's size, so each PNG must really be that size.
    for size in 16 32 48 64 128 256; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/bearing-lookup.png
        if [ ! -s "$png" ]; then
            fail "no ${size}x${size} icon"
            continue
        fi
        read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
            awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
        [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
    done

    [ -s "$prefix/share/doc/bearing-lookup/copyright" ] || fail "no copyright file"
    [ -s "$prefix/share/doc/bearing-lookup/changelog.Debian.gz" ] ||
        [ -s "$prefix/share/doc/bearing-lookup/changelog.Debian" ] || fail "no package changelog"
    metainfo=$prefix/share/metainfo/com.example.BearingLookup.metainfo.xml
    [ -s "$metainfo" ] || fail "no AppStream metainfo"

    # Compressed where the build found gzip, plain otherwise; man reads either.
    for page in bearing-catalog.1 bearing-lookup.1; do
        path=$prefix/share/man/man1/$page
        if [ -s "$path.gz" ]; then
            text=$(gzip -dc "$path.gz")
        elif [ -s "$path" ]; then
            text=$(cat "$path")
        else
            fail "no manual page $page"
            continue
        fi
        if command -v groff >/dev/null; then
            warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1 <<<"$text")
            [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
        fi
    done
}

# The launcher's place under the prefix, as the desktop entry names it.
launcher_path() {
    sed -n 's|^Exec=.*/\(libexec/bearing-lookup/bearing-lookup-launcher\)$|\1|p' \
        "$prefix/share/applications/bearing-lookup.desktop"
}

# The menu entry's first start and the ones after it, with the window replaced by a program that
# notes the folder it was started in.
check_launcher() {
    launcher=$prefix/$(launcher_path)
    [ -x "$launcher" ] || { fail "no launcher named by the desktop entry"; return; }
    printf '#!/bin/sh\npwd > "$STARTED_IN"\n' >"$prefix/bin/bearing-lookup"
    sample=$prefix/share/bearing-lookup/bde.mdb
    export STARTED_IN=$work/started-in
    start() { (cd "$work/home" && env "$@" "$launcher") || fail "the launcher failed ($*)"; }
    mkdir -p "$work/home"

    # First start: the folder is made under XDG_DATA_HOME and given the sample.
    folder=$work/data/bearing-lookup
    start HOME="$work/home" XDG_DATA_HOME="$work/data"
    [ "$(cat "$STARTED_IN")" = "$folder" ] || fail "the window started in $(cat "$STARTED_IN")"
    cmp -s "$sample" "$folder/bde.mdb" || fail "the sample was not copied into $folder"
    [ -w "$folder/bde.mdb" ] || fail "the copied catalogue cannot be written by its owner"
    leftovers=$(find "$folder" -mindepth 1 ! -name bde.mdb)
    [ -z "$leftovers" ] || fail "the first start left $leftovers"

    # Later starts leave the user's catalogue as it is.
    echo "the user's own catalogue" >"$folder/bde.mdb"
    start HOME="$work/home" XDG_DATA_HOME="$work/data"
    [ "$(cat "$folder/bde.mdb")" = "the user's own catalogue" ] || fail "the sample was copied over a catalogue"

    # A link, even one pointing nowhere yet, is the user's and is never written through.
    rm "$folder/bde.mdb"
    ln -s "$work/shared/bde.mdb" "$folder/bde.mdb"
    start HOME="$work/home" XDG_DATA_HOME="$work/data"
    [ -L "$folder/bde.mdb" ] && [ ! -e "$work/shared/bde.mdb" ] || fail "the sample was copied through a link"

    # Without XDG_DATA_HOME, or with a relative one, the folder is under ~/.local/share.
    for data_home in "" "relative/data"; do
        rm -rf "$work/home/.local"
        start HOME="$work/home" XDG_DATA_HOME="$data_home"
        [ "$(cat "$STARTED_IN")" = "$work/home/.local/share/bearing-lookup" ] ||
            fail "with XDG_DATA_HOME='$data_home' the window started in $(cat "$STARTED_IN")"
        cmp -s "$sample" "$work/home/.local/share/bearing-lookup/bde.mdb" ||
            fail "with XDG_DATA_HOME='$data_home' the sample was not copied"
    done

    # A folder that cannot be made still starts the window, which then says where it looked.
    touch "$work/blocked"
    start HOME="$work/home" XDG_DATA_HOME="$work/blocked"
    [ "$(cat "$STARTED_IN")" = "$work/home" ] || fail "without its folder the window started in $(cat "$STARTED_IN")"
}

check_depends() {
    config=$build/CPackConfig.cmake
    depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$config")
    [ -n "$depends" ] || fail "no CPACK_DEBIAN_PACKAGE_DEPENDS in $config"
    named=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | sort -u)
    for program in bearing-lookup bearing-catalog; do
        for library in $(objdump -p "$prefix/bin/$program" | awk '$1 == "NEEDED" {print $2}'); do
            path=$(ldconfig -p | awk -v l="$library" '$1 == l && !found {print $NF; found = 1}')
            # On a merged /usr the same file is reachable as /lib/... and /usr/lib/...;
            # dpkg knows it under the one its package ships.
            owner=$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "/usr$path" 2>/dev/null ||
                    dpkg-query -S "${path#/usr}" 2>/dev/null || true)
            package=${owner%%:*}
            if [ -z "$package" ]; then
                fail "$program links $library ($path), which no Debian package owns"
            elif ! grep -qxF "$package" <<<"$named"; then
                fail "$program links $library from $package, which Depends does not name"
            fi
        done
    done
}

check_lint() {
    for tool in lintian appstreamcli; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/deps installs it)"
            exit 77
        fi
    done
    metainfo=$prefix/share/metainfo/com.example.BearingLookup.metainfo.xml
    appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 ||
        fail "appstreamcli rejects the metainfo: $(cat "$work/appstream")"
    (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack" 2>&1) ||
        fail "cpack failed: $(cat "$work/cpack")"
    deb=$(find "$work/package" -maxdepth 1 -name 'bearing-lookup_*.deb' | head -1)
    if [ -z "$deb" ]; then
        fail "cpack made no package"
        return
    fi
    # Errors fail the test; warnings are printed for whoever reads the log.
    lintian --fail-on error --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 ||
        fail "lintian finds errors in the package: $(grep '^E:' "$work/lintian" || cat "$work/lintian")"
    cat "$work/lintian"
}

case $mode in
layout) check_layout ;;
launcher) check_launcher ;;
depends) check_depends ;;
lint) check_lint ;;
*) echo "usage: install_test.sh BUILD-DIR layout|launcher|depends|lint" >&2; exit 2 ;;
esac

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$mode checked"
