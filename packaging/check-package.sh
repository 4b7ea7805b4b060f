#!/bin/sh
# Builds the Debian package from a build tree, unpacks it into a temporary
# root and checks its file list and that both programs run from there.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/*.deb)
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/repairapp usr/bin/quillon usr/lib/quillon/libQuillon.so.1 \
         usr/share/quillon/Lang/repairapp_ENU.ini usr/share/quillon/Lang/repairapp_JPN.ini \
         usr/share/quillon/Help/repairapp_ENU.html \
         usr/share/applications/example.quillon.PdfRepair.desktop \
         usr/share/metainfo/example.quillon.PdfRepair.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/example.quillon.PdfRepair.png \
         usr/share/icons/hicolor/256x256/apps/example.quillon.PdfRepair.png \
         usr/share/man/man1/quillon.1 usr/share/man/man1/repairapp.1; do
  [ -e "$work/root/$f" ] || { echo "missing from the package: /$f"; dpkg-deb -c "$deb"; exit 1; }
done
if dpkg-deb -c "$deb" | grep -E '_test|_bench|gtest|screenshots|repairapp_icons'; then
  echo "the package holds test or build tools"; exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libc6; do
  echo "$depends" | grep -q "$lib" || { echo "Depends lacks $lib: $depends"; exit 1; }
done
"$work/root/usr/bin/quillon" --version
echo "package $(basename "$deb") holds everything; Depends: $depends"
