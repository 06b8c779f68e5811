# Cross build for 64-bit Windows with Debian's mingw-w64.
# Libraries, headers, CMake packages and pkg-config files come only from the cross prefix
# (scripts/build-windows-deps) and the mingw-w64 runtime, never from the build machine.
# Pass -DTANO_WINDOWS_PREFIX=... to use a prefix elsewhere than the default build tree.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TANO_MINGW x86_64-w64-mingw32)
# The posix thread model, so that std::thread and std::mutex are there for C++.
set(CMAKE_C_COMPILER ${TANO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TANO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TANO_MINGW}-windres)

if(NOT TANO_WINDOWS_PREFIX)
  get_filename_component(TANO_WINDOWS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../build/windows-deps/prefix" ABSOLUTE)
endif()
# try_compile projects read this file again; hand them the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TANO_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${TANO_WINDOWS_PREFIX} /usr/${TANO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees the prefix's .pc files alone, not the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} ${TANO_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
