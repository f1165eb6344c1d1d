#pragma once

#include <bit>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/edit/text_buffers.h"
#include "model/trait_levels.h"

/// The three text buffers of a cache file.
struct StoredTexts {
    std::string_view names;
    std::string_view texts;
    std::string_view tags;
};

/// Texts that a writing codec gives an entry of their own as it meets them.
struct CollectedTexts {
    TableTexts& texts;
};

/// Moves one row into its record of a cache file, or out of it, so that a table lists its stored fields only once.
class RecordCodec {
public:
    /// Writes into `record`, which is zeroed.
    RecordCodec(std::span<char> record, const TableTexts& built) : rest_(record), built_(&built) {}

    /// Writes into `record`, which is zeroed, with an entry in `collected` for each text that has none yet: rows
    /// written so in the same order give the same bytes exactly when their stored fields and texts are alike.
    RecordCodec(std::span<char> record, CollectedTexts collected)
        : rest_(record), built_(&collected.texts), collected_(&collected.texts) {}

    /// Reads from `record`.
    RecordCodec(std::span<char> record, StoredTexts stored) : rest_(record), stored_(stored) {}

    /// Numbers and arrays of numbers, each at its own width.
    template <typename... Values>
    void fields(Values&... values) {
        static_assert(std::endian::native == std::endian::little);
        static_assert((std::has_unique_object_representations_v<Values> && ...), "a field must have no padding");
        (bytes(&values, sizeof values), ...);
    }

    /// A field that is stored wider than it is held.
    template <typename Stored, typename Value>
    void widened(Value& value) {
        auto stored = static_cast<Stored>(value);
        fields(stored);
        value = static_cast<Value>(stored);
    }

    void name(std::string& field);
    void text(std::string& field);
    void tag(std::string& field);
    /// A text that is stored in the record itself, in `width` bytes with its NUL.
    void inline_text(std::string& field, std::size_t width);
    void traits(trait_level_table& table);

    /// Passes over bytes that stay zero.
    void skip(std::size_t count) { rest_ = rest_.subspan(count); }

    /// Notes whether a value that will index a table is usable. A cache with one that is not is refused.
    void check(bool sound) { sound_ = sound_ && sound; }
    bool sound() const { return sound_; }

private:
    bool writing() const { return built_ != nullptr; }
    void collect(TextBuffer TableTexts::*buffer, std::string& field);
    void bytes(void* value, std::size_t size);
    template <typename Offset>
    void entry(std::string& field, Offset written_offset, std::string_view stored_buffer);

    std::span<char> rest_;
    const TableTexts* built_ = nullptr;
    TableTexts* collected_ = nullptr;
    StoredTexts stored_;
    bool sound_ = true;
};
