#include <algorithm>
#include <array>
#include <vector>

#include "core/message.h"
#include "core/partition_sort.h"
#include "core/random.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/earthquake.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/item/identify.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "magic/device/activation.h"
#include "magic/device/activation_effects.h"
#include "magic/device/activation_rows.h"
#include "magic/device/capture_ball.h"
#include "magic/device/cures.h"
#include "magic/device/fixed_activation_effects.h"
#include "magic/device/item_use.h"
#include "magic/power/power_effects.h"
#include "model/ego_id.h"
#include "model/flag_words.h"
#include "model/player_turn.h"
#include "model/species.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/artifact/random_activation.h"
#include "object/smith/added_essence.h"

namespace {

namespace ego = ego_id;

template <bool (*Set)(creature_record&, int, bool)>
void resist(ActivationUse& use) {
    Set(use.player, 21 + random_below(20), false);
}

void earthquake(ActivationUse& use) {
    quake_area(&use.player, use.player.pos(), 5);
}

constexpr ActivationRow essence_rows[] = {
    {added_essence::earthquake, "", earthquake, plus_up_to(101, 99)},
    {added_essence::activate_resist_acid, "", resist<set_timed_resist_acid>, plus_up_to(50, 49)},
    {added_essence::activate_resist_lightning, "", resist<set_timed_resist_elec>, plus_up_to(50, 49)},
    {added_essence::activate_resist_fire, "", resist<set_timed_resist_fire>, plus_up_to(50, 49)},
    {added_essence::activate_resist_cold, "", resist<set_timed_resist_cold>, plus_up_to(50, 49)},
};

constexpr ActivationRow ego_rows[] = {
    {ego::unstable, "", teleport<100>, plus_up_to(51, 49)},
    {ego::light_illumination, "", light, plus_up_to(10, 9)},
    {ego::earthquake, "", earthquake, plus_up_to(101, 99)},
    {ego::short_teleport, "", teleport<10>, plus_up_to(11, 9)},
};

/// A lantern or torch of illumination needs fuel to shine; without it no time passes.
bool is_out_of_fuel(const object_record& object) {
    return object.name2 == ego::light_illumination && object.tval == Tval::light &&
           (object.sval == sval::light::torch || object.sval == sval::light::lantern) && object.xtra4 == 0;
}

/// A breath from a ring, with the resistance that a ring of that element adds.
template <effect_type Effect, int ElementSval, bool (*Set)(creature_record&, int, bool)>
void ring_breath(ActivationUse& use) {
    launch_ball(use.player, use.direction, Effect, 200, -2);
    if (use.object.sval == ElementSval) {
        Set(use.player, 21 + random_below(20), false);
    } else {
        start_recharge(use.object, fixed(250), use.level);
        use.recharge = false;
    }
}

void berserk(ActivationUse& use) {
    cure_ailments(use.player, Ailment::fear);
    set_timed_berserk(use.player, rage_turns());
}

/// Far enough to reach every grid of a floor.
constexpr int whole_floor_range = 255;

void detect_monsters(ActivationUse& use) {
    reveal_invisible_monsters(use.player, whole_floor_range);
    reveal_monsters(use.player, whole_floor_range);
}

void ultimate_resistance(ActivationUse& use) {
    const int turns = 26 + random_below(25);
    cure_ailments(use.player, Ailment::fear);
    for (const auto set :
         {set_timed_hero, set_timed_blessed, set_timed_resist_acid, set_timed_resist_elec, set_timed_resist_fire,
          set_timed_resist_cold, set_timed_resist_poison, set_timed_resist_all}) {
        set(use.player, turns, false);
    }
    heal_hit_points(use.player, 10);
}

constexpr Aim aimed = Aim::after_message;

constexpr ActivationRow ring_ego_rows[] = {
    {ego::ring_heroism, "", heroism, plus_up_to(101, 99)},
    {ego::ring_magic_missile, "", bolt<GF_MISSILE, 2, 6>, fixed(2), aimed},
    {ego::ring_fire_bolt, "", bolt<GF_FIRE, 9, 8>, plus_up_to(8, 7), aimed},
    {ego::ring_cold_bolt, "", bolt<GF_COLD, 6, 8>, plus_up_to(7, 6), aimed},
    {ego::ring_lightning_bolt, "", bolt<GF_ELEC, 4, 8>, plus_up_to(5, 4), aimed},
    {ego::ring_acid_bolt, "", bolt<GF_ACID, 5, 8>, plus_up_to(6, 5), aimed},
    {ego::ring_mana_bolt, "", [](ActivationUse& use) { aim_bolt_from_player(use.direction, bolt_flags, GF_MANA, 120); },
     plus_up_to(120, 119), aimed},
    {ego::ring_fire_ball, "", ball<GF_FIRE, 100, 2>, plus_up_to(80, 79), aimed},
    {ego::ring_cold_ball, "", ball<GF_COLD, 100, 2>, plus_up_to(80, 79), aimed},
    {ego::ring_lightning_ball, "", ball<GF_ELEC, 100, 2>, plus_up_to(80, 79), aimed},
    {ego::ring_acid_ball, "", ball<GF_ACID, 100, 2>, plus_up_to(80, 79), aimed},
    {ego::ring_mana_ball, "", ball<GF_MANA, 250, 2>, fixed(300), aimed},
    {ego::ring_fire_breath, "", ring_breath<GF_FIRE, sval::ring::fire, set_timed_resist_fire>, fixed(200), aimed},
    {ego::ring_cold_breath, "", ring_breath<GF_COLD, sval::ring::cold, set_timed_resist_cold>, fixed(200), aimed},
    {ego::ring_haste, "", [](ActivationUse& use) { set_timed_fast(use.player, 16 + random_below(30)); }, fixed(100)},
    {ego::ring_berserk, "", berserk, plus_up_to(75, 74)},
    {ego::ring_detect_monsters, "", detect_monsters, fixed(150)},
    {ego::ring_teleport_other, "", [](ActivationUse& use) { aim_teleport_other_beam(use.direction); }, fixed(150),
     aimed},
    {ego::ring_ultimate_resistance, "", ultimate_resistance, fixed(777)},
};

/// An elemental ring bursts with its element and guards against it.
template <effect_type Effect, bool (*Set)(creature_record&, int, bool)>
void element_ring(ActivationUse& use) {
    launch_ball(use.player, use.direction, Effect, 100, 2);
    Set(use.player, 21 + random_below(20), false);
}

constexpr ActivationRow ring_sval_rows[] = {
    {sval::ring::acid, "", element_ring<GF_ACID, set_timed_resist_acid>, plus_up_to(50, 49), aimed},
    {sval::ring::fire, "", element_ring<GF_FIRE, set_timed_resist_fire>, plus_up_to(50, 49), aimed},
    {sval::ring::cold, "", element_ring<GF_COLD, set_timed_resist_cold>, plus_up_to(50, 49), aimed},
    {sval::ring::lightning, "", element_ring<GF_ELEC, set_timed_resist_elec>, plus_up_to(50, 49), aimed},
};

constexpr ActivationRow amulet_rows[] = {
    {ego::amulet_identify, "", [](ActivationUse& use) { use.recharge = identify_chosen_item(use.player); }, fixed(10)},
    {ego::amulet_charm, "", [](ActivationUse& use) { aim_charm_monster_bolt(use.direction, std::max(20, use.level)); },
     fixed(200), aimed},
    {ego::amulet_short_teleport, "", teleport<10>, plus_up_to(10, 9)},
    {ego::amulet_teleport, "", teleport<100>, plus_up_to(50, 49)},
    {ego::amulet_dimension_door, "", [](ActivationUse& use) { step_through_to_chosen_grid(use.player); }, fixed(200)},
    {ego::amulet_resist_fire, "", resist<set_timed_resist_fire>, plus_up_to(50, 49)},
    {ego::amulet_resist_cold, "", resist<set_timed_resist_cold>, plus_up_to(50, 49)},
    {ego::amulet_resist_lightning, "", resist<set_timed_resist_elec>, plus_up_to(50, 49)},
    {ego::amulet_resist_acid, "", resist<set_timed_resist_acid>, plus_up_to(50, 49)},
    {ego::amulet_detection, "", [](ActivationUse& use) { reveal_all_nearby(use.player, default_detection_range); },
     plus_up_to(55, 54)},
};

/// Rows whose effect is the table's own; a ring with an unknown ego falls through to its subtype.
bool activate_from(std::span<const ActivationRow> rows, int key, object_record& object) {
    const ActivationRow* row = find_activation_row(rows, key);
    if (row != nullptr) carry_out_activation(*row, object);
    return row != nullptr;
}

/// A ring of a subtype without a row still asks for its direction, and then does nothing.
void activate_ring(object_record& object) {
    if (activate_from(ring_ego_rows, object.name2, object)) return;
    if (activate_from(ring_sval_rows, object.sval, object)) return;
    static_cast<void>(ask_device_direction(player_creature, false));
}

void call_pets(object_record& object) {
    creature_record& player = player_creature;
    stop_song_and_all_chants(player);
    std::vector<int> pets;
    for (int index = 1; index < monster_list_end; ++index) {
        const creature_record& monster = monster_list[index];
        if (monster.species != 0 && monster.is_pet() && index != player.mount_index) pets.push_back(index);
    }
    sort_with_hooks(pets, [](int a, int b) { return compare_creatures_for_list(a, b); });
    for (const int index : pets) teleport_creature_to(monster_list[index], player.pos(), 100, Teleport::any_terrain);
    start_recharge(object, plus_up_to(101, 99), player.level);
}

/// The breath of a dragon armour: the element, and the word that names it.
struct DragonBreath {
    effect_type effect;
    const char* word;
};

struct DragonArmour {
    int sval;
    std::array<DragonBreath, 4> breaths; ///< One is drawn among those with an effect.
    int damage;
    Recharge recharge;
    bool full_stop = true;
    const char* message = nullptr; ///< The whole line of an armour that has a single breath.
};

constexpr DragonArmour dragon_armours[] = {
    {sval::dragon_armour::acid, {{{GF_ACID, "酸"}}}, 130, plus_up_to(150, 149), true, "あなたは酸のブレスを吐いた。"},
    {sval::dragon_armour::lightning,
     {{{GF_ELEC, "稲妻"}}},
     100,
     plus_up_to(150, 149),
     true,
     "あなたは稲妻のブレスを吐いた。"},
    {sval::dragon_armour::cold,
     {{{GF_COLD, "冷気"}}},
     110,
     plus_up_to(150, 149),
     true,
     "あなたは冷気のブレスを吐いた。"},
    {sval::dragon_armour::fire,
     {{{GF_FIRE, "火炎"}}},
     200,
     plus_up_to(200, 199),
     true,
     "あなたは火炎のブレスを吐いた。"},
    {sval::dragon_armour::poison,
     {{{GF_POIS, "毒ガス"}}},
     150,
     plus_up_to(180, 179),
     true,
     "あなたは毒ガスのブレスを吐いた。"},
    {sval::dragon_armour::many_hued,
     {{{GF_FIRE, "火炎"}, {GF_ELEC, "稲妻"}, {GF_COLD, "冷気"}, {GF_ACID, "酸"}}},
     250,
     plus_up_to(200, 199)},
    {sval::dragon_armour::light_and_dark, {{{GF_LITE, "閃光"}, {GF_DARK, "暗黒"}}}, 200, plus_up_to(200, 199)},
    {sval::dragon_armour::sound_and_shards, {{{GF_SHARDS, "破片"}, {GF_SOUND, "轟音"}}}, 230, plus_up_to(200, 199)},
    {sval::dragon_armour::confusion,
     {{{GF_CONFUSION, "混乱"}}},
     120,
     plus_up_to(180, 179),
     true,
     "あなたは混乱のブレスを吐いた。"},
    {sval::dragon_armour::sound,
     {{{GF_SOUND, "轟音"}}},
     130,
     plus_up_to(180, 179),
     true,
     "あなたは轟音のブレスを吐いた。"},
    {sval::dragon_armour::chaos, {{{GF_DISENCHANT, "劣化"}, {GF_CHAOS, "カオス"}}}, 220, plus_up_to(200, 199)},
    {sval::dragon_armour::balance,
     {{{GF_SHARDS, "破片"}, {GF_CHAOS, "カオス"}, {GF_DISENCHANT, "劣化"}, {GF_SOUND, "轟音"}}},
     250,
     plus_up_to(200, 199),
     false},
    {sval::dragon_armour::elements,
     {{{GF_MISSILE, "エレメント"}}},
     300,
     plus_up_to(200, 199),
     true,
     "あなたはエレメントのブレスを吐いた。"},
};

/// Many-hued armour draws among five elements; the fifth, poison, is kept apart since a row holds four.
DragonBreath draw_breath(const DragonArmour& armour) {
    if (armour.sval == sval::dragon_armour::many_hued) {
        const int draw = random_below(5);
        return draw == 4 ? DragonBreath{GF_POIS, "毒ガス"} : armour.breaths[draw];
    }
    int count = 0;
    while (count < 4 && armour.breaths[count].word != nullptr) ++count;
    return armour.breaths[random_below(count)];
}

void breathe_from_armour(object_record& object) {
    creature_record& player = player_creature;
    const auto direction = ask_aim_direction(player);
    if (!direction) return;
    stop_song_and_all_chants(player);
    const auto* armour = std::ranges::find(dragon_armours, object.sval, &DragonArmour::sval);
    if (armour == std::end(dragon_armours)) return;

    const DragonBreath breath = draw_breath(*armour);
    show_message_formatted(armour->full_stop ? "あなたは%sのブレスを吐いた。" : "あなたは%sのブレスを吐いた",
                           breath.word);
    const int radius = armour->sval == sval::dragon_armour::elements ? -3 : -2;
    launch_ball(player, *direction, breath.effect, armour->damage, radius);
    start_recharge(object, armour->recharge, player.level);
}

void activate_kind(object_record& object) {
    switch (object.tval) {
    case Tval::dragon_armour: return breathe_from_armour(object);
    case Tval::ring: return activate_ring(object);
    case Tval::amulet: static_cast<void>(activate_from(amulet_rows, object.name2, object)); return;
    case Tval::whistle: return call_pets(object);
    case Tval::capture_ball: return use_capture_ball(object);
    default: show_message("おっと、このアイテムは始動できない。");
    }
}

bool activate_special(object_record& object) {
    if (object.is_fixed_artifact()) {
        perform_fixed_artifact_activation(object);
        return true;
    }
    if (has_added_essence(object) && activate_from(essence_rows, object.xtra3, object)) return true;
    if (is_out_of_fuel(object)) {
        show_message("燃料がない。");
        command_energy = 0;
        return true;
    }
    return activate_from(ego_rows, object.name2, object);
}

} // namespace

bool compare_creatures_for_list(int a, int b) {
    const creature_record& first = monster_list[a];
    const creature_record& second = monster_list[b];
    if ((first.pet_name_index != 0) != (second.pet_name_index != 0)) return first.pet_name_index != 0;
    const Species& first_species = species_info[first.species];
    const Species& second_species = species_info[second.species];
    if (first_species.is_unique() != second_species.is_unique()) return first_species.is_unique();
    if (first_species.level != second_species.level) return first_species.level > second_species.level;
    if (first.hp != second.hp) return first.hp > second.hp;
    return a <= b;
}

void perform_activation(object_record& object) {
    if (object.is_random_artifact() && object.xtra2 != 0) {
        perform_artifact_activation(object);
    } else if (!activate_special(object)) {
        activate_kind(object);
        if (object.tval != Tval::dragon_armour) return;
    }
    window_word.set(Window::inventory | Window::equipment);
}
