#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// Collects the names or the descriptions of a table as its cache stores them: entries that end with a NUL,
/// behind a reserved first byte. It also fills the rows' own fields. A full buffer abandons the line.
class TextBuffer {
public:
    explicit TextBuffer(std::size_t capacity) : capacity_(capacity) {}

    /// Gives `field` a new entry.
    void start(std::string& field, std::string_view text);

    /// Continues the entry of `field`, or starts it anew when another entry has been written since.
    void append(std::string& field, std::string_view text);

    /// As `append`, but two pieces of single-byte text get a space between them.
    void join(std::string& field, std::string_view text);

    /// 0 for a field without an entry.
    std::uint32_t offset_of(const std::string& field) const;

    std::string stored_bytes() const { return bytes_.empty() ? bytes_ : bytes_ + '\0'; }

private:
    void require_room_for(std::string_view text) const;
    bool needs_space_before(std::string_view text) const;

    std::size_t capacity_;
    std::string bytes_; ///< Without the NUL of the last entry.
    std::map<const std::string*, std::uint32_t> offsets_;
    const std::string* last_field_ = nullptr;
};

/// Collects the terrain tags in the same way; equal tags share one entry.
class TagBuffer {
public:
    void add_info_tag(std::string_view tag);

    /// 0 for a tag that was never added.
    std::uint16_t offset_of(std::string_view tag) const;

    const std::string& stored_bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::map<std::string, std::uint16_t, std::less<>> offsets_;
};

inline constexpr std::size_t name_buffer_capacity = 81920;
inline constexpr std::size_t text_buffer_capacity = 512000;
inline constexpr std::size_t tag_buffer_capacity = 51200;

struct TableTexts {
    TextBuffer names{name_buffer_capacity};
    TextBuffer texts{text_buffer_capacity};
    TagBuffer tags;
};
