/*
 * Stores a compiled table in a binary file and reads it back. The body has fixed-size records
 * first, then the name, text and tag buffers into which the records hold offsets. Reading and
 * writing run the same transfer function of CachedRows over a RecordCodec for each row, so both
 * directions share one field list. The reader checks the header, then the sum of the body, and
 * only then touches the table.
 */
#include "data/edit/raw_cache.h"

#include <cstddef>
#include <cstring>
#include <filesystem>

#include "core/file_descriptor.h"
#include "core/path.h"
#include "core/version.h"
#include "data/edit/cache_sum.h"

namespace {

/// The first bytes of a cache file. The records follow, then the names, the texts and the tags.
struct info_header {
    std::array<std::uint8_t, 3> version = {version_major, version_minor, version_patch};
    // Not compared when the cache is read; it is handed back to the caller as the result.
    std::uint8_t hash = 0;
    // Both this and the record size must fit in 16 bits.
    std::uint16_t count = 0;
    std::uint16_t record_size = 0;
    std::uint16_t header_size = sizeof(info_header);
    // Brings info_size to offset 12, a multiple of four, without hidden padding.
    std::uint16_t padding = 0;
    std::uint32_t info_size = 0;
    std::uint32_t name_size = 0;
    std::uint32_t text_size = 0;
    std::uint32_t tag_size = 0;
    /// The sum of everything after the header. A cache damaged after it was written is refused even where its
    /// header and every offset in it still hold, and compiled afresh, rather than giving the game a table that may
    /// not let it start.
    std::uint32_t body_sum = 0;
    // Fills the header from offset 32 up to its 52 bytes.
    std::array<std::uint32_t, 5> unused{};
};
static_assert(sizeof(info_header) == cache_header_size);

// Sets only what the table itself determines; the buffer sizes, hash and sum stay zero until the
// writer knows them.
info_header header_for(const CachedRows& rows) {
    info_header header;
    header.count = rows.count;
    header.record_size = rows.record_size;
    header.info_size = rows.count * rows.record_size;
    return header;
}

// Version, counts and record layout must match exactly. Buffer sizes vary with the content, so
// they are only held to their capacities, which also limits how much the reader will map.
bool is_acceptable(const info_header& stored, const info_header& expected) {
    return stored.version == expected.version && stored.count == expected.count &&
           stored.record_size == expected.record_size && stored.header_size == expected.header_size &&
           stored.info_size == expected.info_size && stored.name_size <= name_buffer_capacity &&
           stored.text_size <= text_buffer_capacity && stored.tag_size <= tag_buffer_capacity;
}

/// The size of everything after the header, as the header gives it.
std::size_t body_size_of(const info_header& header) {
    // Widening the first term makes the whole sum use size_t rather than 32 bits.
    return std::size_t{header.info_size} + header.name_size + header.text_size + header.tag_size;
}

// With records of 40 bytes, row 3 is bytes 120 to 159 of the body.
std::span<char> record_of(std::span<char> body, const CachedRows& rows, std::size_t row) {
    return std::span(body).subspan(row * rows.record_size, rows.record_size);
}

} // namespace

bool raw_cache_is_stale(const std::string& cache_path, const std::string& edit_path) {
    std::error_code error;
    const auto edited = std::filesystem::last_write_time(edit_path, error);
    if (error) return false;
    const auto cached = std::filesystem::last_write_time(cache_path, error);
    // A cache whose time cannot be read counts as stale. Equal times count as current.
    return error || edited > cached;
}

