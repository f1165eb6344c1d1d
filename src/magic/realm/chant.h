#pragma once

struct creature_record;

void chant_upkeep();
void tick_hex_delayed_spell();
bool chant_limit_reached();

/// Lets the player stop one chant or all; true when one was stopped.
bool command_stop_chant();
void stop_all_chants(creature_record& creature);

bool hex_barrier_blocks_teleport(const creature_record& monster, const creature_record& chanter);
bool hex_barrier_blocks_spell(const creature_record& chanter, const creature_record& caster);
bool hex_barrier_blocks_breeding(int monster_index, const creature_record& chanter);
