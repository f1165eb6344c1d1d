/*
 * Counts, charges for, dismisses and names the player's pets. pet_upkeep recounts them and stores
 * the share of upkeep that exceeds what the player's level covers. dismiss_pets_command takes a
 * sorted list, asks about each pet until told to release all unnamed ones, and hands those to go
 * to release_pet. It does not refresh the count itself, so callers follow it with pet_upkeep.
 * rename_pet works on a pet picked by targeting.
 */
#include "monster/pet/pets.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/prompt.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "creature/class_table.h"
#include "creature/pending.h"
#include "creature/traits.h"
#include "game/panel.h"
#include "game/target/targeting.h"
#include "model/options.h"
#include "model/target.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "save/play_record.h"
#include "world/disturb.h"
#include "world/map/drawing.h"

namespace {

constexpr int max_upkeep = 1000;
constexpr int max_pet_name_bytes = 15;

bool is_unique(const creature_record& pet) {
    return species_info[pet.species].is_unique();
}

/// Cavalry keeps its mount cheaply, and one more steed if that is its first unique.
int unique_pet_cost(const creature_record& pet, bool first_unique) {
    // For a unique pet of level 25 the weight is 30: a cavalry player pays 60 if it is the mount,
    // 105 if it is a rideable first unique, and 300 otherwise, as other classes do.
    const int weight = pet.level + 5;
    if (player_creature.class_index == Class::cavalry) {
        if (is_player_mount(pet)) return weight * 2;
        if (first_unique && creature_has_trait(Trait::rideable, pet)) return weight * 7 / 2;
    }
    return weight * 10;
}

// Such a pet is spared when all unnamed ones are released, and needs a second confirmation when
// released singly.
bool is_cherished(const creature_record& pet) {
    return is_player_mount(pet) || pet.pet_name_index != 0;
}

// The pointers lead into monster_list, so they hold only while its slots are not moved and the
// vector does not grow.
std::vector<creature_record*> pets_in_menu_order() {
    std::vector<creature_record*> pets;
    for (creature_record& monster : living_monsters_last_first()) {
        if (monster.is_pet()) pets.push_back(&monster);
    }
    std::ranges::sort(pets, [](const auto* a, const auto* b) { return compare_pets_for_menu(*a, *b); });
    return pets;
}

enum class Dismissal { keep, release, all_unnamed };

Dismissal ask_dismissal(const creature_record& pet, const std::string& name, int pets_left) {
    if (!is_player_mount(pet)) track_monster_health(pet.list_index);
    // Pending work is done first, so that the health display shows the pet in question before the
    // player answers.
    process_all_pending(player_creature);
    show_message();
    clear_line_and_put_text(0, 0, format_text("%sを放しますか？ [Yes/No/Unnamed (%d体)]", name, pets_left));
    if (pet.is_visible && is_on_panel(pet.pos())) move_cursor_to_grid(pet.pos());

    while (true) {
        const int code = to_upper(read_key());
        if (code == 'U') return Dismissal::all_unnamed;
        if (code == 'N' || code == key::escape) return Dismissal::keep;
        // Only this answer leads on to the confirmation below; the other accepted keys return
        // directly.
        if (code == 'Y') break;
        beep_and_discard_keys();
    }
    const bool sure = !is_cherished(pet) || ask_yes_no(format_text("本当によろしいですか？ (%s) ", name));
    return sure ? Dismissal::release : Dismissal::keep;
}

// Everything that needs the pet comes before its record is deleted. The name is passed in
// ready-made for the same reason. A mount is first dismounted, so that mount_index does not go on
// pointing at an emptied slot.
void release_pet(creature_record& pet, const std::string& name) {
    record_named_pet_event(PetEvent::dismissed, pet);
    if (is_player_mount(pet)) {
        show_message_formatted("%sから降りた。", name);
        player_creature.mount_index = 0;
        player_creature.update_word |= Update::bonuses | Update::light;
        redraw_word |= Redraw::extras | Redraw::mount_health;
    }
    add_to_message_log(format_text("%s を放した。", name));
    window_word |= Window::messages;
    process_window_flags();
    delete_monster_record(pet);
}

} // namespace

