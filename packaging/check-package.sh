#!/bin/sh
# Usage: check-package.sh BUILD_DIR
#
# Builds the Debian packages from a build tree and checks them as a Debian
# maintainer would: lintian reports no error and no warning; each package
# holds its own files and no others; the shipped binaries are stripped and
# their symbols are in the -dbgsym packages; quillon depends on neither
# Qt, ICU, libsodium nor Poppler, quillon-workbench on quillon of the same
# version and on Poppler's Qt binding, which draws its preview;
# no package runs maintainer scripts; and each package installs with dpkg
# into a root that holds only what it declares it needs, where its program
# starts.
#
# Runs as root or as a user: the installation and the start happen in a user
# namespace (unshare), which makes the user root of a root of its own.
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-package: $*" >&2
  exit 1
}

# --- the packages ------------------------------------------------------------
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
package_file() {
  name=$1
  set -- "$work/out/$1"_*_*."$2"
  [ -e "$1" ] || { ls "$work/out"; fail "cpack made no package $name"; }
  echo "$1"
}
cli=$(package_file quillon deb)
gui=$(package_file quillon-workbench deb)
cli_dbg=$(package_file quillon-dbgsym ddeb)
gui_dbg=$(package_file quillon-workbench-dbgsym ddeb)
version=$(dpkg-deb -f "$cli" Version)
for deb in "$gui" "$cli_dbg" "$gui_dbg"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$(basename "$deb") is not version $version"
done

# --- lintian -------------------------------------------------------------------
# Overrides live in the packages (packaging/debian/lintian-overrides), each
# with its reason. (--show-overrides would print them, but lintian then fails
# on the overridden tags as well.)
lintian --fail-on error,warning --display-info "$cli" "$gui" "$cli_dbg" "$gui_dbg" ||
  fail "lintian reports errors or warnings"

# --- file lists ----------------------------------------------------------------
# Every file (not folder) of the package must match one of the patterns,
# and every pattern must match a file of the package.
check_files() {
  deb=$1
  shift
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./||' -e '/\/$/d' -e '/^$/d' >"$work/files"
  while IFS= read -r file; do
    matched=
    for pattern in "$@"; do
      # shellcheck disable=SC2254
      case $file in $pattern) matched=1 ;; esac
    done
    [ -n "$matched" ] || fail "$(basename "$deb") holds /$file, which it should not"
  done <"$work/files"
  for pattern in "$@"; do
    matched=
    while IFS= read -r file; do
      # shellcheck disable=SC2254
      case $file in $pattern) matched=1 ;; esac
    done <"$work/files"
    [ -n "$matched" ] || fail "$(basename "$deb") lacks /$pattern"
  done
}

completion=
if grep -q '^QUILLON_BASH_COMPLETION:BOOL=ON$' "$build/CMakeCache.txt"; then
  completion=usr/share/bash-completion/completions/quillon
fi
# shellcheck disable=SC2086
check_files "$cli" usr/bin/quillon 'usr/lib/*/quillon/libQuillon.so.1' 'usr/lib/*/quillon/libQuillon.so.1.*' \
  usr/share/man/man1/quillon.1.gz usr/share/doc/quillon/copyright usr/share/doc/quillon/changelog.Debian.gz \
  usr/share/lintian/overrides/quillon $completion
icons=
for size in 16 24 32 48 64 128 256; do
  icons="$icons usr/share/icons/hicolor/${size}x$size/apps/example.quillon.PdfRepair.png"
done
# shellcheck disable=SC2086
check_files "$gui" usr/bin/repairapp 'usr/share/quillon/Lang/repairapp_*.ini' \
  usr/share/quillon/Help/repairapp_ENU.html 'usr/share/quillon/Help/images/*.png' \
  usr/share/applications/example.quillon.PdfRepair.desktop \
  usr/share/metainfo/example.quillon.PdfRepair.metainfo.xml $icons \
  usr/share/man/man1/repairapp.1.gz usr/share/doc/quillon-workbench/copyright \
  usr/share/doc/quillon-workbench/changelog.Debian.gz usr/share/lintian/overrides/quillon-workbench
check_files "$cli_dbg" 'usr/lib/debug/.build-id/*/*.debug' usr/share/doc/quillon-dbgsym
check_files "$gui_dbg" 'usr/lib/debug/.build-id/*/*.debug' usr/share/doc/quillon-workbench-dbgsym

shipped=$(dpkg-deb -c "$gui" | grep -c '/usr/share/quillon/Lang/repairapp_.*\.ini$')
languages=$(find "$here/../workbench/Lang" -name 'repairapp_*.ini' | wc -l)
[ "$shipped" -eq "$languages" ] || fail "quillon-workbench holds $shipped language files of $languages"

