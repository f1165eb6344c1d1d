/*
 * Wraps pieces of text into paragraphs, byte by byte, and sends them to a spoiler file. One writer
 * object keeps the unfinished line between calls, so a paragraph may arrive in many parts. Set the
 * file first, then add text, then pass no value to close the paragraph; the File must outlive that
 * last call.
 */
#include "debug/spoilers/wrapped_paragraphs.h"

#include <array>
#include <string>

#include "core/file.h"
#include "core/text.h"

namespace {

// These limit the line's width before the next byte goes in. At width 74 a plain byte still fits
// and makes 75; a double-byte character must start at 73 or less to leave room for its second
// byte.
constexpr int byte_room = 75;
constexpr int space_room = 73;
constexpr int double_byte_room = 74;

/// A line is never broken in front of these.
constexpr std::array<std::string_view, 4> closing_marks = {"。", "、", "ィ", "ー"};

struct ParagraphWriter {
    File* file = nullptr;
    std::string line;
    std::optional<std::size_t> break_at;
    /// The byte handled last ended a line, and its piece of text held nothing more to show after it. It matters
    /// only while the new line is still empty.
    bool finished_at_piece_end = false;

    void write_line(std::string_view text) { file->print("%s\n", text); }

    void place(char byte, bool breakable) {
        // A leading space is dropped before break_at is set, so a set break_at always points at a
        // stored byte.
        if (byte == ' ' && line.empty()) return;
        if (breakable) break_at = line.size();
        line += byte;
    }

    void end_line_by_newline() {
        // When a space overflowed at the end of a piece, the full line is already out and this
        // newline would only add a blank one.
        if (!(line.empty() && finished_at_piece_end)) write_line(line);
        line.clear();
        break_at.reset();
        finished_at_piece_end = false;
    }

    void overflow(char byte) {
        // With break_at 70 in a 75-wide line, 70 bytes go out and the last 5 open the next line,
        // less a leading space. An overflowing space ends a word, so the whole line goes out;
        // without a break point it is cut where it stands.
        if (break_at && byte != ' ') {
            write_line(std::string_view(line).substr(0, *break_at));
            std::string rest = line.substr(*break_at);
            if (rest.front() == ' ') rest.erase(0, 1);
            line = rest;
        } else {
            write_line(line);
            line.clear();
        }
        break_at.reset();
    }

    void close() {
        if (!(line.empty() && finished_at_piece_end)) {
            while (line.ends_with(' ')) line.pop_back();
            file->write(line.empty() ? "\n" : line + "\n\n");
        }
        line.clear();
        break_at.reset();
        finished_at_piece_end = false;
    }
};

ParagraphWriter writer;

bool only_blanks_after(std::string_view text, std::size_t position) {
    for (std::size_t i = position + 1; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte > ' ' && byte != 0x7F) return false;
    }
    return true;
}

bool fits(int room) {
    return text_width(writer.line) < room;
}

/// May the line be broken in front of the character that starts here?
bool breaks_before(std::string_view text, std::size_t position) {
    const std::string_view character = character_at(text, position);
    for (const std::string_view mark : closing_marks) {
        if (character == mark) return false;
    }
    return true;
}

} // namespace

void start_wrapped_spoiler_text(File& file) {
    writer = {};
    writer.file = &file;
}

void spoiler_write_wrapped(std::optional<std::string_view> text) {
    if (!text) return writer.close();
    bool after_lead = false;
    for (std::size_t i = 0; i < text->size(); ++i) {
        char byte = (*text)[i];
        const auto value = static_cast<unsigned char>(byte);
        // A second byte is never taken for a newline, blank or break point. This state starts
        // afresh with each call, so a piece must not end between the two bytes of a character.
        const bool trail = after_lead;
        const bool lead = !trail && is_lead_byte(value);
        after_lead = lead;
        if (!trail && byte == '\n') {
            writer.end_line_by_newline();
            continue;
        }
        if (!trail && !lead && !is_printable(value)) byte = ' ';
        const int room = is_lead_byte(value) ? double_byte_room : byte == ' ' && !trail ? space_room : byte_room;
        const bool breakable = !trail && (byte == ' ' || byte == '(' || (lead && breaks_before(*text, i)));
        const bool overflows = !fits(room);
        if (overflows) writer.overflow(byte);
        writer.finished_at_piece_end = overflows && only_blanks_after(*text, i);
        writer.place(byte, breakable);
    }
}

void spoiler_text_hook(std::string_view text) {
    spoiler_write_wrapped(text);
}
