/*
 * Writes the current floor as one block and reads such a block back into play. The cells are
 * reduced to a table of distinct templates, most used first, and runs of template numbers. Objects
 * and monsters go out under the slot numbers of a `FloorPacking`, and the reader insists on
 * getting those same numbers from the lists in play. Reading works directly on the global floor,
 * so a refusal, thrown as a `SaveError`, leaves it partly filled. Each part depends on the ones
 * before it: the size comes before the cells, and the cells before whatever stands on them.
 */
#include "save/floor_save.h"

#include <algorithm>
#include <unordered_map>

#include "creature/kinds.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_list.h"
#include "model/saved_floor.h"
#include "model/species.h"
#include "model/terrain.h"
#include "monster/monster_list.h"
#include "monster/species_rules.h"
#include "object/object_list.h"
#include "save/creature_save.h"
#include "save/floor_marks.h"
#include "save/floor_packing.h"
#include "save/object_save.h"
#include "save/save_stream.h"
#include "world/generate/generate_floor.h"

namespace {

/// The fields of a cell that its template holds.
struct CellTemplate {
    std::uint16_t info = 0;
    std::int16_t f_idx = 0;
    std::int16_t mimic = 0;
    std::int16_t special = 0;
    int count = 0;
};

// A run's length is stored in one byte, so a longer stretch has to be split.
constexpr int longest_run = 255;
constexpr std::size_t engraving_buffer = Engravings::max_length + 1;

/// Light and view are worked out anew after a load, and their lists start empty.
constexpr Flags<CellInfo> transient_cell_bits = CellInfo::player_lit | CellInfo::in_view | CellInfo::temp_mark |
                                                CellInfo::scan_mark | CellInfo::monster_lit | CellInfo::needs_memorise |
                                                CellInfo::needs_redraw | CellInfo::monster_dark;

// Packs the four 16-bit fields side by side, so two cells share a key exactly when their templates
// are equal. The casts to unsigned 16 bits matter: a negative index would otherwise be
// sign-extended over the fields above it.
std::uint64_t template_key(const grid_cell& cell) {
    const std::uint16_t info = cell.info.without(transient_cell_bits).word();
    return static_cast<std::uint64_t>(info) << 48 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(cell.f_idx)) << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(cell.mimic)) << 16 |
           static_cast<std::uint16_t>(cell.special);
}

/// The templates by use, the most used first, and the template number of every key.
struct Templates {
    std::vector<CellTemplate> list;
    std::unordered_map<std::uint64_t, int> number_of;
};

Templates collect_templates() {
    std::unordered_map<std::uint64_t, int> found;
    std::vector<std::pair<std::uint64_t, CellTemplate>> order;
    for (int y = 0; y < floor_height; ++y) {
        for (int x = 0; x < floor_width; ++x) {
            const grid_cell& cell = floor_grid[y][x];
            const std::uint64_t key = template_key(cell);
            // For a known key this gives the existing entry, so the index leads to the right
            // template whether or not it is new.
            const auto [where, is_new] = found.try_emplace(key, static_cast<int>(order.size()));
            if (is_new) {
                order.push_back(
                    {key, {cell.info.without(transient_cell_bits).word(), cell.f_idx, cell.mimic, cell.special, 0}});
            }
            ++order[where->second].second.count;
        }
    }
    // The most used templates get the lowest numbers, as a number below 255 takes a single byte in
    // a run. The stable sort leaves equal counts in the order in which the scan met them, so the
    // numbering does not depend on the hash map.
    std::ranges::stable_sort(order, std::greater{}, [](const auto& entry) { return entry.second.count; });
    Templates templates;
    for (const auto& [key, cell_template] : order) {
        templates.number_of[key] = static_cast<int>(templates.list.size());
        templates.list.push_back(cell_template);
    }
    return templates;
}

// The number is a series of bytes that ends with the first one below 255: 600 becomes 255, 255,
// 90. An exact 255 becomes 255, 0, because the reader would go on after a lone 255.
void write_run(SaveStream& stream, int length, int number) {
    stream.constant(length, 1);
    for (; number >= 255; number -= 255) stream.constant(255, 1);
    stream.constant(number, 1);
}

