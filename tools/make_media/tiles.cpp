/*
 * Paints the sprite drawings into tile sheets of two sizes, writes the graf.prf lines that point
 * into them, and computes a rippled wallpaper. Sheet::paint_bank and tile_assignments share one
 * layout and must change together: the row comes from bank and colour, the column from the place
 * of the drawing in its bank. Both sizes use that layout, so one graf.prf serves them both.
 */
#include <cmath>
#include <numbers>

#include "core/colour.h"
#include "core/format.h"
#include "make_media/bitmap.h"
#include "make_media/media.h"
#include "make_media/output.h"
#include "make_media/sprites.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "model/terrain.h"
#include "term/cell.h"

namespace {

// A sheet has one row for each colour of each bank, and a column for each drawing. Terrain takes three columns:
// as it is, in the dark and by lamplight.
enum class Bank { terrain, objects, monsters };
// Must match the number of values in Bank, since it sets the height of a sheet.
constexpr int bank_count = 3;
// Room for 42 terrain drawings, which take 126 columns, or 128 drawings in another bank. At 8
// pixels a tile the sheet is 1024 wide, a multiple of four as Bitmap demands.
constexpr int sheet_columns = 128;
// In the order of the three terrain columns. Plain terrain stays below full brightness, so that
// lamplight can stand out from it.
constexpr int light_percents[] = {85, 50, 100};
constexpr int light_variants = std::size(light_percents);

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb wood{150, 100, 50};

struct Sprites {
    SpriteBank terrain;
    SpriteBank objects;
    SpriteBank monsters;
};

struct Tile {
    Bank bank;
    int column;
    Colour colour;

    // Each bank is a block of colour_count rows: a monster whose colour has index 3 lies in row 2
    // * colour_count + 3.
    int row() const { return index_of(bank) * colour_count + index_of(colour_of(index_of(colour))); }
};

// 0 percent gives `from` and 100 gives `to`. A part of 200 blended 40 percent towards 255 becomes
// 200 + 55 * 40 / 100 = 222.
Rgb blend(Rgb from, Rgb to, int percent) {
    const auto part = [percent](int a, int b) { return a + (b - a) * percent / 100; };
    return {part(from.red, to.red), part(from.green, to.green), part(from.blue, to.blue)};
}

Rgb colour_of_pixel(char pixel, Colour colour) {
    const ColourEntry& entry = colour_table[index_of(colour)];
    const Rgb own{entry.red, entry.green, entry.blue};
    switch (pixel) {
    case '#': return own;
    case '+': return blend(own, white, 40);
    case '-': return blend(own, black, 45);
    case 'o': return white;
    case 'w': return wood;
    // The outline letter ends up here, as does any letter without a case of its own.
    default: return black;
    }
}

/// A tile set being painted. The mask is white where the terrain shows through.
struct Sheet {
    explicit Sheet(int tile_size)
        : size(tile_size), image(sheet_columns * size, bank_count * colour_count * size),
          mask(sheet_columns * size, bank_count * colour_count * size, white) {}

    void paint(const Drawing& drawing, Tile tile, int light_percent) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // An empty pixel keeps the black of the image and the white of the mask.
                if (drawing[y][x] == no_pixel) continue;
                const Rgb colour = blend(black, colour_of_pixel(drawing[y][x], tile.colour), light_percent);
                image.set(tile.column * size + x, tile.row() * size + y, colour);
                mask.set(tile.column * size + x, tile.row() * size + y, black);
            }
        }
    }

    void paint_bank(Bank bank, const SpriteBank& sprites) {
        const bool terrain = bank == Bank::terrain;
        int column = 0;
        for (Drawing drawing : sprites.drawings) {
            // The small set uses the drawings as they are. In the large set, objects and monsters
            // get their rim after the enlargement, which makes it one pixel of the large tile;
            // terrain gets none.
            if (size != sprite_size) drawing = terrain ? enlarged(drawing) : outlined(enlarged(drawing));
            // The column moves on with each variant, so terrain drawing 5 fills columns 15 to 17.
            for (int variant = 0; variant < (terrain ? light_variants : 1); ++variant, ++column) {
                for (int colour = 0; colour < colour_count; ++colour) {
                    paint(drawing, {bank, column, colour_of(colour)}, terrain ? light_percents[variant] : 100);
                }
            }
        }
    }

    // Must stay ahead of the two bitmaps: members are initialised in this order, and both bitmaps
    // are built from it.
    int size;
    Bitmap image;
    Bitmap mask;
};

Sheet painted_sheet(int tile_size, const Sprites& sprites) {
    Sheet sheet(tile_size);
    sheet.paint_bank(Bank::terrain, sprites.terrain);
    sheet.paint_bank(Bank::objects, sprites.objects);
    sheet.paint_bank(Bank::monsters, sprites.monsters);
    return sheet;
}

