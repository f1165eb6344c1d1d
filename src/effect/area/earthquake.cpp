/*
 * Shakes the ground around a point, so that some grids fill with rock or open up and whoever
 * stands on them is hurt, moved or crushed. The constructor picks the grids to hit, and run() then
 * deals with the player, the monsters and the terrain in that order. The list hit_ links these
 * steps: creatures flee only to grids outside it, and the grid of a trapped player or a quest
 * monster is taken off it. Natural light comes back only after the new terrain is laid.
 */
#include "effect/area/earthquake.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/timed_effects.h"
#include "effect/area/noise.h"
#include "effect/area/upheaval.h"
#include "effect/teleport/teleport.h"
#include "game/move/movement.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "object/object_list.h"
#include "save/play_record.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"
#include "world/sight/monster_light.h"
#include "world/sight/seeing.h"

namespace {

constexpr int max_quake_radius = 12;

bool bars_monsters(Pos pos) {
    return grid_is_glyph(cell_at(pos)) || grid_is_minor_glyph(cell_at(pos)) || grid_has(pos, Terrain::pattern);
}

/// Gives the damage of the falling rock to a player who has somewhere to go.
int dodge_falling_rock(creature_record& player) {
    // One roll in three does no harm. The other two differ only in their message and cost 10 to 40
    // hit points, with 1 to 50 added to any stun already running.
    const int outcome = random_below(3);
    if (outcome == 0) {
        show_message("降り注ぐ岩をうまく避けた！");
        return 0;
    }
    show_message(outcome == 1 ? "岩石があなたに直撃した!" : "あなたは床と壁との間に挟まれてしまった！");
    const int damage = roll_dice(10, 4);
    set_timed_stun(player, player.timed_stun + roll_die(50));
    return damage;
}

class Quake {
public:
    Quake(Pos centre, int radius) : grids_(grids_within(centre, radius)) {
        for (const Pos pos : grids_) {
            // Every grid in range loses these marks, hit or not, so the area no longer counts as
            // room or vault, and restore_natural_light() has to set its glow again.
            cell_at(pos).info.clear(CellInfo::remembered | CellInfo::glowing | CellInfo::vault_grid |
                                    CellInfo::room_grid | CellInfo::unsafe);
            // Rolls 85 to 99 hit, which is 15 in 100 for each grid; the centre is never hit.
            if (pos != centre && random_below(100) >= 85) hit_.push_back(pos);
        }
    }

    void run() {
        creature_record& player = player_creature;
        if (is_hit(player.pos()) && !player.can_pass_walls && !player.destroys_walls) strike_player(player);
        for (const Pos pos : grids_) {
            // The walk goes by grid, and a survivor moved to a later grid is not struck again,
            // because a refuge is never a hit grid.
            creature_record* monster = monster_at(pos);
            if (monster != nullptr && is_hit(pos) && !is_player_mount(*monster)) strike_monster(*monster);
        }

        forget_monster_lit_grids();
        for (const Pos pos : hit_) {
            if (pos != player.pos() && grid_can_be_overwritten(pos)) overturn(pos);
        }
        restore_natural_light(grids_);
        request_updates_after_upheaval();
        redraw_word |= Redraw::health | Redraw::mount_health;
        end_hiding_on_glowing_grid(player);
    }

private:
    bool is_hit(Pos pos) const { return std::ranges::find(hit_, pos) != hit_.end(); }

    std::optional<Pos> pick_refuge(const creature_record& creature) const {
        std::optional<Pos> refuge;
        int candidates = 0;
        for (const Pos step : neighbour_steps) {
            const Pos pos = creature.pos() + step;
            if (!grid_is_vacant(pos) || is_hit(pos) || (!is_player_creature(creature) && bars_monsters(pos))) continue;
            // The nth candidate replaces the choice with a chance of 1 in n, so of three
            // candidates each ends up with 1/3 and no list is needed.
            if (one_in(++candidates)) refuge = pos;
        }
        return refuge;
    }

    void strike_player(creature_record& player) {
        const std::optional<Pos> refuge = pick_refuge(player);
        show_message(random_choice({"ダンジョンの壁が崩れた！", "ダンジョンの床が不自然にねじ曲がった！",
                                    "ダンジョンが揺れた！崩れた岩が頭に降ってきた！"}));
        int damage = 200;
        if (refuge) {
            damage = dodge_falling_rock(player);
            move_creature_to_grid(player, *refuge, MOVE_NO_PICKUP);
        } else {
            show_message("あなたはひどい怪我を負った！");
        }
        // This is the position after any move. A player without a refuge keeps the grid free of
        // rock; after a move, the old grid stays in the list and can collapse.
        std::erase(hit_, player.pos());
        if (damage > 0) damage_creature(nullptr, player, DamageKind::attack, damage, "地震");
    }

    void strike_monster(creature_record& monster) {
        const Species& species = species_info[monster.species];
        if (species.has(Trait::quest_monster)) {
            // The grid under a quest monster is spared along with it.
            std::erase(hit_, monster.pos());
            return;
        }
        if (species.has(Trait::walks_through_walls) || species.has(Trait::bores_through_walls)) return;

        const std::optional<Pos> refuge = species.has(Trait::stationary) ? std::nullopt : pick_refuge(monster);
        if (is_heard(monster)) show_message_formatted("%^sは苦痛で泣きわめいた！", describe_creature(monster));
        set_timed_paralyzed(monster, 0);
        // Without a refuge this leaves exactly -1, so refuge is set whenever the next line
        // relocates. With one, 4d8 is taken, and a monster left at 0 survives.
        monster.hp -= refuge ? roll_dice(4, 8) : monster.hp + 1;
        if (monster.hp >= 0) return relocate_monster(monster, *refuge);

        if (is_heard(monster)) show_message_formatted("%^sは岩石に埋もれてしまった！", describe_creature(monster));
        record_named_pet_event(PetEvent::crushed, monster);
        delete_monster_record(monster);
    }

    /// Open ground fills with rock, and rock falls away.
    static void overturn(Pos pos) {
        clear_grid_objects(pos);
        set_grid_feature(player_creature,
                         grid_has(pos, Terrain::project) ? fallen_rock(random_below(100)) : random_floor_feature(),
                         pos);
    }

    std::vector<Pos> grids_;
    std::vector<Pos> hit_;
};

} // namespace

bool quake_area(creature_record*, Pos centre, int radius) {
    if (floor_withstands_upheaval()) return false;
    Quake(centre, std::min(radius, max_quake_radius)).run();
    return true;
}
