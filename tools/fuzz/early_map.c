/* The map that AFL++'s GCC-mode instrumentation counts branches in until the fork server starts, on file before
   any instrumented code runs, and as large as the largest map that the fuzzer shares. This file is C, so that the instrumenting compiler of the C++ leaves it alone: an
   instrumented file would declare the pointer once more. */

#include <stdalign.h>

enum { fuzz_map_size = 1 << 23 };

alignas(4096) unsigned char fuzz_early_map[fuzz_map_size];
unsigned char* __afl_global_area_ptr = fuzz_early_map;
