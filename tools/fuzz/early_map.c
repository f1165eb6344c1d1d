/* The map that AFL++'s GCC-mode instrumentation counts branches in until the fork server starts, on file before
   any instrumented code runs, and as large as the map that the fuzzer shares: the instrumentation numbers its
   branches below 65536, and the fuzzer adds a few bytes of its own, which take a page. This file is C, so that the instrumenting compiler of the C++ leaves it alone: an
   instrumented file would declare the pointer once more. */

#include <stdalign.h>

enum { fuzz_map_size = (1 << 16) + 4096 };

alignas(4096) unsigned char fuzz_early_map[fuzz_map_size];
unsigned char* __afl_global_area_ptr = fuzz_early_map;
