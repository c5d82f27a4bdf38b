#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, SDL2_image, SDL2_ttf with FreeType, SDL2_mixer,
# SQLite) with emcc from Debian's source packages, each into its own prefix in a cache keyed
# by package version, compiler version, flags and recipe, so only the first build pays for them.
# Sources are compiled directly against each library's own emscripten configuration instead of
# through their configure scripts, whose hundreds of compile-and-link checks cost seconds each
# under emcc. Usage: scripts/web-deps.sh CACHE_DIR; prints nothing but errors on success.
set -euo pipefail
shopt -s inherit_errexit  # a failure inside $(...) stops the script too

cache="${1:?usage: web-deps.sh CACHE_DIR}"
jobs="${PN_WEB_JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}"
mkdir -p "$cache/sources"
cache="$(cd "$cache" && pwd)"

# Every library and the game share one memory: all are built for threads the same way.
CFLAGS_COMMON=(-O2 -pthread -w)
compiler_key="$(emcc --version | head -n1 | sed 's/[^0-9.]//g')-$(echo "${CFLAGS_COMMON[*]}" | md5sum | cut -c1-8)"

PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3 nlohmann-json3)

add_deb_src() {
  if grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then return; fi
  local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -qq
}

# The Debian version apt would fetch for source package PKG, e.g. 2.26.5+dfsg-1.
source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'
}

