# Cross build for 32-bit Windows with Debian's mingw-w64 (i686, POSIX thread model), statically
# linked into programs that need no DLL beside them. The picture and font libraries come from
# SHOPASSIST_WINDOWS_PREFIX (default: windows-libraries/prefix in the build folder), where
# scripts/windows/build-libraries.sh installs them. Programs built here run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(triple i686-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-ranlib CACHE FILEPATH "")

if(NOT SHOPASSIST_WINDOWS_PREFIX)
  set(SHOPASSIST_WINDOWS_PREFIX "${CMAKE_BINARY_DIR}/windows-libraries/prefix")
endif()
# try_compile projects read this file again in a folder of their own: hand them the prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SHOPASSIST_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${triple} "${SHOPASSIST_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config looks only at the prefix's own .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${SHOPASSIST_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# One .exe with the compiler's run-time libraries and winpthread inside.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run.sh" "${CMAKE_BINARY_DIR}/wine-prefix")