# --- stripped binaries, symbols in -dbgsym -------------------------------------
# Each shipped ELF file has its debugging information, found by build ID, in
# the -dbgsym package of its own package.
check_symbols() {
  rm -rf "$work/x" "$work/d"
  dpkg-deb -x "$1" "$work/x"
  dpkg-deb -x "$2" "$work/d"
  find "$work/x" -type f >"$work/elf"
  while IFS= read -r file; do
    readelf -h "$file" >/dev/null 2>&1 || continue
    name=${file#"$work/x"}
    ! readelf -S "$file" | grep -q -e ' \.symtab' -e ' \.debug_' || fail "$name is not stripped"
    id=$(readelf -n "$file" | sed -n 's/^ *Build ID: //p')
    [ -n "$id" ] || fail "$name has no build ID"
    debug=$work/d/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug
    [ -e "$debug" ] || fail "$(basename "$2") lacks the symbols of $name"
    readelf -S "$debug" 2>/dev/null | grep -q ' \.debug_info' || fail "the symbols of $name hold no debugging information"
  done <"$work/elf"
}
check_symbols "$cli" "$cli_dbg"
check_symbols "$gui" "$gui_dbg"

# --- dependencies and maintainer scripts ---------------------------------------
cli_depends=$(dpkg-deb -f "$cli" Depends)
gui_depends=$(dpkg-deb -f "$gui" Depends)
if echo "$cli_depends" | grep -i -E 'qt|icu|sodium|poppler'; then
  fail "quillon must not depend on Qt, ICU, libsodium or Poppler: $cli_depends"
fi
for lib in libc6 libstdc++6 zlib1g; do
  echo "$cli_depends" | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//' | grep -q -x -F "$lib" ||
    fail "quillon's Depends lacks $lib: $cli_depends"
done
# Nettle's package is named for its soname, in later releases with a suffix.
echo "$cli_depends" | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//' | grep -q -x -E 'libnettle[0-9]+[a-z0-9]*' ||
  fail "quillon's Depends lacks Nettle: $cli_depends"
echo "$gui_depends" | grep -q -F "quillon (= $version)" || fail "quillon-workbench must depend on quillon (= $version): $gui_depends"
echo "$gui_depends" | grep -q libqt6widgets6 || fail "quillon-workbench's Depends lacks Qt: $gui_depends"
echo "$gui_depends" | grep -q libpoppler-qt6 || fail "quillon-workbench's Depends lacks Poppler: $gui_depends"
dpkg-deb -f "$gui" Recommends | grep -q qt6-translations-l10n || fail "quillon-workbench does not recommend Qt's translations"
for field in Replaces Breaks; do
  dpkg-deb -f "$cli" "$field" | grep -q -F "quillon-pdf-repair (<< " ||
    fail "quillon's $field does not name the earlier quillon-pdf-repair"
done
for deb in "$cli" "$gui" "$cli_dbg" "$gui_dbg"; do
  scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v -x -e '' -e control -e md5sums || true)
  [ -z "$scripts" ] || fail "$(basename "$deb") carries maintainer files: $scripts"
done

# --- installation into roots of their dependencies -------------------------------
# dpkg checks the dependencies against the root's records and the files
# against those of the packages there; the programs start with the root's
# libraries only. /proc is mounted because the loader finds the program's own
# folder ($ORIGIN in RUNPATH) through /proc/self/exe.
as_root() {
  unshare --map-root-user "$@"
}
in_root() {
  root=$1
  shift
  unshare --map-root-user --mount --pid --fork --kill-child --mount-proc="$root/proc" chroot "$root" "$@"
}
install_into() {
  root=$1
  shift
  as_root dpkg --root="$root" --log=/dev/null -i "$@" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg could not install $* into a root of their dependencies"; }
}
if ! as_root true; then
  fail "the installation check needs user namespaces (unshare --map-root-user)"
fi

"$here/tools/dependency-root.sh" "$work/cli-root" "$cli"
install_into "$work/cli-root" "$cli" "$cli_dbg"
in_root "$work/cli-root" /usr/bin/quillon --version | grep -q -F " ${version%-*}" ||
  fail "quillon --version does not run in a root of quillon's dependencies"

"$here/tools/dependency-root.sh" "$work/gui-root" "$cli" "$gui"
install_into "$work/gui-root" "$cli" "$gui" "$cli_dbg" "$gui_dbg"
# The window system is not needed to answer --version; Qt still loads a
# platform plugin, the one that draws into memory.
QT_QPA_PLATFORM=offscreen in_root "$work/gui-root" /usr/bin/repairapp --version | grep -q -F " ${version%-*}" ||
  fail "repairapp --version does not run in a root of its dependencies"

if [ -n "$completion" ]; then
  bash -c ". '$work/cli-root/$completion' && complete -p quillon" >/dev/null ||
    fail "the bash completion does not complete quillon"
fi

echo "check-package: $(basename "$cli") and $(basename "$gui") (with -dbgsym) pass lintian and install"
echo "  quillon Depends: $cli_depends"
echo "  quillon-workbench Depends: $gui_depends"