int pet_upkeep() {
    if (pet_upkeep_percent != 0) player_creature.update_word |= Update::bonuses;

    int cost = 0;
    bool first_unique = true;
    pet_count = 0;
    for (const creature_record& pet : living_monsters_last_first()) {
        if (!pet.is_pet()) continue;
        ++pet_count;
        // The flag is used up by the first unique met, which is the one in the highest slot, even
        // if that pet is the mount or cannot be ridden.
        cost += is_unique(pet) ? unique_pet_cost(pet, std::exchange(first_unique, false)) : pet.level;
    }

    const int divisor = class_table[class_row(player_creature.class_index)].pet_upkeep_divisor;
    // At player level 30 with a divisor of 20, the first 30 * 80 / 20 = 120 points are free, so a
    // cost of 150 gives 30. The result stays between 0 and max_upkeep.
    return pet_upkeep_percent = std::clamp(cost - player_creature.level * 80 / divisor, 0, max_upkeep);
}

// Compares field by field, larger first: the mount, then named pets, those without a parent,
// uniques, higher level, more hit points. The negated slot number puts lower slots first and
// settles all ties between different pets.
bool compare_pets_for_menu(const creature_record& a, const creature_record& b) {
    const auto rank = [](const creature_record& pet) {
        return std::tuple(is_player_mount(pet), pet.pet_name_index != 0, pet.parent_index == 0, is_unique(pet),
                          pet.level, pet.hp, -pet.list_index);
    };
    return rank(a) > rank(b);
}

void dismiss_pets_command() {
    const std::vector<creature_record*> pets = pets_in_menu_order();
    int pets_left = static_cast<int>(pets.size());
    int released = 0;
    bool all_unnamed = false;

    for (creature_record* pet : pets) {
        const std::string name = describe_creature(*pet, Describe::assume_visible);
        // Once all unnamed pets are to go, no more questions are asked. The number shown still
        // includes the pet being asked about.
        const Dismissal answer = all_unnamed ? Dismissal::all_unnamed : ask_dismissal(*pet, name, pets_left--);
        all_unnamed = answer == Dismissal::all_unnamed;
        // An answer for all unnamed pets also covers the current one, unless it is the mount or
        // has a name.
        if (answer == Dismissal::keep || (all_unnamed && is_cherished(*pet))) continue;
        release_pet(*pet, name);
        ++released;
    }

    show_message_formatted("%d 体のペットを放しました。", released);
    if (released == 0 && all_unnamed) show_message("'U'nnamed は、乗馬以外の名前のないペットだけを全て解放します。");
}

void rename_pet() {
    // Lets targeting pick pets for the length of this command.
    const ScopedValue pets_too(target_pet, true);
    if (!interactive_target(player_creature, TargetMode::target)) return;
    creature_record* pet = monster_at(target_pos);
    if (pet == nullptr) return;
    if (!pet->is_pet()) return show_message("そのモンスターはペットではない。");
    if (is_unique(*pet)) return show_message("そのモンスターの名前は変えられない！");

    show_message_formatted("%sに名前をつける。", describe_creature(*pet));
    const auto name = ask_for_text("名前: ", get_shared_string(pet->pet_name_index), max_pet_name_bytes);
    // Cancelling keeps the old name, whereas an empty text removes it.
    if (!name) return;

    if (name->empty()) {
        // Recorded before the name is cleared, while the branch below records after setting it, so
        // in both cases the pet bears the name at that moment.
        record_named_pet_event(PetEvent::unnamed, *pet);
        pet->pet_name_index = 0;
    } else {
        pet->pet_name_index = add_shared_string(*name);
        record_named_pet_event(PetEvent::named, *pet);
    }
}