void write_grid(SaveStream& stream) {
    const Templates templates = collect_templates();
    stream.constant(static_cast<std::uint32_t>(templates.list.size()), 2);
    for (CellTemplate cell_template : templates.list) {
        stream.u16(cell_template.info);
        stream.u16(cell_template.f_idx);
        stream.u16(cell_template.mimic);
        stream.u16(cell_template.special);
    }
    // The scan begins with an empty run of template 0. When the first cell has another template,
    // that run is written with length 0, and the reader passes over it without filling a cell.
    int run_number = 0;
    int run_length = 0;
    for (int y = 0; y < floor_height; ++y) {
        for (int x = 0; x < floor_width; ++x) {
            const int number = templates.number_of.at(template_key(floor_grid[y][x]));
            // A full run is closed even when the template stays the same: 300 equal cells give one
            // run of 255 and one of 45.
            if (number == run_number && run_length < longest_run) {
                ++run_length;
                continue;
            }
            write_run(stream, run_length, run_number);
            run_number = number;
            run_length = 1;
        }
    }
    // A run is written when the next one begins, so the last one is still pending here.
    if (run_length != 0) write_run(stream, run_length, run_number);
}

std::vector<CellTemplate> read_templates(SaveStream& stream) {
    std::vector<CellTemplate> list(stream.constant(0, 2));
    for (CellTemplate& cell_template : list) {
        stream.u16(cell_template.info);
        stream.u16(cell_template.f_idx);
        stream.u16(cell_template.mimic);
        stream.u16(cell_template.special);
        // Both terrain numbers are checked once per template, so that `read_grid` can copy them
        // into cells without a check of its own.
        if (!f_info.contains(cell_template.f_idx) || !f_info.contains(cell_template.mimic)) {
            refuse_floor(FloorReadError::floor_broken);
        }
    }
    return list;
}

void read_grid(SaveStream& stream) {
    const std::vector<CellTemplate> templates = read_templates(stream);
    const int cells = floor_height * floor_width;
    // No number of runs is stored; reading ends when the floor is full. The size must therefore
    // have passed `check_frame`, or the writes below could leave the grid.
    for (int filled = 0; filled < cells;) {
        const int length = stream.next_byte();
        std::size_t number = 0;
        for (std::uint8_t byte = stream.next_byte();; byte = stream.next_byte()) {
            number += byte;
            if (byte != 255) break;
        }
        // The sum can exceed the table, so it is tested before it is used as an index.
        if (number >= templates.size()) refuse_floor(FloorReadError::floor_broken);
        const CellTemplate& cell_template = templates[number];
        // A run that would go past the last cell is cut off there.
        for (int i = 0; i < length && filled < cells; ++i, ++filled) {
            // Cells are counted row by row: on a floor 100 wide, cell 205 is row 2, column 5.
            grid_cell& cell = floor_grid[filled / floor_width][filled % floor_width];
            // The transient bits are removed on reading too, whatever the file holds in them.
            cell.info = Flags<CellInfo>::from_word(cell_template.info).without(transient_cell_bits);
            cell.f_idx = cell_template.f_idx;
            cell.mimic = cell_template.mimic;
            cell.special = cell_template.special;
        }
    }
}

void engraving_fields(SaveStream& stream) {
    for (int y = 0; y < floor_height; ++y) {
        for (int x = 0; x < floor_width; ++x) {
            // There is one text for every cell, empty where nothing is engraved, so no positions
            // are stored. On reading, an empty text sets nothing.
            std::string text(stream.writing() ? engravings.at({y, x}) : std::string_view());
            stream.text(text, engraving_buffer);
            if (stream.reading() && !text.empty()) engravings.set({y, x}, text);
        }
    }
}

void write_objects(SaveStream& stream, const FloorPacking& packing) {
    stream.constant(packing.object_end, 2);
    for (int index = 1; index < object_list_top; ++index) {
        if (packing.object_in_file(index) == 0) continue;
        // The holder is changed in a copy, since the object in play must go on pointing at its
        // monster's present slot.
        object_record copy = object_list[index];
        copy.holder = static_cast<std::int16_t>(packing.monster_in_file(copy.holder));
        write_save_object(stream, copy);
    }
}

/// A held object is linked to its monster once the monsters are read (`link_held_objects`): a read refused before
/// then leaves no link in a slot that it never reached.
void place_read_object(int index) {
    object_record& object = object_list[index];
    if (object.holder != 0) {
        // Only the range can be tested here, because the monsters are still to be read;
        // `check_holders` tests later that the holder exists.
        if (object.holder < 0 || object.holder >= max_m_idx) refuse_floor(FloorReadError::object_misplaced);
        return;
    }
    if (!is_on_floor(object.pos())) refuse_floor(FloorReadError::object_misplaced);
    grid_cell& cell = cell_at(object.pos());
    // The object becomes the head of its cell's chain, so of several on one cell the last one read
    // comes first. The grid must already be filled.
    object.next_object = cell.first_object;
    cell.first_object = static_cast<std::int16_t>(index);
}

