/*
 * Stores single floors in files of their own and reads them back. A file holds a seed byte in
 * clear, a chained part with stamp, floor and sums, and an extension block with the floor's marks;
 * writer and reader must keep this order. stored_floor_of instead turns a file into a plain block
 * without loading the floor. Bad contents are thrown as SaveError, which load_saved_floor and
 * stored_floor_of turn into a failed result.
 */
#include "save/floor_file.h"

#include "core/path.h"
#include "core/random.h"
#include "model/saved_floor.h"
#include "save/floor_file_body.h"
#include "save/floor_packing.h"
#include "save/floor_save.h"
#include "save/save_files.h"
#include "save/save_stream.h"
#include "world/floor/saved_floors.h"

namespace {

// The bytes that the sums take at the end of the chained part; stored_floor_of stops this far
// before its end.
constexpr std::size_t sums_size = 8;
constexpr std::size_t stamp_size = 4;

void check_stamp(SaveStream& stream) {
    if (stream.constant(0, 4) != floor_files_stamp) throw SaveError(stream_error_code, "");
}

/// The marks that the file's extension block gives its floor; nothing for a file without one.
std::optional<FloorMarks> marks_in_file(const std::optional<extension_block::Found>& extension,
                                        const saved_floor_record& record) {
    if (!extension) return std::nullopt;
    std::vector<FloorMarks> list;
    read_plain_bytes(extension->plain, [&list](SaveStream& stream) { floor_marks_list_fields(stream, list); });
    // The list must hold exactly one entry, and its id must be the record's, so that the marks of
    // another floor are refused.
    if (list.size() != 1 || list.front().floor_id != record.floor_id) throw SaveError(stream_error_code, "");
    return list.front();
}

/// The chained part of a floor file: the bytes between the clear seed and the extension block.
std::span<const std::uint8_t> chained_part(std::span<const std::uint8_t> bytes,
                                           const std::optional<extension_block::Found>& extension) {
    const std::size_t extension_size = extension ? extension->stored_size : 0;
    // Checked before the subtraction, which is unsigned and would wrap. A file of 100 bytes with
    // an extension of 30 leaves 69 chained bytes.
    if (bytes.size() < 1 + extension_size) throw SaveError(stream_error_code, "");
    return bytes.subspan(1, bytes.size() - 1 - extension_size);
}

} // namespace

std::string write_floor_file_body(const saved_floor_record& record) {
    const FloorPacking packing = pack_current_floor();
    const auto seed = static_cast<std::uint8_t>(random_below(256));
    SaveStream stream = SaveStream::writer(seed);
    stream.constant(floor_files_stamp, 4);
    write_save_floor(stream, &record, packing);
    stream.write_sums();

    std::vector<FloorMarks> marks = {marks_of_current_floor(record.floor_id, packing)};
    // The reader needs the seed before it can decode anything, so it goes first and outside the
    // stream.
    std::string bytes(1, static_cast<char>(seed));
    bytes += stream.stored();
    extension_block::append(
        bytes, plain_bytes_of([&marks](SaveStream& plain) { floor_marks_list_fields(plain, marks); }), seed);
    return bytes;
}

void read_floor_file(const saved_floor_record& record, std::span<const std::uint8_t> bytes) {
    const auto extension = extension_block::find(bytes);
    // The marks stand last in the file but are read first, because read_save_floor needs them.
    // Without an extension it gets a null pointer.
    const std::optional<FloorMarks> marks = marks_in_file(extension, record);
    SaveStream stream = SaveStream::reader(chained_part(bytes, extension), bytes[0]);
    check_stamp(stream);
    read_save_floor(stream, &record, marks ? &*marks : nullptr);
    // The sums can only be compared after everything before them is read, so a failure here comes
    // when the floor has already been read.
    stream.check_sums();
}

std::optional<StoredFloor> stored_floor_of(const saved_floor_record& record) {
    const auto bytes = read_whole_file(saved_floor_path(record.file_number));
    if (!bytes || bytes->empty()) return std::nullopt;
    try {
        const auto extension = extension_block::find(*bytes);
        std::optional<FloorMarks> marks = marks_in_file(extension, record);
        if (!marks) return std::nullopt;
        const auto chained = chained_part(*bytes, extension);
        // Also keeps the unsigned subtraction in the loop below from wrapping.
        if (chained.size() < stamp_size + sums_size) return std::nullopt;
        SaveStream stream = SaveStream::reader(chained, bytes->front());
        check_stamp(stream);
        // Turned on after the stamp and off before the sums, so the block holds the floor's fields
        // alone.
        stream.keep_plain(true);
        while (stream.position() < chained.size() - sums_size) stream.next_byte();
        std::string block = stream.plain();
        stream.keep_plain(false);
        stream.check_sums();

        saved_floor_record header = record;
        const std::string fresh_header =
            plain_bytes_of([&header](SaveStream& plain) { saved_floor_fields(plain, header); });
        if (block.size() < fresh_header.size()) return std::nullopt;
        // The header in the file gives way to one made from the record passed in. This relies on
        // both having the same length; otherwise the fields behind it would shift.
        block.replace(0, fresh_header.size(), fresh_header);
        return StoredFloor{std::move(block), std::move(*marks)};
    } catch (const SaveError&) {
        return std::nullopt;
    }
}

bool save_floor_file(Flags<FloorFileMode>, saved_floor_record& record) {
    const std::string path = saved_floor_path(record.file_number);
    // The old file goes first, so if writing fails no earlier copy is left.
    delete_file_by_name(path);
    return write_new_file(path, write_floor_file_body(record), Durability::scratch);
}

bool load_saved_floor(saved_floor_record& record, Flags<FloorFileMode> mode) {
    const std::string path = saved_floor_path(record.file_number);
    const auto bytes = read_whole_file(path);
    if (!bytes) return false;
    bool loaded = !bytes->empty();
    if (loaded) {
        try {
            read_floor_file(record, *bytes);
        } catch (const SaveError&) {
            loaded = false;
        }
    }
    // Also reached after a failed read: without keep_file a floor file can be loaded once, whether
    // or not it was sound.
    if (!mode.has(FloorFileMode::keep_file)) delete_file_by_name(path);
    return loaded;
}
