#pragma once

#include <string>
#include <vector>

struct creature_record;

/// What the creature's race or form lets it do, as the report tells it.
void add_racial_power_lines(const creature_record& creature, std::vector<std::string>& lines);

/// What the creature's class lets it do.
void add_class_power_lines(const creature_record& creature, std::vector<std::string>& lines);
