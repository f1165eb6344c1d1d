#pragma once

struct creature_record;
struct object_record;

/// The Archer's crafting of shots, arrows and bolts; false when nothing was made and no time passed.
bool make_ammunition();

/// The Monk's and the Samurai's menus; false when cancelled or refused.
bool choose_monk_stance();
bool choose_samurai_stance();

/// The Cavalry's taming of the monster it mounts; false when it was refused.
bool tame_mount();

/// What ammunition can be made from: bones, junk and skeletons.
bool item_is_ammo_material(creature_record& creature, const object_record& object);

/// The class side of `perform_race_or_class_power`.
bool perform_class_power(int number);
/// The racial side.
bool perform_racial_power(int number);
