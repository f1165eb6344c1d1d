#pragma once

#include <string>

struct creature_record;

void save_screen_photo_command(creature_record& creature);
void load_screen_photo_command();

/// `path` is a path of the host. Without `announce` nothing is shown.
void html_screen_dump(const std::string& path, bool announce);
