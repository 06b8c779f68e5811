# libsquish static and without OpenMP, so that no libgomp DLL has to ship with the game.
cmake_build -Wno-deprecated \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_SQUISH_WITH_OPENMP=OFF -DBUILD_SQUISH_EXTRA=OFF

# Upstream's CMake installs no pkg-config file; write Debian's, as on the Linux build.
mkdir -p "$prefix/lib/pkgconfig"
sed -e "s|@PREFIX@|$prefix|" -e 's|@LIB_PATH@|lib|' -e "s|^Version: .*|Version: $upstream|" \
  "$src/libsquish.pc.in" > "$prefix/lib/pkgconfig/libsquish.pc"
