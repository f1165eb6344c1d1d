#pragma once

#include "creature/display/gauge.h"
#include "creature/sheet/labels.h"

// The parts of the character sheet. All of them draw on the current terminal.

void draw_sheet_identity(const creature_record& creature);
void draw_sheet_stats(const creature_record& creature);
/// Attacks, armour, speed, experience, money and time.
void draw_sheet_misc_column(const creature_record& creature);
void print_attack_summary(int hand, const creature_record& creature, SheetLabel label);
void draw_skill_ratings(const creature_record& creature);
/// The value with a word for how good it is; a grade is `divisor` points.
ColouredText print_skill_rating(int value, int divisor);

void draw_sheet_profile(const creature_record& creature);

void draw_stats_panel(const creature_record& creature);
void draw_resistance_grid(const creature_record& creature);
void draw_ability_grid(const creature_record& creature);
void draw_esp_sustain_grid(const creature_record& creature);
void draw_slay_brand_grid(const creature_record& creature);
