# SDL2 as a DLL with its Windows backends; no static copy and no test library, which nothing links.
cmake_build \
  -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
