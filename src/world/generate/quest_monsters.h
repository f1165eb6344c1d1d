#pragma once

/// Places the monsters still to be killed for the quests of this level; false if one finds no place.
bool place_kill_quest_monsters();
