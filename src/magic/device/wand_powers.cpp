#include <algorithm>
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "effect/aim.h"
#include "magic/device/device_powers.h"
#include "magic/device/rows_by_sval.h"
#include "model/creature.h"
#include "model/sval.h"

namespace {

namespace wand = sval::wand;

/// One use of a wand or of an absorbed wand power.
struct WandUse {
    creature_record& player = player_creature;
    int level = player_creature.level;
    int direction;
    bool absorbed;
};

using WandRow = bool (*)(WandUse& use);

constexpr projection_flags monster_bolt = PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE;
constexpr projection_flags trap_and_door_beam = PROJ_BEAM | PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS;
constexpr projection_flags striking_bolt =
    PROJ_STOP_AT_CREATURE | PROJ_AFFECT_GRIDS | PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE;

/// Bolts that become beams one time in five; dice grow with the level.
template <effect_type Effect, int Base, int LevelsPerDie, int Sides>
bool bolt(WandUse& use) {
    aim_bolt_or_beam_by_chance(use.direction, Effect, roll_dice(Base + use.level / LevelsPerDie, Sides), 20);
    return true;
}

/// Balls of radius 2 whose damage grows by three quarters of the level.
template <effect_type Effect, int Base>
bool ball(WandUse& use) {
    launch_ball(use.player, use.direction, Effect, Base + 3 * use.level / 4, 2);
    return true;
}

template <effect_type Effect, int Damage>
bool breath(WandUse& use) {
    launch_ball(use.player, use.direction, Effect, Damage, -3);
    return true;
}

bool light(WandUse& use) {
    show_message("青く輝く光線が放たれた。");
    aim_weak_light_beam(use.direction);
    return true;
}

bool dragon_breath(WandUse& use) {
    struct Breath {
        effect_type effect;
        int damage;
    };
    constexpr Breath breaths[] = {{GF_ACID, 240}, {GF_ELEC, 210}, {GF_FIRE, 240}, {GF_COLD, 210}, {GF_POIS, 180}};
    const Breath& breath = breaths[random_below(5)];
    launch_ball(use.player, use.direction, breath.effect, breath.damage, -3);
    return true;
}

bool rocket(WandUse& use) {
    show_message("ロケットを発射した！");
    burst_rocket_at_target(use.player, use.direction, 250 + 3 * use.level);
    return true;
}

constexpr auto wand_rows = rows_by_sval<WandRow, wand::genocide + 1>({
    {wand::heal_monster, [](WandUse& use) { return aim_heal_monster_bolt(use.direction, roll_dice(10, 10)); }},
    {wand::haste_monster, [](WandUse& use) { return aim_haste_monster_bolt(use.direction); }},
    {wand::clone_monster, [](WandUse& use) { return aim_bolt_from_player(use.direction, monster_bolt, GF_OLD_CLONE, 0); }},
    {wand::teleport_other, [](WandUse& use) { return aim_teleport_other_beam(use.direction); }},
    {wand::disarming, [](WandUse& use) { return aim_bolt_from_player(use.direction, trap_and_door_beam, GF_KILL_TRAP, 0); }},
    {wand::door_destruction, [](WandUse& use) { return aim_bolt_from_player(use.direction, trap_and_door_beam, GF_KILL_DOOR, 0); }},
    {wand::stone_to_mud, [](WandUse& use) { return aim_stone_to_mud_beam(use.direction); }},
    {wand::light, light},
    {wand::sleep_monster, [](WandUse& use) { return aim_sleep_monster_bolt(use.direction); }},
    {wand::slow_monster, [](WandUse& use) { return aim_slow_monster_bolt(use.direction); }},
    {wand::confuse_monster, [](WandUse& use) { return aim_confuse_monster_bolt(use.direction, use.level); }},
    {wand::scare_monster, [](WandUse& use) { return aim_scare_monster_bolt(use.direction, use.level); }},
    {wand::drain_life, [](WandUse& use) { return aim_drain_life_bolt(use.direction, 80 + use.level); }},
    {wand::polymorph, [](WandUse& use) { return aim_polymorph_bolt(use.direction); }},
    {wand::stinking_cloud, [](WandUse& use) { return launch_ball(use.player, use.direction, GF_POIS, 12 + use.level / 4, 2), true; }},
    {wand::magic_missile, bolt<GF_MISSILE, 2, 10, 6>},
    {wand::acid_bolt, bolt<GF_ACID, 6, 7, 8>},
    {wand::charm_monster, [](WandUse& use) { return aim_charm_monster_bolt(use.direction, std::max(20, use.level)); }},
    {wand::fire_bolt, bolt<GF_FIRE, 7, 6, 8>},
    {wand::cold_bolt, bolt<GF_COLD, 5, 8, 8>},
    {wand::acid_ball, ball<GF_ACID, 60>},
    {wand::lightning_ball, ball<GF_ELEC, 40>},
    {wand::fire_ball, ball<GF_FIRE, 70>},
    {wand::cold_ball, ball<GF_COLD, 50>},
    {wand::wonder, [](WandUse&) { return false; }}, // Wonder is drawn again before the table is read.
    {wand::disintegrate, [](WandUse& use) {
        launch_ball(use.player, use.direction, GF_DISINTEGRATE, 201 + random_below(2 * use.level), 2);
        return true;
    }},
    {wand::fire_breath, breath<GF_FIRE, 200>},
    {wand::cold_breath, breath<GF_COLD, 180>},
    {wand::dragon_breath, dragon_breath},
    {wand::rocket, rocket},
    {wand::striking, [](WandUse& use) {
        aim_bolt_from_player(use.direction, striking_bolt, GF_METEOR, roll_dice(15 + use.level / 3, 13));
        return true;
    }},
    {wand::genocide, [](WandUse& use) {
        burst_ball_at_target(use.player, use.direction, GF_GENOCIDE, use.absorbed ? use.level + 50 : 250, 0);
        return true;
    }},
});

} // namespace

bool apply_wand_power(int sval, int direction, bool absorbed) {
    if (sval == sval::wand::wonder) sval = random_below(sval::wand::wonder);
    if (sval < 0 || sval >= static_cast<int>(wand_rows.size())) return false;
    WandUse use{.direction = direction, .absorbed = absorbed};
    return wand_rows[sval](use);
}
