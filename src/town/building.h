#pragma once

struct building_record;

void enter_building_command();

/// Set by an action that sends the player out of the building: into the arena, a battle or another town.
inline bool leave_building = false;

bool is_building_member(const building_record& building);
bool is_building_customer(const building_record& building);
/// What the player pays for the action in the slot.
int building_action_price(const building_record& building, int slot);

void draw_building_screen(const building_record& building);
void run_building_action(building_record& building, int slot);
