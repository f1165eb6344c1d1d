#pragma once

class IniFile;

// The window layout, fonts, graphics, sound and wallpaper, kept between runs in the INI file.

/// Reads `ini_file_path` into the window records and the wanted settings; a missing file leaves the defaults.
void load_global_settings();
void load_global_settings(const IniFile& ini);
void load_terminal_settings(const IniFile& ini, int index);

void save_global_settings();
void save_global_settings(IniFile& ini);
/// Nothing for a window that was never made.
void save_terminal_settings(IniFile& ini, int index);
