#pragma once

#include <functional>
#include <string>
#include <vector>

/// A place that has a floor of its own.
struct FloorPlace {
    std::string name;
    /// Takes the game there from the surface, so that the next floor is that of this place.
    std::function<void()> go;
};

/// Every depth of every dungeon, every quest map, town and kind of land, the overview map and the two rings.
std::vector<FloorPlace> all_floor_places();

/// Builds the floor of the place that the game was taken to. False when it cannot be built in a fair number of tries.
bool build_floor_in_time();

/// Gives up the floor with all that is on it, and returns the game to the surface.
void leave_floor_place();
