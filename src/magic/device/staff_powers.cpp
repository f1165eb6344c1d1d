#include <array>

#include "core/message.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/healing.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/area/destruction.h"
#include "effect/area/earthquake.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/item/curses.h"
#include "effect/item/identify.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "magic/device/cures.h"
#include "magic/device/device_powers.h"
#include "magic/device/rows_by_sval.h"
#include "magic/device/shared_rows.h"
#include "model/creature.h"
#include "model/sval.h"
#include "world/sight/mapping.h"

namespace {

namespace staff = sval::staff;

/// One use of a staff or of an absorbed staff power.
struct StaffUse {
    creature_record& player = player_creature;
    int level = player_creature.level;
    bool& use_charge;
    bool absorbed;
    bool known;
};

using StaffRow = bool (*)(StaffUse& use);

bool darkness(StaffUse& use) {
    const bool blinded = blind_briefly(use.player);
    return darken_surroundings(use.player, 10, 3) || blinded;
}

bool slowness(StaffUse& use) {
    return set_timed_slow(use.player, use.player.timed_slow + 16 + random_below(30));
}

bool summoning(StaffUse&) {
    return summon_in_waves(summon_type::any, 4);
}

bool identify(StaffUse& use) {
    if (!identify_chosen_item(use.player)) use.use_charge = false;
    return true;
}

bool remove_curse(StaffUse& use) {
    if (lift_curses_from_equipment(use.player, false) == 0) return false;
    if (use.absorbed) {
        show_message("誰かに見守られているような気がする。");
    } else if (use.player.timed_blind == 0) {
        show_message("杖は一瞬ブルーに輝いた...");
    }
    return true;
}

bool starlight(StaffUse& use) {
    const int beams = roll_dice(5, 3);
    if (!use.absorbed && use.player.timed_blind == 0) show_message("杖の先が明るく輝いた...");
    for (int beam = 0; beam < beams; ++beam) {
        const Pos aim = random_open_grid_near(use.player);
        launch_projection(&use.player, 0, aim, roll_dice(6 + use.level / 8, 10), GF_LITE_WEAK,
                          PROJ_BEAM | PROJ_PASS_TARGET | PROJ_AFFECT_GRIDS | PROJ_AFFECT_CREATURES);
    }
    return true;
}

bool light_cure(StaffUse& use) {
    const bool healed = heal_hit_points(use.player, roll_dice(2, 8));
    return cure_ailments(use.player, Ailment::berserk) || healed;
}

bool healing(StaffUse& use) {
    const bool healed = heal_hit_points(use.player, 300);
    return cure_ailments(use.player, Ailment::stun | Ailment::cut | Ailment::berserk) || healed;
}

bool magi(StaffUse& use) {
    bool noticed = restore_stat(use.player, Stat::intelligence);
    if (refill_mana(use.player)) noticed = true;
    return cure_ailments(use.player, Ailment::berserk) || noticed;
}

bool holiness(StaffUse& use) {
    bool noticed = project_all_in_view(GF_DISP_EVIL, 150);
    const int base = use.absorbed ? 0 : use.player.timed_protection_from_evil;
    if (set_timed_protection_from_evil(use.player, base + 3 * use.level + 1 + random_below(25))) noticed = true;
    if (cure_ailments(use.player, Ailment::poison | Ailment::fear)) noticed = true;
    if (heal_hit_points(use.player, 50)) noticed = true;
    return cure_ailments(use.player, Ailment::stun | Ailment::cut) || noticed;
}

bool earthquake(StaffUse& use) {
    if (quake_area(&use.player, use.player.pos(), 10)) return true;
    show_message("ダンジョンが揺れた。");
    return false;
}

bool mana_storm(StaffUse& use) {
    show_message("強力な魔力が敵を引き裂いた！");
    launch_projection(&use.player, 5, use.player.pos(), 602 + 2 * random_below(200), GF_MANA, PROJ_AFFECT_ALL);
    if (!is_one_of(use.player.class_index, Class::mage, Class::high_mage, Class::sorcerer, Class::magic_eater,
                   Class::blue_mage)) {
        damage_creature(nullptr, use.player, DamageKind::hazard, 50, "コントロールし難い強力な魔力の解放");
    }
    return true;
}

bool nothing(StaffUse&) {
    show_message("何も起らなかった。");
    return false;
}

constexpr auto staff_rows = rows_by_sval<StaffRow, staff::nothing + 1>({
    {staff::darkness, darkness},
    {staff::slowness, slowness},
    {staff::haste_monsters, [](StaffUse& use) { return project_all_in_view(GF_OLD_SPEED, use.level); }},
    {staff::summoning, summoning},
    {staff::teleport,
     [](StaffUse& use) {
         teleport_player_by_distance(use.player, 100);
         return true;
     }},
    {staff::identify, identify},
    {staff::remove_curse, remove_curse},
    {staff::starlight, starlight},
    {staff::light, [](StaffUse& use) { return light_surroundings(use.player, roll_dice(2, 8), 2); }},
    {staff::mapping,
     [](StaffUse& use) {
         map_surroundings(use.player, default_detection_range);
         return true;
     }},
    {staff::detect_treasure, [](StaffUse& use) { return reveal_treasure(use.player); }},
    {staff::detect_objects, [](StaffUse& use) { return reveal_floor_objects(use.player, default_detection_range); }},
    {staff::detect_traps, [](StaffUse& use) { return reveal_traps(use.player, default_detection_range, use.known); }},
    {staff::detect_doors, [](StaffUse& use) { return reveal_doors_and_stairs(use.player); }},
    {staff::detect_invisible,
     [](StaffUse& use) { return reveal_invisible_monsters(use.player, default_detection_range); }},
    {staff::detect_evil, [](StaffUse&) { return false; }},
    {staff::cure_light_wounds, light_cure},
    {staff::curing, [](StaffUse& use) { return cure_ailments(use.player, bodily_ailments | Ailment::berserk); }},
    {staff::healing, healing},
    {staff::magi, magi},
    {staff::sleep_monsters, [](StaffUse& use) { return sleep_all_in_view(use.player); }},
    {staff::slow_monsters, [](StaffUse& use) { return slow_all_in_view(use.player); }},
    {staff::speed, [](StaffUse& use) { return set_timed_fast(use.player, 16 + random_below(30)); }},
    {staff::probing, [](StaffUse&) { return probe_monsters_in_view(), true; }},
    {staff::dispel_evil, [](StaffUse&) { return project_all_in_view(GF_DISP_EVIL, 80); }},
    {staff::power, [](StaffUse&) { return project_all_in_view(GF_DISP_ALL, 150); }},
    {staff::holiness, holiness},
    {staff::genocide,
     [](StaffUse& use) { return genocide_by_symbol(use.absorbed ? use.level + 50 : 200, true), true; }},
    {staff::earthquake, earthquake},
    {staff::destruction,
     [](StaffUse& use) { return obliterate_area(use.player, use.player.pos(), 13 + random_below(5)); }},
    {staff::animate_dead, [](StaffUse& use) { return animate_dead_around(&use.player, use.player.pos()); }},
    {staff::mana_storm, mana_storm},
    {staff::nothing, nothing},
});

} // namespace

bool apply_staff_power(int sval, bool& use_charge, bool absorbed, bool known) {
    if (sval < 0 || sval >= static_cast<int>(staff_rows.size())) return false;
    StaffUse use{.use_charge = use_charge, .absorbed = absorbed, .known = known};
    return staff_rows[sval](use);
}