void read_objects(SaveStream& stream) {
    const std::uint32_t count = stream.constant(0, 2);
    // The count is one past the last slot, so a count of 1 means no objects.
    if (count > static_cast<std::uint32_t>(object_list_capacity)) {
        refuse_floor(FloorReadError::too_many_objects);
    }
    for (std::uint32_t slot = 1; slot < count; ++slot) {
        const int index = allocate_object();
        // The list must hand out 1, 2, 3 and so on, which takes a list emptied beforehand. Any
        // other slot would give the object a different number from the one it has in the file.
        if (index != static_cast<int>(slot)) refuse_floor(FloorReadError::object_misplaced);
        read_save_object(stream, object_list[index]);
        if (!object_list[index].exists()) refuse_floor(FloorReadError::object_misplaced);
        place_read_object(index);
    }
}

// Tests the raw values before they reach a monster. Parent 0 is allowed, as it stands for none,
// and the target only has to lie in the whole grid, not within this floor's size.
bool marks_fit(const MonsterMarks& marks) {
    return marks.parent_index >= 0 && marks.parent_index < max_m_idx &&
           whole_grid.contains(Pos{marks.target_y, marks.target_x});
}

// Completes a monster that has just been read and enters it in its cell, its species count and the
// pet count. The marks go on first, so that the later steps see the monster with its flags set.
void settle_monster(creature_record& monster, int index, const MonsterMarks* marks) {
    if (marks != nullptr) {
        if (!marks_fit(*marks)) refuse_floor(FloorReadError::monster_misplaced);
        apply_monster_marks(monster, *marks);
    }
    // The position is tested before the cell is looked up. A cell that already has a monster is
    // refused, since it can refer to only one.
    if (monster.species == 0 || !is_on_floor(monster.pos()) || cell_at(monster.pos()).monster_index != 0) {
        refuse_floor(FloorReadError::monster_misplaced);
    }
    const int governing = true_species_of(monster);
    if (!species_info.contains(governing)) refuse_floor(FloorReadError::monster_misplaced);
    monster.list_index = static_cast<std::int16_t>(index);
    // What the slot held before belongs to no monster of this floor.
    monster.held_objects = 0;
    cell_at(monster.pos()).monster_index = static_cast<std::int16_t>(index);
    std::uint8_t& alive = species_info[governing].alive_count;
    // The count is a single byte and stays at 255 instead of wrapping to 0.
    if (alive < 255) ++alive;
    if (monster.is_pet()) ++pet_count;
}

void read_monsters(SaveStream& stream, const FloorMarks* marks) {
    const std::uint32_t count = stream.constant(0, 2);
    if (count > static_cast<std::uint32_t>(max_m_idx)) {
        refuse_floor(FloorReadError::too_many_monsters);
    }
    // Equal sizes make it certain that each slot read below has its entry in the marks.
    if (marks != nullptr && marks->monsters.size() != count) refuse_floor(FloorReadError::floor_broken);
    // Pets are counted afresh, as `settle_monster` adds those of this floor one by one.
    pet_count = 0;
    for (std::uint32_t slot = 1; slot < count; ++slot) {
        const int index = pop_monster_slot();
        if (index != static_cast<int>(slot)) refuse_floor(FloorReadError::monster_misplaced);
        creature_record& monster = monster_list[index];
        if (read_save_creature(stream, monster) != CreatureReadError::none) {
            refuse_floor(FloorReadError::monster_misplaced);
        }
        settle_monster(monster, index, marks != nullptr ? &marks->monsters[slot] : nullptr);
    }
}

/// An object held by a slot that the file gives no monster would be carried by whoever takes the slot next.
void check_holders() {
    for (int index = 1; index < object_list_top; ++index) {
        const int holder = object_list[index].holder;
        // The bound comes first, so that no slot past the end of the list is looked at.
        if (holder != 0 && (holder >= monster_list_end || !monster_exists(monster_list[holder]))) {
            refuse_floor(FloorReadError::object_misplaced);
        }
    }
}

// Builds each monster's chain of held objects by putting every object in front. If monster 2 holds
// objects 3 and 7, its chain starts at 7, goes on to 3 and ends with 0. This relies on
// `settle_monster` having emptied the chains and on `check_holders` having accepted every holder.
void link_held_objects() {
    for (int index = 1; index < object_list_top; ++index) {
        object_record& object = object_list[index];
        if (object.holder == 0) continue;
        creature_record& holder = monster_list[object.holder];
        object.next_object = holder.held_objects;
        holder.held_objects = static_cast<std::int16_t>(index);
    }
}