# Unpacks source package PKG (fetched into the cache when absent) into a fresh directory and
# prints its path.
unpack() {
  local pkg="$1" version="$2" dir="$cache/sources/$1_$2"
  if ! ls "$dir"/*.dsc >/dev/null 2>&1; then
    mkdir -p "$dir"
    (cd "$dir" && apt-get source --download-only -qq "$pkg=$version" >/dev/null)
  fi
  local work="$cache/work/$pkg"
  rm -rf "$work" && mkdir -p "$work"
  local orig
  orig="$(ls "$dir"/*.orig.tar.* | grep -v -- '-\(www\|ft2demos\|ft2docs\)\.\|\.asc$' | head -n1)"
  tar xf "$orig" -C "$work"
  find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1
}

# Compiles the C files named on stdin (one a line) into objects under OUT, in parallel, then
# archives them into LIB. Extra arguments are compiler flags.
compile_into() {
  local lib="$1" out="$2"; shift 2
  mkdir -p "$out" "$(dirname "$lib")"
  local flags=("${CFLAGS_COMMON[@]}" "$@")
  xargs -P "$jobs" -I{} sh -c 'f="$1"; shift; emcc "$@" -c "$f" -o "$0/$(echo "$f" | tr / _).o"' "$out" {} "${flags[@]}"
  emar rcs "$lib" "$out"/*.o
}

build_libsdl2() {
  local src="$1" prefix="$2"
  (cd "$src/src" && {
    ls ./*.c
    for d in atomic audio cpuinfo dynapi events file haptic joystick libm locale misc power render \
             sensor stdlib thread timer video; do ls "$d"/*.c; done
    ls audio/{emscripten,disk,dummy}/*.c filesystem/emscripten/*.c haptic/dummy/*.c \
       joystick/emscripten/*.c loadso/dlopen/*.c locale/emscripten/*.c misc/emscripten/*.c \
       power/emscripten/*.c render/software/*.c render/opengles2/*.c sensor/dummy/*.c \
       thread/pthread/*.c timer/unix/*.c video/emscripten/*.c video/yuv2rgb/*.c video/dummy/*.c
  } | sed "s|^\./||; s|^|$src/src/|") | compile_into "$prefix/lib/libSDL2.a" "$src/obj" -I"$src/include"
  mkdir -p "$prefix/include/SDL2"
  cp "$src"/include/*.h "$prefix/include/SDL2/"
}

build_libsdl2_image() {
  local src="$1" prefix="$2" sdl="$3"
  # SVG through its own nanosvg, PNG through its own stb_image: no further libraries. The
  # other formats' files then compile to stubs that refuse them.
  ls "$src"/IMG*.c | grep -v 'IMG_WIC\.c\|IMG_xxx\.c' |
    compile_into "$prefix/lib/libSDL2_image.a" "$src/obj" -I"$sdl/include/SDL2" -I"$src" \
      -DLOAD_PNG -DLOAD_SVG -DLOAD_BMP -DUSE_STBIMAGE
  mkdir -p "$prefix/include/SDL2"
  cp "$src/SDL_image.h" "$prefix/include/SDL2/"
}

build_freetype() {
  local src="$1" prefix="$2"
  (cd "$src" && ls src/autofit/autofit.c src/base/ft{base,system,init,debug,bbox,bdf,bitmap,cid,fstype,gasp,glyph,gxval,mm,otval,patent,pfr,stroke,synth,type1,winfnt}.c \
    src/bdf/bdf.c src/cache/ftcache.c src/cff/cff.c src/cid/type1cid.c src/gzip/ftgzip.c src/lzw/ftlzw.c \
    src/pcf/pcf.c src/pfr/pfr.c src/psaux/psaux.c src/pshinter/pshinter.c src/psnames/psmodule.c \
    src/raster/raster.c src/sfnt/sfnt.c src/smooth/smooth.c src/truetype/truetype.c src/type1/type1.c \
    src/type42/type42.c src/winfonts/winfnt.c src/svg/svg.c src/sdf/sdf.c) | sed "s|^|$src/|" |
    compile_into "$prefix/lib/libfreetype.a" "$src/obj" -DFT2_BUILD_LIBRARY -I"$src/include"
  mkdir -p "$prefix/include"
  cp -r "$src/include/." "$prefix/include/"
}

build_libsdl2_ttf() {
  local src="$1" prefix="$2" sdl="$3" freetype="$4"
  echo "$src/SDL_ttf.c" | compile_into "$prefix/lib/libSDL2_ttf.a" "$src/obj" \
    -I"$sdl/include/SDL2" -I"$freetype/include" -DTTF_USE_HARFBUZZ=0
  mkdir -p "$prefix/include/SDL2"
  cp "$src/SDL_ttf.h" "$prefix/include/SDL2/"
}

build_libsdl2_mixer() {
  local src="$1" prefix="$2" sdl="$3"
  # Our sounds are WAV: the one codec that needs no further library.
  (ls "$src"/src/*.c; ls "$src"/src/codecs/*.c) |
    compile_into "$prefix/lib/libSDL2_mixer.a" "$src/obj" -I"$sdl/include/SDL2" -I"$src/include" \
      -I"$src/src" -I"$src/src/codecs" -DMUSIC_WAV
  mkdir -p "$prefix/include/SDL2"
  cp "$src/include/SDL_mixer.h" "$prefix/include/SDL2/"
}

build_sqlite3() {
  local src="$1" prefix="$2"
  # Without WAL: its shared-memory index has no place in the browser's file system, and a
  # rollback journal keeps each commit in the one database file that is persisted.
  # The source tree makes its single-file form with its own native tools (tclsh).
  mkdir -p "$src/native"
  (cd "$src/native" && ../configure --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null 2>&1)
  echo "$src/native/sqlite3.c" | compile_into "$prefix/lib/libsqlite3.a" "$src/obj" \
    -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0
  mkdir -p "$prefix/include"
  cp "$src/native/sqlite3.h" "$src/native/sqlite3ext.h" "$prefix/include/"
}

build_nlohmann_json3() {
  local src="$1" prefix="$2"
  mkdir -p "$prefix/include"
  cp -r "$src/single_include/nlohmann" "$prefix/include/"
}

# Builds PKG into its cache prefix unless a finished one is there; prints the prefix.
ensure() {
  local pkg="$1"; shift
  local version; version="$(source_version "$pkg")"
  [ -n "$version" ] || { echo "web-deps: apt knows no source package $pkg" >&2; exit 1; }
  # The recipe is part of the key: a changed build function builds afresh.
  local recipe; recipe="$(declare -f "build_${pkg//-/_}" | md5sum | cut -c1-8)"
  local prefix="$cache/$pkg-$version-$compiler_key-$recipe"
  if [ ! -f "$prefix/.done" ]; then
    echo "web-deps: building $pkg $version" >&2
    rm -rf "$prefix"
    local src; src="$(unpack "$pkg" "$version")"
    "build_${pkg//-/_}" "$src" "$prefix" "$@"
    rm -rf "$cache/work/$pkg"
    touch "$prefix/.done"
    # Builds of other versions or recipes are not used again.
    for stale in "$cache/$pkg"-[0-9]*; do
      [ "$stale" = "$prefix" ] || rm -rf "$stale"
    done
  fi
  echo "$prefix"
}

add_deb_src
sdl="$(ensure libsdl2)"
image="$(ensure libsdl2-image "$sdl")"
freetype="$(ensure freetype)"
ttf="$(ensure libsdl2-ttf "$sdl" "$freetype")"
mixer="$(ensure libsdl2-mixer "$sdl")"
sqlite="$(ensure sqlite3)"
json="$(ensure nlohmann-json3)"
# One prefix list, in link order, for the game's configure step.
echo "$sdl;$image;$ttf;$freetype;$mixer;$sqlite;$json" > "$cache/prefixes-$compiler_key"
echo "$cache/prefixes-$compiler_key"
