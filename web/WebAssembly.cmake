# SPDX-License-Identifier: MIT
# The settings of the WebAssembly build (Debian's emscripten): exceptions, no threads, room that grows.
# The core raises its errors (a zoom text that is no number) to the page:
# exceptions on, in every object and at the link, as WebAssembly's own
# (emscripten's older ones call out to JavaScript around every call that may
# throw, which made the pass several times slower). SIMD lets the compiler
# use 128-bit lanes where the canvas's loops allow: the same results.
add_compile_options(-fwasm-exceptions -msimd128)
add_link_options(-fwasm-exceptions -msimd128 -sALLOW_MEMORY_GROWTH=1)
# One thread: a page from disk or a plain static host cannot have the
# headers that shared memory needs. The canvas's workers are then refused
# and the calling thread does their share.
set(THREADS_PREFER_PTHREAD_FLAG OFF)
set(CMAKE_THREAD_LIBS_INIT "")
set(CMAKE_HAVE_THREADS_LIBRARY 1)
set(Threads_FOUND TRUE)
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED)
endif()
# The emscripten loader of this toolchain reads its file with fetch() when
# node has one; node 18 and later do, for http only.
set(QUELVAN_NODE node --no-experimental-fetch)
