#pragma once

struct object_record;

void show_inventory_command();
void show_equipment_command();
void destroy_command();
void observe_command();
void inscribe_command();
void uninscribe_command();
void write_on_floor_command();
void refuel_light_command();

void refuel_lamp();
void refuel_torch();

/// A book beyond the first two of a realm.
bool is_high_level_book(const object_record& object);
