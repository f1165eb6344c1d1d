#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int sprite_size = 8;
inline constexpr char no_pixel = '.';
inline constexpr char outline_pixel = 'k';

/// Square rows of the pixel letters that sprites.txt explains.
using Drawing = std::vector<std::string>;

/// One section of sprites.txt.
struct SpriteBank {
    std::vector<std::string> names;
    std::vector<Drawing> drawings;

    std::optional<int> find_symbol(char symbol) const;
    /// The drawing named `<word>`, which must exist.
    int find_word(std::string_view word) const;
};

SpriteBank read_sprite_bank(const std::filesystem::path& path, std::string_view section);

/// Twice the size, with stair steps rounded off.
Drawing enlarged(const Drawing& drawing);

/// With a dark rim, which sets a figure off from the terrain under it.
Drawing outlined(const Drawing& drawing);
