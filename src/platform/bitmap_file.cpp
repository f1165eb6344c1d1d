/*
 * Turns the bytes of a bitmap file into 24-bit pixel values, top row first, and keeps the colour
 * table beside them. The loading functions fetch the bytes and pass them to decode_bitmap, which
 * parses the header, checks that the pixel data lie within the file, and then converts pixel by
 * pixel. Header fields go through the bounds-checked read of ByteReader, while palette and pixels
 * use its unchecked access and rely on tests made beforehand. A file that fails a header or size
 * check gives nullopt.
 */
#include "platform/bitmap_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "core/format.h"
#include "core/path.h"
#include "platform/front_end.h"
#include "platform/front_window.h"

namespace {

constexpr std::size_t file_header_size = 14;
constexpr std::size_t core_header_size = 12;
constexpr std::size_t info_header_size = 40;
constexpr std::uint32_t max_colours = 256;
constexpr int true_colour_bits = 24;
constexpr std::uint32_t colours_of_sixteen = 16;

/// Little-endian fields at fixed offsets; reading past the end gives nothing.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // Runs from the last byte down so that the first ends up lowest: the bytes 0x36, 0x04 give
    // 0x04 and then 0x0436. A size above 4 would push the high bytes out of the result.
    std::optional<std::uint32_t> read(std::size_t offset, int size) const {
        if (offset + size > bytes_.size()) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes_[offset + i]);
        return value;
    }
    std::size_t size() const { return bytes_.size(); }
    // Makes no bounds check, so the caller must already know that the offset is below size().
    std::uint8_t at(std::size_t offset) const { return static_cast<std::uint8_t>(bytes_[offset]); }

private:
    std::string_view bytes_;
};

struct BitmapHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t image_size = 0;
    std::uint32_t colours = 0;
    /// Where the colour table starts, and how wide its entries are.
    std::size_t table_offset = 0;
    // Entries of the information header's table have a fourth byte, which read_palette skips; the
    // core header's have three.
    int entry_size = 4;
};

// The 16-bit fields are widened without a sign, so a height from here is never negative and its
// rows run from the bottom up. Compression, image size and colours stay 0, which read_header and
// decode_bitmap take as none, computed and the full table.
std::optional<BitmapHeader> read_core_header(const ByteReader& file) {
    const auto width = file.read(18, 2), height = file.read(20, 2), bits = file.read(24, 2);
    if (!width || !height || !bits) return std::nullopt;
    return BitmapHeader{.width = static_cast<std::int32_t>(*width),
                        .height = static_cast<std::int32_t>(*height),
                        .bits = static_cast<int>(*bits),
                        .table_offset = file_header_size + core_header_size,
                        .entry_size = 3};
}

// The casts bring back the sign of the 32-bit fields: a stored height of 0xFFFFFFF0 becomes -16,
// an image of 16 rows stored from the top.
std::optional<BitmapHeader> read_info_header(const ByteReader& file) {
    const auto header_size = file.read(file_header_size, 4);
    const auto width = file.read(18, 4), height = file.read(22, 4), bits = file.read(28, 2);
    const auto compression = file.read(30, 4), image_size = file.read(34, 4), colours = file.read(46, 4);
    if (!header_size || !width || !height || !bits || !compression || !image_size || !colours) return std::nullopt;
    return BitmapHeader{.width = static_cast<std::int32_t>(*width),
                        .height = static_cast<std::int32_t>(*height),
                        .bits = static_cast<int>(*bits),
                        .compression = *compression,
                        .image_size = *image_size,
                        .colours = *colours,
                        // The later, longer headers begin as this one and keep the table after their own end.
                        .table_offset = file_header_size + std::max<std::size_t>(*header_size, info_header_size)};
}

std::optional<BitmapHeader> read_header(const ByteReader& file) {
    if (file.size() < file_header_size || file.at(0) != 'B' || file.at(1) != 'M') return std::nullopt;
    const auto header_size = file.read(file_header_size, 4);
    if (!header_size) return std::nullopt;
    // Any size but 12 is read as an information header.
    auto header = *header_size == core_header_size ? read_core_header(file) : read_info_header(file);
    if (!header) return std::nullopt;

    const bool known_depth = header->bits == 1 || header->bits == 4 || header->bits == 8 || header->bits == 24;
    // A height of the lowest value has no positive counterpart.
    const bool sized = header->width > 0 && header->height != 0 && header->height != INT32_MIN;
    if (!known_depth || header->compression != 0 || !sized) return std::nullopt;
    // A count of 0 means the full table of that depth, so 4 bits give 16 colours. A 24-bit image
    // keeps its 0, since its pixels hold their colours themselves.
    if (header->colours == 0 && header->bits != true_colour_bits) header->colours = 1U << header->bits;
    if (header->colours > max_colours) return std::nullopt;
    return header;
}

