#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/flags.h"
#include "data/parse_error.h"
#include "model/pos.h"

/// The kinds of line that take effect when a map file is read.
enum class MapFileMode : std::uint32_t {
    quest_texts = 1,     ///< Quest names, levels and descriptions.
    quest_data = 2,      ///< Quest names and headers.
    player_position = 4, ///< The floor's size and the player's place on it.
    terrain_only = 8,    ///< Map rows place neither monsters nor objects.
    no_map = 16,         ///< Letter definitions and map rows are passed over.
};
FLAG_ENUM(MapFileMode);

inline Flags<MapFileMode> map_file_mode;

/// The rectangle that map rows are laid into. The maxima lie outside it.
struct MapRect {
    int ymin = 0;
    int xmin = 0;
    int ymax = 0;
    int xmax = 0;
};

/// The description that was last collected with `MapFileMode::quest_texts`: at most ten lines.
inline std::vector<std::string> quest_text_lines;

/// Interprets a file of the edit directory. `map_file_mode` is `mode` meanwhile, and is put back afterwards.
ParseError process_map_file(std::string_view name, Flags<MapFileMode> mode = {}, MapRect rect = {});

/// Interprets the section of the quest file that belongs to `quest`, which is the current quest meanwhile.
/// With `MapFileMode::quest_texts` the quest's description replaces `quest_text_lines`.
ParseError process_quest_file(int quest, Flags<MapFileMode> mode, MapRect rect = {});

/// Carries out one line. `cursor` is the place after the last map row.
ParseError process_map_line(std::string_view line, MapRect rect, Pos& cursor);
