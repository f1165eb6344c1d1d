#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

/// Counts the floors on which each kind of room, vault, lake and river occurs.
class FloorCensus {
public:
    FloorCensus();

    /// Takes in the floor just built, and gives the names of what it has. The building notes must have been on, and
    /// the message log must hold those of this floor alone.
    std::vector<std::string> count_floor();

    void print(std::ostream& out) const;

private:
    std::map<std::string, int> floors_with_;
};
