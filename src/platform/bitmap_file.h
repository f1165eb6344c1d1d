#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

// The reader of .BMP files: the core and the information header, 1, 4, 8 and 24 bits per pixel, no compression.

struct LoadedBitmap {
    host::Pixels pixels;
    /// The colour table as the file gives it; empty for a 24-bit image.
    std::vector<host::Rgb> palette;
};

/// Decodes the bytes of a file. Nothing when the header is not that of a bitmap, when it claims more than
/// 256 colours, or when the pixel data are shorter than the image needs.
std::optional<LoadedBitmap> decode_bitmap(std::string_view bytes);

/// Reads and decodes a file; nothing when it cannot be read.
std::optional<LoadedBitmap> read_bitmap_file(const std::string& path);
/// The same, and a file that cannot be opened is shown in a message box.
std::optional<LoadedBitmap> load_bitmap_file(const std::string& path);
