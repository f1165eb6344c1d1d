/*
 * Turns plain field values into chained bytes and back, and checks them by two running sums. Wider
 * values and strings pass through `put_byte` and `next_byte`, so the chain and both sums see the
 * bytes in order; a step that went round them would spoil all that follows. `extension_block` uses
 * a fresh stream of its own, laid out so that it can be found from the end of the file.
 */
#include "save/save_stream.h"

#include <algorithm>

#include "core/encoding.h"

namespace {

constexpr std::string_view extension_mark = "QMX\x01";
constexpr std::size_t extension_tail = 8; // The length word and the mark.

std::uint32_t little_endian_word(std::span<const std::uint8_t> bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

SaveStream::SaveStream(bool reading, std::span<const std::uint8_t> input, std::uint8_t seed)
    : reading_(reading), input_(input), chain_(seed) {}

SaveStream SaveStream::writer(std::uint8_t seed) {
    return SaveStream(false, {}, seed);
}

SaveStream SaveStream::reader(std::span<const std::uint8_t> bytes, std::uint8_t seed) {
    return SaveStream(true, bytes, seed);
}

std::uint8_t SaveStream::next_byte() {
    if (position_ >= input_.size()) throw SaveError(stream_error_code, "");
    const std::uint8_t stored = input_[position_++];
    // With chain 5, plain 3 is stored as 6 and the next plain 3 as 5. The chain therefore takes
    // the stored byte, and only after the plain one has been worked out from the old chain.
    const std::uint8_t plain = plain_input ? stored : chain_ ^ stored;
    chain_ = stored;
    plain_sum_ += plain;
    encoded_sum_ += stored;
    if (keep_plain_) plain_ += static_cast<char>(plain);
    return plain;
}

void SaveStream::put_byte(std::uint8_t plain) {
    const std::uint8_t stored = chain_ ^ plain;
    chain_ = stored;
    plain_sum_ += plain;
    encoded_sum_ += stored;
    stored_ += static_cast<char>(stored);
    if (keep_plain_) plain_ += static_cast<char>(plain);
}

void SaveStream::put_plain(std::string_view bytes) {
    for (const char byte : bytes) put_byte(static_cast<std::uint8_t>(byte));
}

std::uint32_t SaveStream::read_bits(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(next_byte()) << (8 * i);
    return value;
}

void SaveStream::write_bits(std::uint32_t value, int bytes) {
    // Low byte first: 0x1234 in 2 bytes gives 0x34, then 0x12. Bits above the given width are
    // dropped.
    for (int i = 0; i < bytes; ++i) put_byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t SaveStream::constant(std::uint32_t value, int bytes) {
    if (reading()) return read_bits(bytes);
    write_bits(value, bytes);
    return value;
}

void SaveStream::text(std::string& value, std::size_t buffer_size) {
    if (writing()) {
        put_plain(value);
        put_byte(0);
        return;
    }
    value.clear();
    for (std::uint8_t byte = next_byte(); byte != 0; byte = next_byte()) {
        // Bytes beyond the limit are still read up to the zero, so that the next field starts in
        // the right place. A `buffer_size` of 5 keeps 4 bytes.
        if (value.size() + 1 < buffer_size) value += static_cast<char>(byte);
    }
    decode_text(value);
}

void SaveStream::decode_text(std::string& text) {
    switch (text_code) {
    case SaveTextCode::euc_jp: text = convert_euc_to_sjis(text); break;
    case SaveTextCode::undecided: {
        const TextEncoding found = detect_text_encoding(text);
        if (found == TextEncoding::euc_jp) text_code = SaveTextCode::euc_jp;
        if (found == TextEncoding::shift_jis) text_code = SaveTextCode::shift_jis;
        break;
    }
    default: break;
    }
}

void SaveStream::skip(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (reading()) {
            next_byte();
        } else {
            put_byte(0);
        }
    }
}

void SaveStream::write_sums() {
    const std::uint32_t plain = plain_sum_;
    write_bits(plain, 4);
    // The encoded sum is taken after the plain sum has gone out, so it covers those 4 stored bytes
    // as well.
    write_bits(encoded_sum_, 4);
}

void SaveStream::check_sums() {
    // Each sum is copied before its stored value is read, because reading those 4 bytes adds to
    // both sums.
    const std::uint32_t expected_plain = plain_sum_;
    if (read_bits(4) != expected_plain) throw SaveError(sums_error_code, "チェックサムがおかしい");
    const std::uint32_t expected_encoded = encoded_sum_;
    if (read_bits(4) != expected_encoded) throw SaveError(sums_error_code, "エンコードされたチェックサムがおかしい");
}

namespace extension_block {

void append(std::string& file_bytes, std::string_view plain, std::uint8_t seed) {
    SaveStream stream = SaveStream::writer(seed);
    stream.put_plain(plain);
    stream.write_sums();
    // Ten plain bytes give 18 stored ones with the sums, a length of 19 with the seed, and 27
    // bytes in the file with the length word and the mark.
    const std::uint32_t length = static_cast<std::uint32_t>(stream.stored().size() + 1);
    file_bytes += static_cast<char>(seed);
    file_bytes += stream.stored();
    for (int i = 0; i < 4; ++i) file_bytes += static_cast<char>(length >> (8 * i));
    file_bytes += extension_mark;
}

std::optional<Found> find(std::span<const std::uint8_t> file_bytes) {
    if (file_bytes.size() < extension_tail) return std::nullopt;
    const auto tail = file_bytes.last(extension_tail);
    if (!std::ranges::equal(tail.last(4), extension_mark, {}, {},
                            [](char c) { return static_cast<std::uint8_t>(c); })) {
        return std::nullopt;
    }
    const std::uint32_t length = little_endian_word(tail.first(4));
    constexpr std::uint32_t sums_size = 9; // The seed byte and both sums.
    // Too short a length would make the size of `plain` wrap below, and too long a one would start
    // the block before the file. The file size was checked above, so the subtraction here cannot
    // wrap.
    if (length < sums_size || length > file_bytes.size() - extension_tail) {
        throw SaveError(stream_error_code, "");
    }
    const auto block = file_bytes.subspan(file_bytes.size() - extension_tail - length, length);
    SaveStream stream = SaveStream::reader(block.subspan(1), block[0]);
    std::string plain(length - sums_size, '\0');
    for (char& byte : plain) byte = static_cast<char>(stream.next_byte());
    stream.check_sums();
    return Found{std::move(plain), length + extension_tail};
}

} // namespace extension_block
