#pragma once

#include <cstdint>
#include <vector>

/// The slots that the objects and monsters of the current floor take in a file: in order, without the free ones.
/// The lists in play are left as they are, since slots never move in mid-action.
struct FloorPacking {
    std::vector<std::int16_t> object_slot;  ///< By slot in play; 0 for a free slot.
    std::vector<std::int16_t> monster_slot; ///< By slot in play; 0 for a free slot.
    int object_end = 1;                     ///< One past the last object slot in the file.
    int monster_end = 1;

    int monster_in_file(int index) const {
        return index > 0 && index < static_cast<int>(monster_slot.size()) ? monster_slot[index] : 0;
    }
    int object_in_file(int index) const {
        return index > 0 && index < static_cast<int>(object_slot.size()) ? object_slot[index] : 0;
    }
};

FloorPacking pack_current_floor();
