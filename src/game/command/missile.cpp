/*
 * Steps shared by objects in flight: drawing them on the way, dropping them at the end or handing
 * them to a monster, and reporting and reducing a hit. Each function stands alone and takes its
 * state from the caller, which runs the flight.
 */
#include "game/command/missile.h"

#include "core/message.h"
#include "core/random.h"
#include "game/melee/combatants.h"
#include "game/panel.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/options.h"
#include "monster/describe.h"
#include "object/describe/describe_object.h"
#include "object/drop.h"
#include "object/object_list.h"
#include "term/screen.h"
#include "world/grid_terrain.h"
#include "world/map/appearance.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

void draw_missile_at(const object_record& missile, Pos pos) {
    creature_record& player = player_creature;
    if (is_on_panel(pos) && player_sees_grid(player, pos)) {
        const Look look = object_look(missile);
        print_at_grid(player, pos, look.colour, look.symbol);
        move_cursor_to_grid(pos);
        term_refresh();
        term_delay(animation_delay_ms());
        redraw_grid(player, pos);
        term_refresh();
    } else {
        // An unseen grid costs the same delay, so the flight keeps an even pace.
        term_delay(animation_delay_ms());
    }
}

void land_missile(const object_record& missile, int breakage, FlightEnd end) {
    // If the last grid stops projectiles, such as a wall, the object drops on the grid before it.
    const Pos where = grid_has(end.last, Terrain::project) ? end.last : end.before;
    drop_object_near(missile, breakage, where);
}

void lodge_missile_in(creature_record& monster, const object_record& missile) {
    const int index = add_object_to_grid(missile, monster.pos());
    if (index == 0) {
        show_message_formatted("%sはどこかへ行った。", describe_object(missile));
        // The artifact went missing without being placed, so it no longer counts as made.
        if (missile.is_fixed_artifact()) a_info[missile.name1].made = false;
        return;
    }
    give_object_to_monster(index, monster.list_index);
}

void announce_missile_hit(std::string_view missile_name, const creature_record& monster) {
    if (!monster.is_visible) {
        show_message_formatted("%sが敵を捕捉した。", missile_name);
        return;
    }
    show_message_formatted("%sが%sに命中した。", missile_name, describe_creature(monster));
    track_attacked_monster(monster);
}

int damage_after_monster_defences(const creature_record& monster, int damage) {
    if (monster.immune_all) {
        damage /= 100;
        // Damage below 100 divides to 0 and becomes 1 a third of the time; 250 always gives 2. An
        // incoming 0 can also come out as 1.
        if (damage == 0 && one_in(3)) damage = 1;
    }
    // One blow in thirteen gets through invulnerability with its damage whole.
    if (monster.is_invulnerable() && !one_in(13)) damage = 0;
    return damage;
}
