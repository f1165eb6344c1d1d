#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Each sound number plays one of up to eight wave files that sound.cfg names, chosen at random.

inline constexpr int sound_count = 66;
inline constexpr int files_per_sound = 8;

extern const std::array<std::string_view, sound_count> sound_name_table;
/// Empty where no file is given or the file is missing.
inline std::array<std::array<std::string, files_per_sound>, sound_count> sound_files;
inline bool sound_config_read = false;

/// At most eight words separated by white space.
std::vector<std::string_view> split_whitespace_words(std::string_view text);

/// Fills `sound_files` from sound.cfg in `sound_dir`.
void load_sound_config();
/// 1 when nothing is played, else 0 when the sound started and -1 when it could not.
int play_sound_file(int number);
