#pragma once

#include <string_view>

struct creature_record;

// What the screens of the birth have in common.

/// The race, class and patron chosen so far, on rows 1 to 3.
void draw_birth_identity_lines(const creature_record& creature);

/// Shows a help file over the screen.
void show_birth_help(std::string_view entry);
void show_birth_options();

/// Deals with the keys that every rolling screen knows: options, help and quitting. Any other key is refused.
void handle_common_birth_key(int code);

// The descriptions beside the menus. Each takes the value of the highlighted entry.
void clear_birth_description();
void describe_highlighted_race(int race);
void describe_highlighted_class(int which);
void describe_highlighted_personality(int personality);
void describe_highlighted_realm(int realm);
void describe_highlighted_start_place(int place);
