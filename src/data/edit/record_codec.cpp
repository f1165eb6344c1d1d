/*
 * Moves fields between a row and its record, one after another, with rest_ as the part not yet
 * passed. A writing codec has built texts and a reading one has none, and that alone decides the
 * direction. Long texts go in as offsets into a buffer, where 0 means no text.
 */
#include "data/edit/record_codec.h"

#include <cstring>

namespace {

std::string_view up_to_nul(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

} // namespace

void RecordCodec::bytes(void* value, std::size_t size) {
    if (writing()) {
        std::memcpy(rest_.data(), value, size);
    } else {
        std::memcpy(value, rest_.data(), size);
    }
    skip(size);
}

template <typename Offset>
void RecordCodec::entry(std::string& field, Offset written_offset, std::string_view stored_buffer) {
    // A local copy, because reading overwrites it with the stored offset.
    Offset offset = written_offset;
    fields(offset);
    if (writing() || offset == 0) return;
    check(offset < stored_buffer.size());
    // After any failed check no more text is taken, so a bad offset is not followed.
    if (sound_) field = up_to_nul(stored_buffer.substr(offset));
}

void RecordCodec::collect(TextBuffer TableTexts::*buffer, std::string& field) {
    if (collected_ == nullptr || field.empty() || (collected_->*buffer).offset_of(field) != 0) return;
    const std::string text = field;
    (collected_->*buffer).start(field, text);
}

void RecordCodec::name(std::string& field) {
    // Must run first, so that the text has an offset to look up.
    collect(&TableTexts::names, field);
    entry<std::uint32_t>(field, writing() ? built_->names.offset_of(field) : 0, stored_.names);
}

void RecordCodec::text(std::string& field) {
    collect(&TableTexts::texts, field);
    entry<std::uint32_t>(field, writing() ? built_->texts.offset_of(field) : 0, stored_.texts);
}

void RecordCodec::tag(std::string& field) {
    if (collected_ != nullptr && !field.empty()) collected_->tags.add_info_tag(field);
    entry<std::uint16_t>(field, writing() ? built_->tags.offset_of(field) : 0, stored_.tags);
}

void RecordCodec::inline_text(std::string& field, std::size_t width) {
    if (writing()) {
        // Copies at most width - 1 characters and leaves the zeroed last byte as the NUL: with
        // width 8, a text of ten keeps seven.
        field.copy(rest_.data(), width - 1);
    } else {
        field = up_to_nul({rest_.data(), width - 1});
    }
    skip(width);
}

void RecordCodec::traits(trait_level_table& table) {
    fields(table.gain, table.lose, table.chance);
    skip(trait_level_table::size);
}
