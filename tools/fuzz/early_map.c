/* The map that the instrumentation counts branches in until the fork server starts, on file before any
   instrumented code runs, and as large as the map that the fuzzer shares: branches are numbered below 65536, and
   the fuzzer adds a few bytes of its own, which take a page. This file is C and built without instrumentation:
   an instrumented file would declare the pointer once more, and would count its own branches.

   Two instrumentations use it. AFL++'s GCC mode (afl-g++) finds it through `__afl_global_area_ptr`. GCC's own
   `-fsanitize-coverage=trace-pc` calls `__sanitizer_cov_trace_pc` at the start of every basic block; that counts
   the pair of this block and the one before it, as AFL's instrumentation does, with the block named by its
   address folded to 16 bits. That call runs at every basic block and is most of a slow reader's time, so the fold
   is one shift and one exclusive or: blocks lie at least a call's length apart, and the upper half of the address
   tells apart the blocks that share its lower half. */

#include <stdalign.h>
#include <stdint.h>

enum { fuzz_map_size = (1 << 16) + 4096, branch_numbers = 1 << 16 };

alignas(4096) unsigned char fuzz_early_map[fuzz_map_size];
unsigned char* __afl_global_area_ptr = fuzz_early_map;

static uintptr_t previous_block;

void __sanitizer_cov_trace_pc(void) {
    const uintptr_t address = (uintptr_t)__builtin_return_address(0);
    const uintptr_t block = (address ^ (address >> 16)) & (branch_numbers - 1);
    fuzz_early_map[block ^ previous_block]++;
    previous_block = block >> 1;
}
