/*
 * Wraps stdio streams for writing, for reading by line, record or whole file, and for temporary
 * files. Text is read in two stages: read_physical_line takes raw bytes up to a line feed, then
 * append_cleaned expands tabs, drops what cannot be shown and keeps two-byte characters whole. A
 * text line is one pass through both, while a CSV record repeats them until its quotes pair up.
 */
#include "core/file.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "core/directories.h"
#include "core/path.h"
#include "core/text.h"

namespace {

constexpr int tab_size = 8;
constexpr int max_record_size = 65536;

struct PhysicalLine {
    std::string bytes;
    bool has_line_feed = false;
};

/// Reads a whole line, and keeps its first `size` - 1 bytes.
std::optional<PhysicalLine> read_physical_line(File& file, int size) {
    int byte = file ? getc_unlocked(file.stream()) : EOF;
    // Only an end of file before the first byte gives nothing; an empty line gives a result
    // without bytes.
    if (byte == EOF) return std::nullopt;
    PhysicalLine line;
    for (; byte != EOF && byte != '\n'; byte = getc_unlocked(file.stream())) {
        // Bytes past the limit are still read, so that the next call starts at the next line.
        if (text_width(line.bytes) + 1 < size) line.bytes += static_cast<char>(byte);
    }
    line.has_line_feed = byte == '\n';
    return line;
}

/// Appends what can be shown of `bytes`, as far as that keeps `text` below `size` bytes.
void append_cleaned(std::string& text, std::string_view bytes, int size) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        const int room = size - 1 - text_width(text);
        if (byte == '\t') {
            if (room < tab_size) return;
            // Fills up to the next multiple of 8: a text of 10 bytes gets 6 spaces.
            text.append(tab_size - text.size() % tab_size, ' ');
        } else if (is_lead_byte(byte)) {
            // A two-byte character goes in whole or ends the text here, so a cut never leaves a
            // lone lead byte.
            if (room < 2 || i + 1 == bytes.size() || bytes[i + 1] < ' ') return;
            text += byte;
            text += bytes[++i];
        } else if (is_printable(byte) || is_half_width_kana(byte)) {
            if (room < 1) return;
            text += byte;
        }
    }
}

} // namespace

void File::write(std::string_view bytes) {
    if (stream_ && !bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), stream());
}

void File::write_line(std::string_view text) {
    write(text);
    write("\n");
}

std::string File::read_rest() {
    std::string contents;
    // A file read whole is mostly a large one: growing the text a block at a time would copy it again and again.
    struct stat status {};
    // A stream without a position, such as a pipe, gives -1 and is read without reserving.
    const long position = stream_ ? std::ftell(stream()) : -1;
    if (position >= 0 && ::fstat(::fileno(stream()), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size > position) {
        contents.reserve(static_cast<std::size_t>(status.st_size - position));
    }
    char block[BUFSIZ];
    while (const std::size_t size = stream_ ? std::fread(block, 1, sizeof block, stream()) : 0) {
        contents.append(block, size);
    }
    return contents;
}

bool File::close() {
    if (!stream_) return false;
    // The error flag has to be read first, as fclose destroys the stream. Releasing the pointer
    // keeps Closer from closing it twice.
    const bool had_error = std::ferror(stream()) != 0;
    return std::fclose(stream_.release()) == 0 && !had_error;
}

File open_file_by_name(const std::string& path, const char* mode) {
    return directory_exists(path) ? File() : File(std::fopen(path.c_str(), mode));
}

std::optional<std::string> read_text_line(File& file, int size) {
    // The raw line is read at full length and cut to `size` only after cleaning, so dropped bytes
    // use up no room.
    const auto line = read_physical_line(file, max_line_size);
    if (!line) return std::nullopt;
    std::string text;
    append_cleaned(text, line->bytes, size);
    return text;
}

std::optional<std::string> read_csv_record(File& file) {
    std::string record;
    std::ptrdiff_t quotes = 0;
    while (const auto line = read_physical_line(file, max_record_size)) {
        append_cleaned(record, line->bytes, max_record_size);
        if (line->has_line_feed && text_width(record) + 1 < max_record_size) record += '\n';
        // A doubled quote inside a field adds two and leaves the parity alone. One opening quote
        // makes the count odd, so the next line is joined on.
        quotes += std::ranges::count(line->bytes, '"');
        if (quotes % 2 == 0) return record;
    }
    return std::nullopt;
}

TemporaryFile::TemporaryFile() : path_(build_file_path(user_dir, ".tmp-XXXXXX")) {
    // mkstemp writes the unique name over the X's in path_ itself, so path() then names the real
    // file.
    const int descriptor = mkstemp(path_.data());
    created_ = descriptor >= 0;
    if (!created_) return;
    file_ = File(fdopen(descriptor, "w"));
    // Without a stream nothing else owns the descriptor. created_ stays true, so the destructor
    // still deletes the file.
    if (!file_) ::close(descriptor);
}

TemporaryFile::~TemporaryFile() {
    if (created_) delete_file_by_name(path_);
}
