/*
 * Takes the magic of a chosen stack of staffs, wands or rods into the player's own store and uses
 * the stack up. The kind of device fixes one entry in the store. Rods add only to the entry's
 * count, while staffs and wands add to a count and to a value of stored charge. A cancelled or
 * refused choice returns false before the store, the stack or the energy is touched.
 */
#include <algorithm>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "effect/item/charges.h"
#include "magic/device/absorbed_device.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/prompt/item_prompt.h"

namespace {

constexpr int most_absorbed = 99;

/// Says why the device cannot be taken in, if it cannot.
bool refuse_device(const object_record& device) {
    if (device.tval == Tval::staff && device.sval == sval::staff::nothing) {
        show_message("この杖には発動の為の能力は何も備わっていないようだ。");
    } else if (!device.ident.has(Ident::known) && !(kind_has_easy_knowledge(device.kind) && is_kind_aware(device))) {
        // Knowing the kind is enough where the kind has easy knowledge. This test precedes the one
        // for charging, so an unidentified device does not reveal that it is charging.
        show_message("鑑定されていないと取り込めない。");
    } else if (device.timeout != 0) {
        show_message("充填中のアイテムは取り込めない。");
    } else {
        return false;
    }
    return true;
}

// Staffs, wands and rods share one row of entries, with wands and rods shifted by their own
// starts. Anything that is neither wand nor rod is placed as a staff.
int absorbed_entry_of(const object_record& device) {
    if (device.tval == Tval::wand) return first_absorbed_wand + device.sval;
    if (device.tval == Tval::rod) return first_absorbed_rod + device.sval;
    return device.sval;
}

void add_count(creature_record& player, int entry, int amount) {
    std::uint8_t& count = player.absorbed_device_count(entry);
    // The sum is formed as an int and capped at 99 before it is narrowed, so it cannot wrap.
    count = static_cast<std::uint8_t>(std::min(count + amount, most_absorbed));
}

/// Each device of the stack adds its share of charges; an entry that holds some already takes a third to two
/// thirds of each share, at least one. The whole charge goes into the store at every step.
void absorb_charges(creature_record& player, const object_record& device, int entry) {
    int charges = device.pval;
    for (int left = device.number; left >= 1; --left) {
        // A staff's `pval` counts for each piece, while a wand's is shared by the stack and split
        // with rounding up. Three wands with 10 charges have shares of 4, 3 and 3. Into an empty
        // entry the first adds 4, and the others, now reduced, add 1 each: 6 in all.
        int gain = device.tval == Tval::staff ? charges : (charges + left - 1) / left;
        if (player.absorbed_device_count(entry) > 0) {
            gain = std::max((256 * gain / 3 + random_below(256 * gain / 3)) / 256, 1);
        }
        add_count(player, entry, gain);
        std::int32_t& value = player.absorbed_device_value(entry);
        // The stored charge never passes what the entry's count can hold, nor the overall limit of
        // 99 units.
        value = std::min({value + charges * absorbed_charge_unit, most_absorbed * absorbed_charge_unit,
                          player.absorbed_device_count(entry) * absorbed_charge_unit});
        // The full share leaves the pool, not the reduced gain.
        if (device.tval == Tval::wand) charges -= (charges + left - 1) / left;
    }
}

} // namespace

bool absorb_device_magic() {
    creature_record& player = player_creature;
    const std::optional<ItemRef> chosen = prompt_select_item(
        player, {.question = "どのアイテムの魔力を取り込みますか? ",
                 .none_message = "魔力を取り込めるアイテムがない。",
                 .sources = pack_or_floor,
                 .hook = [](creature_record&, const object_record& object) { return item_is_rechargeable(object); }});
    if (!chosen) return false;
    // A copy, so the size of the stack is still at hand when the stack itself is used up.
    const object_record device = chosen->object();
    if (refuse_device(device)) return false;

    const int entry = absorbed_entry_of(device);
    if (device.tval == Tval::rod) {
        add_count(player, entry, device.number);
    } else {
        absorb_charges(player, device, entry);
    }
    show_message_formatted("%sの魔力を取り込んだ。", describe_object(player, device));
    use_up_item(*chosen, device.number);
    command_energy = normal_action_energy;
    return true;
}
