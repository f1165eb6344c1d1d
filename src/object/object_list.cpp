/*
 * Keeps objects on the floor and in monsters' hands in one array, where index 0 stands for none
 * and next_object threads each pile. A pile's head sits in its grid or its monster, and the holder
 * field decides which. So holder and position must be right before a record is linked, and may
 * change only after it is unlinked. Deleting leaves holes, which allocation reuses once the top of
 * the list has reached capacity. shrink_object_list closes them by moving records down from the
 * back.
 */
#include "object/object_list.h"

#include "core/message.h"
#include "core/random.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "object/artifact/fixed_artifact.h"
#include "world/compaction_pass.h"
#include "world/geometry.h"
#include "world/map/drawing.h"

namespace {

/// The link to the top of the pile that a listed object belongs to.
std::int16_t& pile_head_of(const object_record& object) {
    return object.holder != 0 ? monster_list[object.holder].held_objects : cell_at(object.pos()).first_object;
}

/// The link that names a listed object: its pile's head or its predecessor's. Null when it is in no pile.
std::int16_t* link_to(int index) {
    // Giving the address of the link, not an index, lets callers mend a head and an inner link
    // alike. In a pile 5, 3, 8, index 3 yields the next_object of 5, while index 5 yields the head
    // itself.
    std::int16_t* link = &pile_head_of(object_list[index]);
    while (*link != 0 && *link != index) link = &object_list[*link].next_object;
    return *link == index ? link : nullptr;
}

void push_onto_pile(int index) {
    object_record& object = object_list[index];
    // The old head becomes this record's successor in the same step: with head 7, pushing 4 gives
    // head 4 and a next_object of 7.
    object.next_object = std::exchange(pile_head_of(object), index);
}

bool survives_compaction(const object_record& object, const CompactionPass& pass) {
    if (pass.spares_level(k_info[object.kind].level)) return true;
    // A held object gets this extra roll besides the last one below, so it has two chances to be
    // spared by luck.
    if (object.holder != 0 && percent_chance(CompactionPass::survival_percent)) return true;

    // give_object_to_monster resets the position of what it hands over, so a held object must be
    // measured from its holder.
    const Pos pos = object.holder != 0 ? monster_list[object.holder].pos() : object.pos();
    if (pass.spares_distance(grid_distance(player_creature.pos(), pos))) return true;
    if (has_artifact_name(object) && pass.keeps_the_precious()) return true;
    return percent_chance(CompactionPass::survival_percent);
}

void delete_least_missed_objects(int count) {
    show_message("アイテム情報を圧縮しています...");
    redraw_word |= Redraw::map;
    window_word |= Window::overhead | Window::dungeon_view;

    int deleted = 0;
    // The count is checked between passes, so a pass that has started runs through the list and
    // may delete more than was asked.
    for (CompactionPass pass; deleted < count; pass.relax()) {
        int visited = 0;
        for (object_record& object : LiveObjects{}) {
            ++visited;
            if (survives_compaction(object, pass)) continue;
            free_object_slot(object_index(object));
            ++deleted;
        }
        // With no objects left, deleted could never reach count, and the loop would not end.
        if (visited == 0) return;
    }
}

void close_holes() {
    // Going from the back, the records behind index are already free of holes, so the last one can
    // fill the hole. With 1, 3 and 4 in use and a top of 5, record 4 moves to 2 and the top
    // becomes 4.
    for (int index = object_list_top - 1; index >= 1; --index) {
        if (object_list[index].exists()) continue;
        move_object_slot(index, object_list_top - 1);
        --object_list_top;
    }
}

} // namespace

Pile objects_at(Pos pos) {
    return Pile(cell_at(pos).first_object);
}

Pile objects_held_by(const creature_record& holder) {
    return Pile(holder.held_objects);
}

void create_object_list() {
    object_list.assign(object_list_capacity, {});
    object_list_top = 1;
    object_live_count = 0;
}

int allocate_object() {
    if (object_list_top < object_list_capacity) {
        ++object_live_count;
        return object_list_top++;
    }
    for (int index = 1; index < object_list_top; ++index) {
        if (object_list[index].exists()) continue;
        // The hole is counted as live at once but still looks empty, so a second call before the
        // caller fills it would give the same index.
        ++object_live_count;
        return index;
    }
    if (floor_ready) show_message("アイテムが多すぎる！");
    return 0;
}

int add_object_to_grid(const object_record& object, Pos pos) {
    const int index = allocate_object();
    if (index == 0) return 0;

    object_record& placed = object_list[index];
    placed = object;
    // The copy brings along the source's position and holder. Both must be replaced before the
    // push, which finds the pile through them; the push itself overwrites next_object.
    placed.set_pos(pos);
    placed.holder = 0;
    push_onto_pile(index);
    return index;
}

void give_object_to_monster(int index, int monster_index) {
    object_record& object = object_list[index];
    const bool from_floor = object.holder == 0;
    const Pos floor_grid = object.pos();
    // This must happen while holder and position still name the old pile, or link_to would search
    // the wrong one.
    unlink_object(index);
    object.set_pos({});
    object.holder = monster_index;
    object.marks &= ObjectMark::carried;
    push_onto_pile(index);
    // As when an object on the floor is deleted, the grid shows what is left there.
    if (from_floor) redraw_grid(player_creature, floor_grid);
}

void unlink_object(int index) {
    std::int16_t* link = link_to(index);
    const std::int16_t next = std::exchange(object_list[index].next_object, 0);
    if (link != nullptr) *link = next;
}

void move_top_object_to_bottom(Pos pos) {
    const int top = cell_at(pos).first_object;
    // A lone object must stay, because after unlinking it there would be no bottom record for the
    // search below to find.
    if (top == 0 || object_list[top].next_object == 0) return;

    // Unlinking also sets the record's next_object to 0, so it can end the pile: 4, 7, 9 becomes
    // 7, 9, 4.
    unlink_object(top);
    objects_at(pos).find([](const object_record& object) { return object.next_object == 0; })->next_object =
        static_cast<std::int16_t>(top);
}

void free_object_slot(int index) {
    object_record& object = object_list[index];
    if (!object.exists()) return;

    unlink_object(index);
    if (object.holder == 0) redraw_grid(player_creature, object.pos());
    object = {};
    --object_live_count;
}

void clear_grid_objects(Pos pos) {
    if (!is_inner_grid(pos)) return;
    for (object_record& object : objects_at(pos)) {
        object = {};
        --object_live_count;
    }
    // The records were blanked without being unlinked, so the head has to be cleared here or it
    // would name an empty slot.
    cell_at(pos).first_object = 0;
    redraw_grid(player_creature, pos);
}

void move_object_slot(int to, int from) {
    if (to == from) return;
    // The link is found through the old record's holder and position, so it is mended before the
    // move. The successor needs no change, as next_object travels with the record. Whatever stood
    // at the target is overwritten, so it must be a hole.
    if (std::int16_t* link = link_to(from)) *link = to;
    object_list[to] = std::exchange(object_list[from], {});
}

void shrink_object_list(int count) {
    if (count != 0) delete_least_missed_objects(count);
    close_holes();
}

void clear_object_list() {
    for (object_record& object : LiveObjects{}) {
        if (!floor_ready || preserve_mode) release_unknown_artifact(object);
        // The head is reached through the record, so this comes before blanking it. Objects of one
        // pile clear the same head again, which does no harm.
        pile_head_of(object) = 0;
        object = {};
    }
    object_list_top = 1;
    object_live_count = 0;
}
