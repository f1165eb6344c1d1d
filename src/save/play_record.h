#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/play_record_kind.h"

struct creature_record;

/// The item last picked up or identified, which the player may add to the record.
inline std::string last_item_name;
inline std::int32_t last_item_turn = 0;

/// Appends a line to the diary; false when nothing could be written. What `number` means depends on the kind.
bool record_play_event(PlayEvent kind, int number = 0, std::string_view text = {});

/// Takes the record up again as a run starts it: not suspended by a file that could not be opened, with no lines held.
void restart_play_record();

/// Notes a pet's fate, when it is a pet with a name and the option `record_named_pet` is on.
void record_named_pet_event(PetEvent event, const creature_record& pet);

/// The host path of the character's record.
std::string play_record_path();

void play_record_menu();
