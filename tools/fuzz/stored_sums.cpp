// The sums that a target makes right before the reader sees them. This file is built without the coverage calls
// of the fast fuzz build: it steps through every byte of the input alike, and counting those steps would cost
// most of an input's time and find no path.

#include <cstring>

#include "fuzz/saved_game.h"
#include "save/save_stream.h"
#include "support/chained_bytes.h"

namespace {

Bytes bytes_of(std::string_view text) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(text.data());
    return Bytes(first, first + text.size());
}

} // namespace

std::string with_sums_made_right(const std::string& bytes, std::size_t clear_bytes) {
    const Bytes file = bytes_of(bytes);
    std::size_t end = file.size();
    try {
        if (const auto extension = extension_block::find(file)) end -= extension->stored_size;
    } catch (...) {
        // A damaged extension block stays as it is; the reader refuses it.
    }
    if (end < clear_bytes + 8) return bytes;
    const std::uint8_t seed = file[clear_bytes - 1];
    const Bytes plain = plain_of(bytes_of(std::string_view(bytes).substr(clear_bytes, end - clear_bytes)), seed);
    const Bytes chained = chain_with_sums_made_right(plain, seed, plain.size() - 8);
    std::string made_right = bytes;
    std::memcpy(made_right.data() + clear_bytes, chained.data(), chained.size());
    return made_right;
}