/// The bytes of one stored row, which is padded to whole words of 32 bits.
std::size_t row_stride(const BitmapHeader& header) {
    constexpr std::size_t word_bits = 32;
    constexpr std::size_t word_bytes = 4;
    // Rounds up to whole words: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 is 8 words, so
    // the row takes 32 bytes although its pixels fill only 30.
    return (static_cast<std::size_t>(header.bits) * header.width + word_bits - 1) / word_bits * word_bytes;
}

std::vector<host::Rgb> read_palette(const ByteReader& file, const BitmapHeader& header) {
    std::vector<host::Rgb> palette;
    if (header.bits == true_colour_bits) return palette;
    for (std::uint32_t i = 0; i < header.colours; ++i) {
        const std::size_t entry = header.table_offset + i * header.entry_size;
        // A table cut off by the end of the file just ends the palette early; pixel_at then gives
        // black for the indexes that have no entry.
        if (entry + 3 > file.size()) break;
        // The file stores blue, green, red, hence the reversed offsets.
        palette.push_back({file.at(entry + 2), file.at(entry + 1), file.at(entry)});
    }
    return palette;
}

// Reads without bounds checks, so the whole row must lie within the file, as decode_bitmap makes
// sure before its loop.
std::uint32_t pixel_at(const ByteReader& file, std::size_t row_start, const BitmapHeader& header, int x,
                       const std::vector<host::Rgb>& palette) {
    if (header.bits == true_colour_bits) {
        const std::size_t at = row_start + static_cast<std::size_t>(x) * 3;
        return std::uint32_t{file.at(at + 2)} << 16 | std::uint32_t{file.at(at + 1)} << 8 | file.at(at);
    }
    const std::size_t bit = static_cast<std::size_t>(x) * header.bits;
    // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 2 starts at bit 8, so
    // it is byte 1 shifted by 4, and x = 3 is the same byte shifted by 0.
    const int shift = 8 - header.bits - static_cast<int>(bit % 8);
    const std::uint32_t index = (file.at(row_start + bit / 8) >> shift) & ((1U << header.bits) - 1);
    if (index >= palette.size()) return 0;
    const host::Rgb colour = palette[index];
    return std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue;
}

} // namespace

std::optional<LoadedBitmap> decode_bitmap(std::string_view bytes) {
    const ByteReader file(bytes);
    const auto header = read_header(file);
    if (!header) return std::nullopt;

    // The negation cannot overflow, because read_header has refused INT32_MIN.
    const int rows = header->height < 0 ? -header->height : header->height;
    const std::size_t stride = row_stride(*header);
    std::size_t image_size = header->image_size != 0 ? header->image_size : stride * rows;
    if (header->image_size != 0 && header->colours == colours_of_sixteen && bytes.size() < image_size) {
        image_size /= 2;
    }
    const auto bits_offset = file.read(10, 4);
    // An offset of 0 places the pixels right after the colour table: with a 40-byte header and 16
    // colours, at 14 + 40 + 16 * 4 = 118.
    const std::size_t start =
        bits_offset && *bits_offset != 0 ? *bits_offset : header->table_offset + header->colours * header->entry_size;
    if (image_size < stride * rows || start + stride * rows > bytes.size()) return std::nullopt;

    LoadedBitmap bitmap{.pixels = {header->width, rows, {}}, .palette = read_palette(file, *header)};
    bitmap.pixels.rgb.resize(static_cast<std::size_t>(header->width) * rows);
    for (int y = 0; y < rows; ++y) {
        // Rows are stored from the bottom unless the height is negative.
        const int stored_row = header->height < 0 ? y : rows - 1 - y;
        const std::size_t row_start = start + stride * stored_row;
        for (int x = 0; x < header->width; ++x) {
            bitmap.pixels.rgb[static_cast<std::size_t>(y) * header->width + x] =
                pixel_at(file, row_start, *header, x, bitmap.palette);
        }
    }
    return bitmap;
}

std::optional<LoadedBitmap> read_bitmap_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return decode_bitmap(bytes);
}

// Only a path that is not a plain file brings up the box; a file that opens but does not decode
// gives nullopt silently.
std::optional<LoadedBitmap> load_bitmap_file(const std::string& path) {
    if (!is_plain_file(path)) {
        // The box belongs to no window, as it does before the windows exist.
        if (front_host != nullptr)
            front_host->message_box("Error", format_text("Can't open file '%s'", path_as_text(path)), false);
        return std::nullopt;
    }
    return read_bitmap_file(path);
}