// The flags are tested before the symbol, so a feature with one of them gets its own drawing even
// if its symbol has one too. The first flag that fits wins.
int terrain_drawing(const SpriteBank& bank, const Feature& feature) {
    const char symbol = feature.symbol[lighting::normal];
    if (symbol == ' ') return bank.find_word("none");
    if (feature.has(Terrain::tree)) return bank.find_word("tree");
    if (feature.has(Terrain::mountain)) return bank.find_word("peak");
    if (feature.has(Terrain::pattern)) return bank.find_word("path");
    // A building's entrance is drawn by its symbol, the door it is; only the wilderness map's towns
    // are houses.
    if (feature.has(Terrain::town)) return bank.find_word("house");
    if (feature.has(Terrain::glass) && feature.has(Terrain::wall)) return bank.find_word("glass");
    // The fallback is looked up even when the symbol is found, so each bank searched this way must
    // have a drawing named "other".
    return bank.find_symbol(symbol).value_or(bank.find_word("other"));
}

Tile kind_tile(const SpriteBank& bank, const ObjectKind& kind) {
    // A row without a name or type still gets a line, unlike a nameless species, which is left
    // out.
    if (kind.name.empty() || kind.tval == Tval::none) return {Bank::objects, bank.find_word("other"), Colour::white};
    if (is_book_tval(kind.tval)) return {Bank::objects, bank.find_word("book"), kind.colour};
    return {Bank::objects, bank.find_symbol(kind.symbol).value_or(bank.find_word("other")), kind.colour};
}

/// A species that has an object's symbol passes for that object.
Tile species_tile(const Sprites& sprites, const Species& species) {
    // Monsters come first, so a symbol found in both banks gives the monster.
    if (const auto own = sprites.monsters.find_symbol(species.symbol)) return {Bank::monsters, *own, species.colour};
    if (const auto guise = sprites.objects.find_symbol(species.symbol)) return {Bank::objects, *guise, species.colour};
    return {Bank::monsters, sprites.monsters.find_word("other"), species.colour};
}

std::string pref_line(char letter, int number, Tile tile, std::string_view suffix = {}) {
    // The row goes before the column, and both carry the picture bit.
    return format_text("%c:%d:0x%02X:0x%02X%s\n", letter, number, TermCell::picture_bit | tile.row(),
                       TermCell::picture_bit | tile.column, suffix);
}

std::string tile_assignments(const Sprites& sprites) {
    std::string text = "# The tiles of both sets. Made by the build; put changes into lib/user/graf.prf.\n";
    for (int number = 0; number < f_info.count(); ++number) {
        const Feature& feature = f_info[number];
        // Points at the first of the three columns; the dark and the lamplit tile follow it.
        const int column = light_variants * terrain_drawing(sprites.terrain, feature);
        text += pref_line('F', number, {Bank::terrain, column, feature.colour[lighting::normal]}, ":LIT");
    }
    for (int number = 0; number < k_info.count(); ++number) {
        text += pref_line('K', number, kind_tile(sprites.objects, k_info[number]));
    }
    for (int number = 0; number < species_info.count(); ++number) {
        const Species& species = species_info[number];
        if (!species.name.empty()) text += pref_line('R', number, species_tile(sprites, species));
    }

    constexpr int first_projection_symbol = 48;
    int number = first_projection_symbol;
    for (const char* shape : {"blast", "bolt|", "bolt-", "bolt/", "bolt\\"}) {
        for (int colour = 0; colour < colour_count; ++colour) {
            // The number runs on through both loops: "bolt|" in colour 2 gets 48 + colour_count +
            // 2. Moving a shape or adding one in the middle renumbers those behind it.
            text += pref_line('S', number++, {Bank::objects, sprites.objects.find_word(shape), colour_of(colour)});
        }
    }
    return text;
}

} // namespace

void make_tiles(const std::filesystem::path& sprite_file, const std::filesystem::path& library) {
    const Sprites sprites{read_sprite_bank(sprite_file, "terrain"), read_sprite_bank(sprite_file, "objects"),
                          read_sprite_bank(sprite_file, "monsters")};
    const std::filesystem::path folder = library / "xtra" / "graf";
    painted_sheet(sprite_size, sprites).image.save(folder / "8X8.BMP");
    const Sheet large = painted_sheet(2 * sprite_size, sprites);
    large.image.save(folder / "16X16.BMP");
    // The mask has the measures of the large sheet and fits that one alone.
    large.mask.save(folder / "mask.bmp");
    write_whole_file(library / "pref" / "graf.prf", tile_assignments(sprites));
}

void make_wallpaper(const std::filesystem::path& path) {
    // Ripples on dark water. Whole waves fit the square, so that it tiles without a seam.
    constexpr int size = 128;
    // The angle per pixel that makes one full wave across the square. In the sum below x and y are
    // multiplied by whole numbers of it, so pixel 128 would equal pixel 0.
    constexpr double turn = 2 * std::numbers::pi / size;
    Bitmap water(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double wave = std::sin(5 * turn * y + 1.5 * std::sin(2 * turn * x) + std::sin(turn * (x + y)));
            // From 0 to 12, so the water needs at most 13 shades besides the black that Bitmap
            // starts with.
            const int glint = static_cast<int>(6 * (wave + 1));
            water.set(x, y, {2, 8 + glint, 14 + glint});
        }
    }
    water.save(path);
}