std::optional<std::uint8_t> read_raw_cache(const std::string& path, const CachedRows& rows) {
    const FileDescriptor file = open_file_descriptor(path, FileAccess::read);
    info_header header;
    if (!file || !read_block(file, &header, sizeof header) || !is_acceptable(header, header_for(rows))) {
        return std::nullopt;
    }
    // The species cache is megabytes: mapped, it is neither filled with zeros nor copied before it is summed.
    const std::size_t body_size = body_size_of(header);
    // The body and texts below are views into this mapping, so it must live until the last row is
    // read.
    const std::optional<MappedBytes> mapped = map_file_start(file, sizeof header + body_size);
    if (!mapped) return std::nullopt;
    const std::span<char> body = mapped->bytes().subspan(sizeof header);
    if (cache_body_sum({body.data(), body.size()}) != header.body_sum) return std::nullopt;

    // With info_size 400, name_size 30 and text_size 50, names start at 400 of the body, texts at
    // 430 and tags at 480.
    const std::string_view buffers = std::string_view(body.data(), body.size()).substr(header.info_size);
    const StoredTexts texts = {buffers.substr(0, header.name_size), buffers.substr(header.name_size, header.text_size),
                               buffers.substr(header.name_size + header.text_size)};
    // Failures above leave the table as it was. A failure in the loop leaves it partly filled, so
    // the caller must reset it before further use.
    rows.reset();
    for (int row = 0; row < rows.count; ++row) {
        RecordCodec codec(record_of(body, rows, row), texts);
        rows.transfer(codec, row);
        if (!codec.sound()) return std::nullopt;
    }
    return header.hash;
}

void write_raw_cache(const std::string& path, const CachedRows& rows, const TableTexts& texts, std::uint8_t hash) {
    info_header header = header_for(rows);
    header.hash = hash;
    // The codec needs zeroed records, since it skips unused bytes without writing them.
    std::string body(header.info_size, '\0');
    for (int row = 0; row < rows.count; ++row) {
        RecordCodec codec(record_of(body, rows, row), texts);
        rows.transfer(codec, row);
    }
    // Appending may move the body's storage, so it waits until no record span is in use. The order
    // of the three calls is the order the reader splits by.
    const auto append_buffer = [&body](const std::string& buffer) {
        body += buffer;
        return buffer.size();
    };
    header.name_size = append_buffer(texts.names.stored_bytes());
    header.text_size = append_buffer(texts.texts.stored_bytes());
    header.tag_size = append_buffer(texts.tags.stored_bytes());
    header.body_sum = cache_body_sum(body);

    // The exclusive creation fails if the file still exists.
    delete_file_by_name(path);
    const FileDescriptor file = create_file_exclusive(path);
    if (file && write_block(file, &header, sizeof header)) std::ignore = write_block(file, body.data(), body.size());
}

std::optional<std::size_t> cache_body_size(std::string_view cache) {
    info_header header;
    // Also keeps the subtraction below from wrapping round. Bytes beyond the body are accepted.
    if (cache.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, cache.data(), sizeof header);
    const std::size_t body_size = body_size_of(header);
    if (cache.size() - sizeof header < body_size) return std::nullopt;
    return body_size;
}

// The cache must already hold a whole header, as nothing is checked here.
void put_cache_sum(std::string& cache, std::uint32_t sum) {
    std::memcpy(cache.data() + offsetof(info_header, body_sum), &sum, sizeof sum);
}

bool put_cache_sum_right(std::string& cache) {
    const std::optional<std::size_t> body_size = cache_body_size(cache);
    if (!body_size) return false;
    put_cache_sum(cache, cache_body_sum(std::string_view(cache).substr(sizeof(info_header), *body_size)));
    return true;
}

std::string rows_as_stored(const CachedRows& rows) {
    TableTexts texts;
    std::string body(static_cast<std::size_t>(rows.count) * rows.record_size, '\0');
    for (int row = 0; row < rows.count; ++row) {
        RecordCodec codec(record_of(body, rows, row), CollectedTexts{texts});
        rows.transfer(codec, row);
    }
    for (const std::string& buffer :
         {texts.names.stored_bytes(), texts.texts.stored_bytes(), texts.tags.stored_bytes()}) {
        // The length prefix keeps the borders visible: names "ab" and texts "c" give 2:ab1:c,
        // while "a" and "bc" give 1:a2:bc.
        body += std::to_string(buffer.size()) + ':' + buffer;
    }
    return body;
}
