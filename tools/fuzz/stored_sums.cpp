// The sums that a target makes right before the reader sees them. This file is built without the coverage calls
// of the fast fuzz build: it steps through every byte of the input alike, and counting those steps would cost
// most of an input's time and find no path.

#include <cstring>

#include "fuzz/saved_game.h"
#include "save/save_stream.h"

namespace {

constexpr std::size_t sum_bytes = 4;

} // namespace

std::string with_sums_made_right(const std::string& bytes, std::size_t clear_bytes) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t end = bytes.size();
    try {
        if (const auto extension = extension_block::find({first, bytes.size()})) end -= extension->stored_size;
    } catch (...) {
        // A damaged extension block stays as it is; the reader refuses it.
    }
    if (end < clear_bytes + 2 * sum_bytes) return bytes;
    // Only the sums change, and each stored byte depends on the plain bytes before it alone: the bytes before the
    // sums stay as they are, and one pass over them gives both sums.
    std::string made_right = bytes;
    auto* stored = reinterpret_cast<std::uint8_t*>(made_right.data());
    const std::size_t sums_at = end - 2 * sum_bytes;
    std::uint8_t chain = stored[clear_bytes - 1];
    std::uint32_t plain_sum = 0;
    std::uint32_t encoded_sum = 0;
    for (std::size_t at = clear_bytes; at < sums_at; ++at) {
        plain_sum += static_cast<std::uint8_t>(chain ^ stored[at]);
        encoded_sum += stored[at];
        chain = stored[at];
    }
    const auto put = [&](std::size_t at, std::uint32_t sum) {
        for (std::size_t i = 0; i < sum_bytes; ++i) {
            chain ^= static_cast<std::uint8_t>(sum >> (8 * i));
            stored[at + i] = chain;
        }
    };
    put(sums_at, plain_sum);
    // The stored sum counts the stored bytes of the plain one, which come before it.
    for (std::size_t i = 0; i < sum_bytes; ++i) encoded_sum += stored[sums_at + i];
    put(sums_at + sum_bytes, encoded_sum);
    return made_right;
}
