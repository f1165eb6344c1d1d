/*
 * Builds an image of palette indices in memory and writes it as an uncompressed BMP with eight
 * bits per pixel. The constructor puts the background at palette entry 0, which the zeroed pixels
 * already name. After that, set adds colours as they turn up, and save writes headers, palette and
 * pixels in that order.
 */
#include "make_media/bitmap.h"

#include <algorithm>

#include "make_media/output.h"

Bitmap::Bitmap(int width, int height, Rgb background)
    : width_(width), height_(height), palette_{background}, pixels_(static_cast<std::size_t>(width) * height) {}

void Bitmap::set(int x, int y, Rgb colour) {
    auto entry = std::ranges::find(palette_, colour);
    if (entry == palette_.end()) {
        // An index has to fit in one byte, so entry 255 is the last.
        if (palette_.size() == 256) throw std::runtime_error("a bitmap has too many colours");
        entry = palette_.insert(entry, colour);
    }
    // The file holds the bottom row first.
    pixels_[(height_ - 1 - y) * width_ + x] = static_cast<std::uint8_t>(entry - palette_.begin());
}

void Bitmap::save(const std::filesystem::path& path) const {
    constexpr int file_header_size = 14;
    constexpr int info_header_size = 40;
    // 54 bytes of headers plus the palette: two colours give 62.
    const std::size_t pixel_offset = file_header_size + info_header_size + 4 * palette_.size();

    std::string bytes = "BM";
    const auto put = [&bytes](std::size_t value, int width) { append_little_endian(bytes, value, width); };
    put(pixel_offset + pixels_.size(), 4);
    put(0, 4);
    put(pixel_offset, 4);
    put(info_header_size, 4);
    put(width_, 4);
    put(height_, 4);
    put(1, 2); // planes
    put(8, 2); // bits per pixel
    put(0, 4); // no compression
    put(pixels_.size(), 4);
    put(0, 8); // resolution
    put(palette_.size(), 4);
    put(0, 4); // all colours are important
    // Low byte first, this lays down blue, green, red and a zero.
    for (const Rgb colour : palette_) put(colour.red << 16 | colour.green << 8 | colour.blue, 4);
    bytes.append(pixels_.begin(), pixels_.end());
    write_whole_file(path, bytes);
}
