/*
 * Turns numbers into little-endian bytes and writes finished files in one go.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

inline void append_little_endian(std::string& bytes, std::size_t value, int width) {
    /* 0x1234 with a width of 2 gives 34 12; higher bytes are dropped. */
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
}

inline void write_whole_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    /* The flush makes a late write error show here, before the stream is gone. */
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
