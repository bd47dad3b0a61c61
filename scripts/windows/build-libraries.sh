#!/usr/bin/env bash
# Cross-builds the picture and font libraries of the 32-bit Windows build from Debian's own
# source packages, as static i686 libraries with the fewest features the program needs, and
# installs them into BUILD_DIR/windows-libraries/prefix. Skips everything when that prefix was
# built from the same source versions by the same recipe (its stamp).
# Usage: scripts/windows/build-libraries.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "${1:?usage: build-libraries.sh BUILD_DIR}" && cd "$1" && pwd)
root=$build/windows-libraries
prefix=$root/prefix
stamp=$prefix/versions
toolchain=$here/cmake/i686-w64-mingw32.cmake
triple=i686-w64-mingw32
jobs=$(nproc)

# Source packages in build order: zlib before libpng, which finds it in the prefix. GoogleTest
# for the unit tests, which run under wine.
packages=(zlib libpng1.6 giflib libjpeg-turbo freetype googletest)

"$here/scripts/windows/enable-sources.sh"

# What the stamp says: each package's newest source version, and this recipe's checksum.
wanted_versions() {
  local p
  for p in "${packages[@]}"; do
    printf '%s %s\n' "$p" "$(apt-cache showsrc --only-source "$p" | sed -n 's/^Version: //p' | sort -V | tail -1)"
  done
  printf 'recipe %s\n' "$(sha256sum "$0" "$toolchain" | sha256sum | cut -c1-16)"
}
wanted=$(wanted_versions)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  echo "Windows libraries are up to date in $prefix"
  exit 0
fi
rm -rf "$root"
mkdir -p "$root/sources" "$root/build" "$prefix/include" "$prefix/lib"

# The source tree of a package, unpacked in sources/. The newest version first; when the archive
# lacks its files (a security update whose sources this mirror does not keep), the release's own.
fetch() {
  local p=$1 codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  (
    cd "$root/sources"
    for spec in "$p" "$p/$codename-updates" "$p/$codename"; do
      if apt-get source -qq "$spec" >"$root/sources/$p.log" 2>&1; then exit 0; fi
      rm -rf "${p}"[-_]*
    done
    cat "$root/sources/$p.log" >&2
    exit 1
  )
}
source_dir() {
  local d
  # Debian's tree names: zlib-1.2.13.dfsg, libpng1.6-1.6.39, freetype-2.12.1+dfsg, ...
  d=$(find "$root/sources" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -1)
  [ -n "$d" ] || { echo "no source tree of $1" >&2; exit 1; }
  echo "$d"
}
version_of() {
  sed -n 's/^Version: //p' "$(find "$root/sources" -maxdepth 1 -name "$1_*.dsc" | head -1)"
}

# A static archive straight from a list of C files (the libraries whose own build is a plain
# Makefile for the host): ARCHIVE SOURCE_DIR FILE...
c_archive() {
  local archive=$1 dir=$2 objects=() f
  shift 2
  mkdir -p "$root/build/$archive"
  local log=$root/build/$archive.log
  for f in "$@"; do
    "$triple-gcc-posix" -O2 -c "$dir/$f" -I"$dir" -o "$root/build/$archive/${f%.c}.o" 2>>"$log" ||
      { cat "$log" >&2; exit 1; }
    objects+=("$root/build/$archive/${f%.c}.o")
  done
  "$triple-ar" rcs "$prefix/lib/$archive" "${objects[@]}"
}

cmake_build() {
  local name=$1 dir=$2
  shift 2
  local log=$root/build/$name.log
  {
    cmake -S "$dir" -B "$root/build/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DSHOPASSIST_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$root/build/$name" -j"$jobs" &&
      cmake --install "$root/build/$name"
  } >"$log" 2>&1 || { tail -40 "$log" >&2; echo "building $name failed: $log" >&2; exit 1; }
}

for p in "${packages[@]}"; do fetch "$p"; done

dir=$(source_dir zlib)
c_archive libz.a "$dir" adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c \
  gzwrite.c infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"

cmake_build libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF

dir=$(source_dir giflib)
c_archive libgif.a "$dir" dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c \
  openbsd-reallocarray.c quantize.c
cp "$dir/gif_lib.h" "$prefix/include/"

# The program only decodes: no TurboJPEG API, and the SIMD code only where nasm can build it.
simd=OFF
command -v nasm >/dev/null && simd=ON
cmake_build libjpeg "$(source_dir libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_TURBOJPEG=OFF -DWITH_SIMD=$simd

# Outline and bitmap fonts, no colour bitmaps, no shaping. Its gzip support takes the zlib above:
# FreeType's own copy of zlib cannot hide its names in a Windows library, and they would clash.
cmake_build freetype "$(source_dir freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_build googletest "$(source_dir googletest)" -DINSTALL_GTEST=ON

{
  for p in "${packages[@]}"; do printf '%s %s\n' "$p" "$(version_of "$p")"; done
} >"$prefix/built-from"
printf '%s\n' "$wanted" >"$stamp"
echo "Windows libraries built into $prefix"