// Without a record the block begins with the level alone. With one, all the stored fields must
// match it, so a file left from another floor or another visit is refused.
void read_header(SaveStream& stream, const saved_floor_record* record) {
    if (record == nullptr) {
        stream.u16(current_level);
        // This value is provisional: `floor_frame_fields` reads the stored base level next.
        base_generation_level = current_level;
        return;
    }
    saved_floor_record stored;
    saved_floor_fields(stream, stored);
    const bool same = stored.floor_id == record->floor_id && stored.file_number == record->file_number &&
                      stored.depth == record->depth && stored.last_visit_turn == record->last_visit_turn &&
                      stored.visit_stamp == record->visit_stamp && stored.upper_floor_id == record->upper_floor_id &&
                      stored.lower_floor_id == record->lower_floor_id;
    if (!same) refuse_floor(FloorReadError::floor_broken);
    current_level = record->depth;
}

/// The level base, the breeders, the player's grid, the size and the feeling.
/// Gives the player's grid as the file holds it.
Pos floor_frame_fields(SaveStream& stream) {
    creature_record& player = player_creature;
    stream.u16(base_generation_level);
    stream.u16(breeder_count);
    // The position passes through a local copy, so a position read from the file does not reach
    // the player until `check_frame` has accepted it. The size, by contrast, goes straight into
    // the globals and must be checked before any cell is touched.
    Pos pos = player.pos();
    stream.u16(pos.y);
    stream.u16(pos.x);
    stream.u16(floor_height);
    stream.u16(floor_width);
    stream.u8(player.level_feeling);
    return pos;
}

void check_frame(Pos player_pos) {
    // The size is tested first, since `is_on_floor` has a meaning only for a valid one.
    const bool fits = floor_height > 0 && floor_height <= max_floor_height && floor_width > 0 &&
                      floor_width <= max_floor_width && is_on_floor(player_pos) && breeder_count >= 0;
    if (!fits) refuse_floor(FloorReadError::floor_broken);
    player_creature.set_pos(player_pos);
    monster_generation_level = object_generation_level = base_generation_level;
}

} // namespace

void refuse_floor(FloorReadError code) {
    throw SaveError(static_cast<int>(code), "");
}

void saved_floor_fields(SaveStream& stream, saved_floor_record& record) {
    stream.u16(record.floor_id);
    stream.u8(record.file_number);
    stream.u16(record.depth);
    stream.u32(record.last_visit_turn);
    stream.u32(record.visit_stamp);
    stream.u16(record.upper_floor_id);
    stream.u16(record.lower_floor_id);
}

void write_packed_monsters(SaveStream& stream, const FloorPacking& packing) {
    stream.constant(packing.monster_end, 2);
    // Packing numbers rise with the slots in play, so the monsters go out as 1, 2, 3 without gaps,
    // the order that `read_monsters` expects.
    for (int index = 1; index < monster_list_end; ++index) {
        const int in_file = packing.monster_in_file(index);
        if (in_file == 0) continue;
        creature_record copy = monster_list[index];
        copy.list_index = static_cast<std::int16_t>(in_file);
        write_save_creature(stream, copy);
    }
}

void write_save_floor(SaveStream& stream, const saved_floor_record* record, const FloorPacking& packing) {
    if (record != nullptr) {
        // The field list serves both directions and wants a record it may change, so it gets a
        // copy of the constant one.
        saved_floor_record copy = *record;
        saved_floor_fields(stream, copy);
    } else {
        stream.u16(current_level);
    }
    floor_frame_fields(stream);
    write_grid(stream);
    engraving_fields(stream);
    write_objects(stream, packing);
    write_packed_monsters(stream, packing);
}

// The order follows the block and must stay the same as in `write_save_floor`. Wiping first
// empties the lists from which the slots are taken. Holders are checked and linked last, when both
// the objects and the monsters are in place.
void read_save_floor(SaveStream& stream, const saved_floor_record* record, const FloorMarks* marks) {
    wipe_floor(player_creature);
    read_header(stream, record);
    check_frame(floor_frame_fields(stream));
    read_grid(stream);
    engraving_fields(stream);
    read_objects(stream);
    read_monsters(stream, marks);
    check_holders();
    link_held_objects();
}
