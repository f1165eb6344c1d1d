/*
 * Runs a visit to a town building, from the door to the way out. enter_building_command decides
 * what the door does: refuse, end an arena or battle floor, or open the building of that number.
 * visit_building then hands keys to serve_one_key until escape is pressed or an action sets
 * leave_building.
 */
#include "town/building.h"

#include "core/command_state.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/pending.h"
#include "model/building.h"
#include "model/creature.h"
#include "model/floor_change_mode.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "term/screen.h"
#include "town/arena.h"
#include "town/indoors.h"
#include "world/grid_terrain.h"
#include "world/sight/seeing.h"

namespace {

creature_record& player = player_creature;

constexpr int first_action_row = 19;
constexpr int second_column = 35;

struct PriceText {
    std::string text;
    Colour colour;
};

// The closed mark follows the same rights test as run_building_action, so a slot shown as closed
// is also refused. A member slot at 500 shows ($500) to a member and the closed mark to others.
PriceText price_text(const building_record& building, int slot) {
    const bool member = is_building_member(building);
    const int price = building_action_price(building, slot);
    const auto priced = [](int amount) { return PriceText{format_text("($%ld)", amount), Colour::yellow}; };
    const PriceText free = {"", Colour::white};
    switch (building.action_restrictions[slot]) {
    case Membership::none: return price == 0 ? free : priced(price);
    case Membership::customer:
        if (!is_building_customer(building)) return {"(閉店)", Colour::light_dark};
        if ((member && building.member_costs[slot] == 0) || building.other_costs[slot] == 0) return free;
        return priced(price);
    case Membership::member:
        if (!member) return {"(閉店)", Colour::light_dark};
        return building.member_costs[slot] != 0 ? priced(building.member_costs[slot]) : free;
    }
    return free;
}

/// The arena's gate and the battle booth lead straight back to the town.
void leave_event_floor(bool& event_flag) {
    // The flag is cleared before the entry key takes effect. If it were still set, the queued
    // command would come back to this branch instead of opening the building.
    event_flag = false;
    floor_change_mode |= FloorChange::keep | FloorChange::no_return;
    player.leaving_floor = true;
    queued_command_key = key::enter_building;
    // Takes back the energy enter_building_command has set, so this way out costs none.
    command_energy = 0;
}

/// True when the player stays in the building.
bool serve_one_key(building_record& building) {
    erase_row(1);
    show_building_gold();
    const int key = read_key();
    if (key == key::escape) {
        in_arena = in_monster_battle = false;
        return false;
    }
    for (int slot = 0; slot < building_record::action_count; ++slot) {
        if (building.action_letters[slot] == 0 || building.action_letters[slot] != key) continue;
        run_building_action(building, slot);
        break;
    }
    // These run after every key but escape, whether or not it matched a slot, so the results of an
    // action are handled before the next key is read.
    process_notice_flags(player);
    process_all_pending(player);
    return !leave_building;
}

void visit_building(building_record& building) {
    // A quest taken or settled inside rebuilds the town, which puts the player back at this door.
    player.set_surface_pos(player.pos());
    forget_view_and_light();
    // A flag still set from before would end this visit after its first key.
    const ScopedValue leaving(leave_building, false);
    {
        const Indoors indoors;
        draw_building_screen(building);
        while (serve_one_key(building)) {
        }
        show_message();
        // The castle asks for this when a quest was accepted or settled.
        if (all_pets_follow) player.leaving_floor = true;
    }
    term_clear_all();
}

} // namespace

void draw_building_screen(const building_record& building) {
    term_clear_all();
    put_text_at_default(1, 2, format_text("[%s]", building.name));
    put_text_at_default(5, 3, format_text("%s (%s)", building.owner_name, building.owner_race));
    for (int slot = 0; slot < building_record::action_count; ++slot) {
        if (building.action_letters[slot] == 0) continue;
        const PriceText price = price_text(building, slot);
        const std::string line =
            format_text(" %c) %s %s", building.action_letters[slot], building.action_names[slot], price.text);
        // Slots fill two columns across: 0 and 1 share row 19, and slot 5 lands at column 35 of
        // row 21.
        put_text_at(slot % 2 == 0 ? 0 : second_column, first_action_row + slot / 2, price.colour, line);
    }
    put_text_at_default(0, 23, " ESC) 建物を出る");
}

void enter_building_command() {
    // Energy is set before any test, so a refusal at the door costs a normal action too.
    command_energy = normal_action_energy;
    if (!grid_has(player.pos(), Terrain::bldg)) {
        show_message("ここには建物はない。");
        return;
    }
    const int number = feature_at(player.pos()).subtype;
    if (number == building_id::arena) {
        // Tested before the gate, so a negative index is turned away even while in_arena is set.
        if (arena_fight_index < 0) {
            show_message("「敗者に用はない。」");
            return;
        }
        if (in_arena && !player.arena_exit_open) {
            clear_line_and_put_text(0, 0, "ゲートは閉まっている。モンスターがあなたを待っている！");
            return;
        }
        if (in_arena) return leave_event_floor(in_arena);
    }
    if (in_monster_battle) return leave_event_floor(in_monster_battle);
    // A number past the end of building_defs has no record, and the command ends without a
    // message.
    if (number >= std::ssize(building_defs)) return;
    visit_building(building_defs[number]);
}
