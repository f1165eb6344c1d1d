#pragma once

#include <string>

#include "model/stat.h"

struct creature_record;

// The painters of the main screen's status fields. The creature is always the player.

/// The column at the left edge, with the depth and the tracked monster's health.
void draw_status_column(const creature_record& creature);
/// The fields at the bottom.
void draw_status_extras(const creature_record& creature);

void draw_level_field(const creature_record& creature);
void draw_experience_field(const creature_record& creature);
void draw_gold_field(const creature_record& creature);
void draw_ac_field(const creature_record& creature);
void draw_hp_field(const creature_record& creature);
void draw_mp_field(const creature_record& creature);
void draw_depth_field(const creature_record& creature);
void draw_cut_field(const creature_record& creature);
void draw_stun_field(const creature_record& creature);
void draw_hunger_field(const creature_record& creature);
void draw_action_field(const creature_record& creature);
void draw_speed_field(const creature_record& creature);
void draw_study_field(const creature_record& creature);
void draw_imitation_field(const creature_record& creature);
void draw_stat_line(const creature_record& creature, Stat stat);
void draw_status_effect_bar(const creature_record& creature);
/// The bar of the viewer's mount, or else of the tracked monster.
void draw_monster_health_bar(const creature_record& viewer, bool of_mount);
void draw_day_and_time();
void draw_place_name();

/// The town, the dungeon, or a word for a quest, an arena or the overview map.
std::string current_place_name();
