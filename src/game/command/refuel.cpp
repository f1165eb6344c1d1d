/*
 * Adds fuel to the light the player wears, pouring oil into a lantern or binding a second torch to
 * a torch. Both go through one routine, steered by a constant record of texts, limits and an item
 * filter. The command looks at the worn light and picks the record; the routine then asks for a
 * source, adds its fuel, settles what the light does and uses up one piece of the source. The fuel
 * of both the light and the source is held in xtra4.
 */
#include <algorithm>
#include <limits>
#include <optional>

#include "core/message.h"
#include "creature/action.h"
#include "game/command/item_commands.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/light_fuel.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/item_count.h"
#include "object/object_list.h"
#include "object/prompt/item_prompt.h"

namespace {

constexpr int refuel_energy = 50;
constexpr int torch_bonus_fuel = 5;

/// The words and numbers that set pouring oil into a lantern apart from binding torches together.
struct Refuelling {
    const char* question;
    const char* none_message;
    // Filter for the item prompt; only objects it accepts are offered as fuel.
    bool (*fits)(creature_record&, const object_record&);
    // Added on top of the source's own fuel: 0 for oil, 5 for torches.
    int extra_fuel;
    int max_fuel;
    const char* done;
    const char* put_out;
    const char* stays_dark;
    const char* full;
    const char* brighter; ///< Null for the lantern, which says nothing more.
};

// Another lantern serves as well as a flask, since its fuel is read from the same field.
bool is_lamp_fuel(creature_record&, const object_record& object) {
    return object.tval == Tval::flask || (object.tval == Tval::light && object.sval == sval::light::lantern);
}

bool is_torch_item(creature_record&, const object_record& object) {
    return object.tval == Tval::light && object.sval == sval::light::torch;
}

constexpr Refuelling lamp_refuelling = {"どの油つぼから注ぎますか? ",
                                        "油つぼがない。",
                                        is_lamp_fuel,
                                        0,
                                        lantern_fuel_capacity,
                                        "ランプに油を注いだ。",
                                        "ランプが消えてしまった！",
                                        "しかしランプは全く光らない。",
                                        "ランプの油は一杯だ。",
                                        nullptr};

constexpr Refuelling torch_refuelling = {"どの松明で明かりを強めますか? ",
                                         "他に松明がない。",
                                         is_torch_item,
                                         torch_bonus_fuel,
                                         torch_fuel_capacity,
                                         "松明を結合した。",
                                         "松明が消えてしまった！",
                                         "しかし松明は全く光らない。",
                                         "松明の寿命は十分だ。",
                                         "松明はいっそう明るく輝いた。"};

bool darkens(const object_record& object) {
    return object.name2 == ego_id::light_darkness;
}

// Takes one piece from the pack or floor stack the source names. The count message comes before
// the emptied slot is removed, while the slot still holds the object it describes.
void use_up_source(creature_record& player, ItemRef source) {
    if (source.is_in_inventory()) {
        change_pack_item_count(-1, player, source.slot());
        describe_pack_item_count(source.slot(), player);
        remove_empty_pack_item(source.slot(), player);
        return;
    }
    object_record& object = *source;
    // The count is stored in a byte, so the int result is held to 0 to 255 before it is narrowed.
    object.number = static_cast<std::uint8_t>(std::clamp(object.number - 1, 0, 255));
    describe_floor_item_count(source.floor_index());
    if (object.number == 0) free_object_slot(source.floor_index());
}

void refuel(const Refuelling& kind) {
    creature_record& player = player_creature;
    const std::optional<ItemRef> source = prompt_select_item(
        player,
        {.question = kind.question, .none_message = kind.none_message, .sources = pack_or_floor, .hook = kind.fits});
    // Cancelling leaves the light, the fuel and the turn's energy untouched.
    if (!source) return;

    object_record& light = player.inventory[slot::light];
    // Refers to the stack itself and not to a copy, so every reading of it must come before the
    // source is used up below.
    const object_record& fuel = **source;
    const int most_fuel = std::numeric_limits<std::int16_t>::max();
    // The sum is made in int and capped at 32767 before it goes back into 16 bits, where a larger
    // one would not fit. A torch with 2000 turns bound to one with 1500 gets 2000 + 1500 + 5 =
    // 3505. The cap to the light's own capacity follows later.
    light.xtra4 = static_cast<std::int16_t>(std::min(light.xtra4 + fuel.xtra4 + kind.extra_fuel, most_fuel));
    command_energy = refuel_energy;
    show_message(kind.done);

    // Fuel of darkness empties the light whatever it held before. This test reads the sum, so the
    // light is said to go out whenever either side had any fuel.
    if (darkens(fuel) && light.xtra4 > 0) {
        light.xtra4 = 0;
        show_message(kind.put_out);
    } else if (darkens(fuel) || darkens(light)) {
        light.xtra4 = 0;
        show_message(kind.stays_dark);
    } else if (light.xtra4 >= kind.max_fuel) {
        light.xtra4 = static_cast<std::int16_t>(kind.max_fuel);
        show_message(kind.full);
    } else if (kind.brighter != nullptr) {
        show_message(kind.brighter);
    }
    use_up_source(player, *source);
    // The fuel may have risen from 0 or dropped to it, so the light radius has to be worked out
    // again.
    player.update_word |= Update::light_radius;
}

} // namespace

void refuel_lamp() {
    refuel(lamp_refuelling);
}

void refuel_torch() {
    refuel(torch_refuelling);
}

// The choice depends on the worn light alone. An empty slot, or an object there that is no light,
// is turned away first, so sval is compared only for lights.
void refuel_light_command() {
    creature_record& player = player_creature;
    end_action_in_form(player);
    const object_record& light = player.inventory[slot::light];
    if (!light.exists() || light.tval != Tval::light) {
        show_message("光源を装備していない。");
    } else if (light.sval == sval::light::lantern) {
        refuel_lamp();
    } else if (light.sval == sval::light::torch) {
        refuel_torch();
    } else {
        show_message("この光源は寿命を延ばせない。");
    }
}
