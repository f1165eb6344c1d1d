/*
 * Builds the byte blocks that a table's cache stores, and gives out each entry's offset in them.
 * Text can be added piece by piece, but only to the field written last, because its bytes lie at
 * the end of the block.
 */
#include "data/edit/text_buffers.h"

#include "core/text.h"
#include "data/parse_error.h"

namespace {

/// Every buffer keeps this many bytes free.
constexpr std::size_t margin = 8;

} // namespace

void TextBuffer::start(std::string& field, std::string_view text) {
    require_room_for(text);
    // This NUL ends the entry before it; for the first entry it is the reserved byte, so offsets
    // begin at 1 and 0 can mean no entry.
    bytes_ += '\0';
    // The key is the field's address, so the field must not move before `offset_of` is called for
    // it.
    offsets_[&field] = bytes_.size();
    last_field_ = &field;
    bytes_ += text;
    field = text;
}

void TextBuffer::append(std::string& field, std::string_view text) {
    if (last_field_ != &field) return start(field, text);
    require_room_for(text);
    bytes_ += text;
    field += text;
}

void TextBuffer::join(std::string& field, std::string_view text) {
    if (last_field_ == &field && needs_space_before(text)) append(field, " ");
    append(field, text);
}

std::uint32_t TextBuffer::offset_of(const std::string& field) const {
    const auto found = offsets_.find(&field);
    return found == offsets_.end() ? 0 : found->second;
}

void TextBuffer::require_room_for(std::string_view text) const {
    require(bytes_.size() + text.size() + margin <= capacity_, ParseError::buffer_full);
}

bool TextBuffer::needs_space_before(std::string_view text) const {
    if (bytes_.back() == ' ') return false;
    // A lead byte in the last place but one makes the last byte the tail of a double-byte
    // character.
    if (bytes_.size() > 1 && is_lead_byte(bytes_[bytes_.size() - 2])) return false;
    return text.empty() || (text[0] != ' ' && !is_lead_byte(text[0]));
}

void TagBuffer::add_info_tag(std::string_view tag) {
    if (offsets_.contains(tag)) return;
    if (bytes_.empty()) bytes_ += '\0';
    require(bytes_.size() + tag.size() + margin <= tag_buffer_capacity, ParseError::buffer_full);
    // Offsets stay below `tag_buffer_capacity`, 51200, and so fit 16 bits.
    offsets_.emplace(tag, bytes_.size());
    bytes_ += tag;
    bytes_ += '\0';
}

std::uint16_t TagBuffer::offset_of(std::string_view tag) const {
    const auto found = offsets_.find(tag);
    return found == offsets_.end() ? 0 : found->second;
}
