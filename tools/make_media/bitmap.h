#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(Rgb, Rgb) = default;
};

/// An image of at most 256 colours, black to begin with.
class Bitmap {
public:
    /// The width must be a multiple of four, so that rows need no padding.
    Bitmap(int width, int height, Rgb background = {});

    void set(int x, int y, Rgb colour);
    void save(const std::filesystem::path& path) const;

private:
    int width_;
    int height_;
    std::vector<Rgb> palette_;
    std::vector<std::uint8_t> pixels_;
};
