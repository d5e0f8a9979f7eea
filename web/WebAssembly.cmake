# SPDX-License-Identifier: MIT
# The settings of the WebAssembly build (Debian's emscripten): exceptions, no threads, room that grows.
# The core raises its errors (a zoom text that is no number) to the page:
# exceptions on, in every object and at the link, as WebAssembly's own
# (emscripten's older ones call out to JavaScript around every call that may
# throw, which made the pass several times slower). SIMD lets the compiler
# use 128-bit lanes where the canvas's loops allow, and the two-lane doubles
# their own form: the same results. The saturating cuts to integers spare
# the guards around each cut that the trapping ones need, and sign
# extension is one instruction: a smaller module, no slower. Every browser
# with SIMD (Chrome 91, Firefox 89, Safari 16.4) has both. Not bulk memory:
# with it and without threads, clang keeps thread_local variables as such,
# which the linker then refuses without shared memory.
set(QUELVAN_WASM_OPTIONS -fwasm-exceptions -msimd128 -mnontrapping-fptoint -msign-ext)
add_compile_options(${QUELVAN_WASM_OPTIONS})
add_link_options(${QUELVAN_WASM_OPTIONS} -sALLOW_MEMORY_GROWTH=1)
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
