#pragma once

#include <filesystem>

/// Both tile sets, the mask, and the graf.prf that gives each row of the loaded tables its tile.
void make_tiles(const std::filesystem::path& sprite_file, const std::filesystem::path& library);

void make_wallpaper(const std::filesystem::path& path);

/// The wave files and their sound.cfg.
void make_sounds(const std::filesystem::path& folder);
