#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/flags.h"

/// Why a file was refused: the code that the loader returns and the note that it shows (empty for none).
struct SaveError : std::runtime_error {
    SaveError(int error_code, std::string_view text) : std::runtime_error(std::string(text)), code(error_code) {}
    int code;
};

/// The code of a file that ends inside its blocks, or that cannot be read or written.
inline constexpr int stream_error_code = -1;
/// The code of a file whose sums differ from its bytes.
inline constexpr int sums_error_code = 11;

/// The text code of the strings of a savefile.
enum class SaveTextCode : std::uint8_t { undecided = 0, euc_jp = 2, shift_jis = 3 };

/// A chained byte stream, written into memory or read from a copy of a file. Every plain byte p is stored as
/// chain ^ p, which becomes the chain. Two sums count the plain and the stored bytes.
///
/// Writer and reader share one list of fields: each field function stores its argument when writing and
/// fills it when reading. Reading past the end throws a `SaveError`.
class SaveStream {
public:
    static SaveStream writer(std::uint8_t seed);
    static SaveStream reader(std::span<const std::uint8_t> bytes, std::uint8_t seed);

    bool reading() const { return reading_; }
    bool writing() const { return !reading_; }

    /// The stored bytes written so far.
    const std::string& stored() const { return stored_; }
    /// The plain bytes passed so far, while `keep_plain` is on.
    const std::string& plain() const { return plain_; }
    void keep_plain(bool on) { keep_plain_ = on; }
    std::size_t position() const { return position_; }
    bool at_end() const { return position_ >= input_.size(); }
    std::size_t remaining() const { return input_.size() - std::min(position_, input_.size()); }

    SaveTextCode text_code = SaveTextCode::shift_jis;
    /// The input is plain bytes, not chained ones.
    bool plain_input = false;

    std::uint8_t next_byte();
    void put_byte(std::uint8_t plain);
    /// Writes bytes that came from another stream's plain bytes.
    void put_plain(std::string_view bytes);

    std::uint32_t read_bits(int bytes);
    void write_bits(std::uint32_t value, int bytes);

    template <typename Value>
    void u8(Value& value) {
        field(value, 1);
    }
    template <typename Value>
    void u16(Value& value) {
        field(value, 2);
    }
    template <typename Value>
    void u32(Value& value) {
        field(value, 4);
    }
    /// A value that is written as given and read as whatever it is; gives what was read.
    std::uint32_t constant(std::uint32_t value, int bytes);
    /// A string of at most `buffer_size` - 1 bytes when read; the rest of a longer one is dropped.
    void text(std::string& value, std::size_t buffer_size);
    void skip(std::size_t count);

    /// Reads the stored sums and compares them with the stream's own.
    void check_sums();
    void write_sums();

private:
    SaveStream(bool reading, std::span<const std::uint8_t> input, std::uint8_t seed);

    template <typename Value>
    void field(Value& value, int bytes) {
        if (writing()) {
            write_bits(raw_of(value), bytes);
        } else {
            assign(value, read_bits(bytes), bytes);
        }
    }

    template <typename Value>
    static std::uint32_t raw_of(const Value& value) {
        if constexpr (requires { value.word(); }) {
            return static_cast<std::uint32_t>(value.word());
        } else if constexpr (std::is_enum_v<Value>) {
            return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<Value>>(value));
        } else {
            return static_cast<std::uint32_t>(value);
        }
    }

    /// Gives a signed value its sign back from the width it was stored in.
    template <typename Value>
    static void assign(Value& value, std::uint32_t raw, int bytes) {
        if constexpr (requires { value.word(); }) {
            value = Value::from_word(raw);
        } else if constexpr (std::is_same_v<Value, bool>) {
            value = raw != 0;
        } else if constexpr (std::is_enum_v<Value>) {
            using Under = std::underlying_type_t<Value>;
            value = static_cast<Value>(static_cast<Under>(widen<Under>(raw, bytes)));
        } else {
            value = static_cast<Value>(widen<Value>(raw, bytes));
        }
    }

    template <typename Value>
    static std::int64_t widen(std::uint32_t raw, int bytes) {
        if constexpr (std::is_signed_v<Value>) {
            const int shift = 32 - 8 * bytes;
            return static_cast<std::int32_t>(raw << shift) >> shift;
        } else {
            return raw;
        }
    }

    void decode_text(std::string& text);

    bool reading_;
    std::span<const std::uint8_t> input_;
    std::size_t position_ = 0;
    std::string stored_;
    std::string plain_;
    bool keep_plain_ = false;
    std::uint8_t chain_;
    std::uint32_t plain_sum_ = 0;
    std::uint32_t encoded_sum_ = 0;
};

/// An extension block: its own chained stream and sums, then its length and a mark, at the end of a file.
namespace extension_block {
struct Found {
    std::string plain;
    std::size_t stored_size = 0; ///< The bytes that the block takes at the end of the file.
};

/// Appends the block that holds `plain` to a file's bytes.
void append(std::string& file_bytes, std::string_view plain, std::uint8_t seed);
/// The block at the end of `file_bytes`, or nothing when the file ends without one.
/// Wrong sums or a length that does not fit throw.
std::optional<Found> find(std::span<const std::uint8_t> file_bytes);
} // namespace extension_block

/// The plain bytes that a list of fields writes.
template <typename Fields>
std::string plain_bytes_of(Fields fields) {
    SaveStream stream = SaveStream::writer(0);
    stream.keep_plain(true);
    fields(stream);
    return stream.plain();
}

/// Reads a list of fields from plain bytes; bytes left over throw.
template <typename Fields>
void read_plain_bytes(std::string_view plain, Fields fields) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size());
    SaveStream stream = SaveStream::reader(bytes, 0);
    stream.plain_input = true;
    fields(stream);
    if (!stream.at_end()) throw SaveError(stream_error_code, "");
}
