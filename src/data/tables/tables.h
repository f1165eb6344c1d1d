#pragma once

// Each of these fills one table from its cache or its edit file, at the size that `table_sizes` gives.
// Any failure ends the program.

void load_trait_table();
void load_feature_table();
void load_object_kind_table();
void load_artifact_table();
void load_ego_table();
void load_monster_ego_table();
void load_store_preset_table();
void load_class_magic_table();
void load_class_skill_table();
void load_vault_table();

// These name traits, and dungeons name features too, so those tables come first.
void load_race_table();
void load_species_table();
void load_dungeon_table();
