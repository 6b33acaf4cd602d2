#!/bin/bash
# Builds the Debian package and checks that it names the runtime packages the game needs.
set -euo pipefail
build="$1"
out="$build/package_test"
rm -rf "$out" && mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/vidiru_*.deb)
info=$(dpkg -I "$deb")
echo "$info"
depends=$(echo "$info" | sed -n 's/^ Depends: //p')
for need in libsdl2 libopenal libfreetype libepoxy libbullet libvorbisfile fonts-dejavu-core fonts-wqy-microhei; do
    if ! grep -q "$need" <<<"$depends"; then
        echo "the package does not depend on $need: $depends"
        exit 1
    fi
done
dpkg -c "$deb" >"$out/contents.txt"
for f in ./usr/bin/vidiru ./usr/share/vidiru/scenes/scene_menu_utama.json ./usr/share/applications/vidiru.desktop \
         ./usr/share/icons/hicolor/256x256/apps/vidiru.png; do
    grep -q " $f\$" "$out/contents.txt" || { echo "the package lacks $f"; exit 1; }
done
