/*
 * Checks the grids, the monsters, the objects and the player of the current floor against one
 * another and gives one text for each disagreement, or an empty list. Audit::run sets an order
 * that matters: the grids and then the monsters have their piles walked, which marks objects in
 * in_pile_, and the object check reads those marks afterwards. Faults are gathered in faults_ and
 * the audit goes on, so one run can show several.
 */
#include "support/consistency.h"

#include "core/format.h"
#include "model/object_kind.h"
#include "model/object_list.h"
#include "model/slot.h"
#include "model/species.h"
#include "model/terrain.h"
#include "monster/monster_list.h"

namespace {

/// It follows no index and no link before it has checked it.
class Audit {
public:
    // Callable on a temporary alone, because it moves the faults out and leaves the audit used up.
    std::vector<std::string> run() && {
        for (const Pos pos : floor_area()) check_grid(pos);
        check_monster_list();
        check_object_list();
        check_player();
        return std::move(faults_);
    }

private:
    template <typename... Arguments>
    bool expect(bool holds, std::string_view complaint, const Arguments&... arguments) {
        // The result goes back to the caller, which can stop before it uses an index that failed.
        if (!holds) faults_.push_back(format_text(complaint, arguments...));
        return holds;
    }

    static bool is_live_monster(int index) {
        // The range is tested before the list is read. Index 0 stands for no monster, and the end
        // is not part of the list.
        return index >= 1 && index < monster_list_end && monster_exists(monster_list[index]);
    }

    static bool is_live_object(int index) {
        return index >= 1 && index < object_list_top && object_list[index].exists();
    }

    void check_grid(Pos pos) {
        const grid_cell& cell = cell_at(pos);
        expect(f_info.contains(cell.f_idx) && f_info.contains(cell.mimic), "grid %d,%d has no feature", pos.y, pos.x);
        if (const int index = cell.monster_index) {
            // This covers the way from grid to monster; check_monster_list covers the way back.
            // Both are needed, as either link can be wrong by itself.
            expect(is_live_monster(index) && monster_list[index].pos() == pos,
                   "grid %d,%d names monster %d, which is not there", pos.y, pos.x, index);
        }
        check_pile(cell.first_object, 0, pos);
    }

    /// `holder` is 0 for the pile on the grid at `pos`.
    void check_pile(int first, int holder, Pos pos) {
        // The step to the next object reads the current one, so both tests in the loop must
        // return, not just complain.
        for (int index = first; index != 0; index = object_list[index].next_object) {
            if (!expect(is_live_object(index), "a pile at %d,%d holds the free object %d", pos.y, pos.x, index)) return;
            // Catches an object shared by two piles and also ends a ring: 3, 7, 3 stops at the
            // second 3.
            if (!expect(!in_pile_[index], "object %d is linked twice", index)) return;
            in_pile_[index] = true;

            const object_record& object = object_list[index];
            // For an object held by a monster the holder alone counts; its own position is not
            // compared.
            expect(object.holder == holder && (holder != 0 || object.pos() == pos),
                   "object %d does not belong to its pile at %d,%d", index, pos.y, pos.x);
        }
    }

    void check_monster_list() {
        int count = 0;
        for (int index = 1; index < monster_list_end; ++index) {
            if (!is_live_monster(index)) continue;
            ++count;
            const creature_record& monster = monster_list[index];
            expect(monster.list_index == index, "monster %d believes it is %d", index, monster.list_index);
            expect(species_info.contains(monster.species), "monster %d has no species", index);
            // The position is tested first, because cell_at is given it next. If two monsters
            // claim one grid, at least one of them fails here.
            expect(is_on_floor(monster.pos()) && cell_at(monster.pos()).monster_index == index,
                   "monster %d is not on its grid %d,%d", index, monster.pos_y, monster.pos_x);
            // The position serves just for the messages here, as the holder is not 0.
            check_pile(monster.held_objects, index, monster.pos());
            check_weight(monster);
        }
        expect(count == live_monster_count, "%d monsters are counted as %d", count, live_monster_count);
    }

    /// After every pile has been walked.
    void check_object_list() {
        int count = 0;
        for (const object_record& object : LiveObjects{}) {
            ++count;
            const int index = object_index(object);
            // A live object without a mark is one that no grid and no monster leads to.
            expect(in_pile_[index], "object %d is in no pile", index);
            expect(k_info.contains(object.kind) && object.number > 0, "object %d has no kind or no number", index);
        }
        expect(count == object_live_count, "%d objects are counted as %d", count, object_live_count);
    }

    void check_player() {
        const creature_record& player = player_creature;
        if (expect(is_on_floor(player.pos()), "the player is off the floor")) {
            const int beneath = cell_at(player.pos()).monster_index;
            // With no monster on the grid, this demands a mount index of 0.
            expect(beneath == player.mount_index, "the player rides monster %d but shares a grid with monster %d",
                   player.mount_index, beneath);
        }
        check_weight(player);
        check_counts(player);
    }

    /// The counts of the pack and of the worn items agree with the slots that hold an object.
    void check_counts(const creature_record& creature) {
        int packed = 0;
        int worn = 0;
        for (int slot = 0; slot < slot::count; ++slot) {
            // Empty slots are passed over, so gaps do not upset the counts.
            if (!creature.inventory[slot].exists()) continue;
            expect(k_info.contains(creature.inventory[slot].kind) && creature.inventory[slot].number > 0,
                   "slot %d has no kind or no number", slot);
            ++(slot::is_equipment(slot) ? worn : packed);
        }
        expect(packed == creature.pack_count, "%d items are packed, counted as %d", packed, creature.pack_count);
        expect(worn == creature.equip_count, "%d items are worn, counted as %d", worn, creature.equip_count);
    }

    void check_weight(const creature_record& creature) {
        int weight = 0;
        // Adds up the inventory slots, for monsters as for the player. The pile under held_objects
        // is not part of this weight.
        for (const object_record& object : creature.inventory) weight += object.exists() ? object.total_weight() : 0;
        expect(weight == creature.carried_weight, "creature %d carries a weight of %d, counted as %d",
               creature.list_index, weight, creature.carried_weight);
    }

    // One mark for each place in the object list, found by the object's index.
    std::vector<bool> in_pile_ = std::vector<bool>(object_list.size());
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> find_inconsistencies() {
    return Audit().run();
}
