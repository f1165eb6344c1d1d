/*
 * Tallies on how many floors each named kind occurs. A floor's kinds come from the global
 * `level_build` record, whose enum values index the name tables, and from the text of the message
 * log. Each name found adds one to a map, so both sources must still describe the floor when it is
 * counted.
 */
#include "headless/floor_census.h"

#include <ostream>

#include "core/message_log.h"
#include "core/text.h"
#include "world/generate/level_build.h"

namespace {

using Names = std::vector<std::string>;

/// In the order of `RoomType`.
const Names room_names = {
    "simple room",         "overlapping rooms", "cross room",  "large room",   "nest",          "pit",
    "costly simple room",  "drawn vault",       "cavern room", "random vault", "circular room", "crypt",
    "crowded simple room", "trap room",         "glass room"};
/// In the order of `LakeKind`, without `none`.
const Names lake_names = {"lava lake", "water lake", "collapsed cave", "rubble lake",
                          "forest",    "water ring", "lava ring"};
/// In the order of `RiverKind`.
const Names river_names = {"water river", "lava river", "poison river", "acid river"};

// Ties a printed name to the member of `level_build_record` that tells of it, so that one loop can
// test them all.
struct LevelKind {
    const char* name;
    bool level_build_record::*flag;
};

constexpr LevelKind level_kinds[] = {{"destroyed level", &level_build_record::destroyed_level},
                                     {"empty level", &level_build_record::empty_level},
                                     {"cavern level", &level_build_record::cavern_level}};

/// What only the building notes tell apart, by the words that they use.
const Names noted_names = {
    "Bubble Vault", "Room Vault",   "Cave Vault",      "Maze Vault",    "Mini Checker Board Vault",
    "Castle Vault", "Target Vault", "Elemental Vault", "Fortless level"};

Names kinds_on_floor() {
    Names found;
    for (int type = 0; type < room_type_count; ++type) {
        // Three nests still give the name once: floors are counted, not rooms.
        if (level_build.rooms_built[type] > 0) found.push_back(room_names[type]);
    }
    // The table leaves out `none`, so the index moves down by one: index 1 is entry 0, the lava
    // lake.
    if (level_build.lake_type != LakeKind::none) found.push_back(lake_names[index_of(level_build.lake_type) - 1]);
    if (level_build.river) found.push_back(river_names[index_of(*level_build.river)]);
    for (const auto& [name, flag] : level_kinds) {
        if (level_build.*flag) found.push_back(name);
    }

    std::string notes;
    // The line break keeps a name from matching across the end of one note and the start of the
    // next.
    for (int age = 0; age < message_count(); ++age) notes += get_recent_message(age) + '\n';
    for (const std::string& name : noted_names) {
        if (contains_text(notes, name)) found.push_back(name);
    }
    return found;
}

} // namespace

FloorCensus::FloorCensus() {
    // Starting every name at zero makes `print` list the kinds that never turned up as well.
    for (const Names& names : {room_names, lake_names, river_names, noted_names}) {
        for (const std::string& name : names) floors_with_[name] = 0;
    }
    for (const LevelKind& kind : level_kinds) floors_with_[kind.name] = 0;
}

std::vector<std::string> FloorCensus::count_floor() {
    const Names found = kinds_on_floor();
    for (const std::string& name : found) ++floors_with_[name];
    return found;
}

void FloorCensus::print(std::ostream& out) const {
    for (const auto& [name, floors] : floors_with_) out << name << ": " << floors << '\n';
}
