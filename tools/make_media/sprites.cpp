/*
 * Reads named drawings from one section of a text file, finds them by symbol or by word, and makes
 * enlarged and outlined copies. The names and drawings of a bank run in parallel, so the index
 * that a search gives fits both. The copies are made from an untouched source, with pixel_at
 * answering for places beyond its edge.
 */
#include "make_media/sprites.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

/// Beyond the edge a drawing continues as it ends.
char pixel_at(const Drawing& drawing, int x, int y) {
    const int last = static_cast<int>(drawing.size()) - 1;
    return drawing[std::clamp(y, 0, last)][std::clamp(x, 0, last)];
}

/// A name without its word in angle brackets.
std::string_view symbols_of(std::string_view name) {
    // "+<door>" gives "+", and "<tree>" gives nothing, so no symbol can match it. The size test
    // lets a name of one or two characters such as ">" stand for itself.
    return name.size() > 2 && name.ends_with('>') ? name.substr(0, name.find('<')) : name;
}

// The drawings stand side by side: after the line of names, each of the eight text rows holds one
// word per drawing.
void read_row_of_drawings(std::istream& file, const std::string& name_line, SpriteBank& bank) {
    const std::size_t first = bank.names.size();
    std::istringstream names(name_line);
    for (std::string name; names >> name;) bank.names.push_back(name);
    bank.drawings.resize(bank.names.size(), Drawing(sprite_size));
    for (int y = 0; y < sprite_size; ++y) {
        for (std::size_t i = first; i < bank.names.size(); ++i) {
            // Reading by words skips any spacing. At the end of the file the word stays empty and
            // fails the size test.
            file >> bank.drawings[i][y];
            if (bank.drawings[i][y].size() != sprite_size) throw std::runtime_error("misdrawn: " + bank.names[i]);
        }
    }
}

} // namespace

std::optional<int> SpriteBank::find_symbol(char symbol) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first match wins, so the order of the names matters.
        if (symbols_of(names[i]).find(symbol) != std::string_view::npos) return static_cast<int>(i);
    }
    return std::nullopt;
}

int SpriteBank::find_word(std::string_view word) const {
    const std::string name = '<' + std::string(word) + '>';
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].ends_with(name)) return static_cast<int>(i);
    }
    throw std::runtime_error("no drawing is named " + name);
}

SpriteBank read_sprite_bank(const std::filesystem::path& path, std::string_view section) {
    const std::string heading = '[' + std::string(section) + ']';
    std::ifstream file(path);
    std::string line;
    // If the file or heading is missing, the loop below ends at once too and the bank stays empty.
    while (std::getline(file, line) && line != heading) {
    }

    SpriteBank bank;
    while (std::getline(file, line) && !(line.starts_with('[') && line.ends_with(']'))) {
        // The word-wise reading leaves the end of its last line behind, which turns up here as an
        // empty line.
        if (!line.empty()) read_row_of_drawings(file, line, bank);
    }
    return bank;
}

Drawing enlarged(const Drawing& drawing) {
    const int size = 2 * static_cast<int>(drawing.size());
    Drawing large(size, std::string(size, no_pixel));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A quarter of a pixel takes the colour of the two neighbours that meet at its corner.
            const int dx = x % 2 == 0 ? -1 : 1;
            const int dy = y % 2 == 0 ? -1 : 1;
            const auto near = [&](int step_x, int step_y) { return pixel_at(drawing, x / 2 + step_x, y / 2 + step_y); };
            const char beside = near(dx, 0);
            // The tests against the two far sides protect small details. Without them a lone pixel
            // would vanish, as all four of its quarters would take the surrounding colour.
            const bool corner = beside == near(0, dy) && beside != near(-dx, 0) && beside != near(0, -dy);
            large[y][x] = corner ? beside : near(0, 0);
        }
    }
    return large;
}

Drawing outlined(const Drawing& drawing) {
    Drawing result = drawing;
    const int size = static_cast<int>(drawing.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto drawn = [&](int dx, int dy) { return pixel_at(drawing, x + dx, y + dy) != no_pixel; };
            if (drawn(0, 0)) continue;
            // Looks at the source, not the result, so the rim stays one pixel wide. Diagonal
            // neighbours do not count.
            if (drawn(-1, 0) || drawn(1, 0) || drawn(0, -1) || drawn(0, 1)) result[y][x] = outline_pixel;
        }
    }
    return result;
}
