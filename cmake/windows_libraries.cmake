# The 32-bit Windows build (cmake/i686-w64-mingw32.cmake): the picture and font libraries are the
# static ones scripts/windows/build-libraries.sh makes; no SDL, no fontconfig, no X.
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
add_library(sa_media INTERFACE)
# FreeType and libpng both read compressed data through zlib.
target_link_libraries(sa_media INTERFACE Freetype::Freetype PNG::PNG JPEG::JPEG GIF::GIF ZLIB::ZLIB)

