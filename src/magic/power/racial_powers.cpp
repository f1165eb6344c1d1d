/*
 * Performs the racial power of the player, picked by shape first and by race1 otherwise. The
 * racial effects share one signature and are found through racial_effects. Those that need a
 * target ask for a direction before they show a message, stop a song or launch anything, and
 * return false when none is given, so a cancelled prompt costs the player nothing here. The list
 * in power_list.cpp quotes the damage of some of these powers from formulas of its own, so the
 * figures have to be kept in step by hand.
 */
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/teleport.h"
#include "effect/wards.h"
#include "game/target/direction_prompt.h"
#include "magic/power/class_powers.h"
#include "magic/power/power_effects.h"
#include "magic/power/special_power.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "world/current_dungeon.h"

namespace {

using namespace power_number;

/// A breath is a cone whose width grows with the level.
int breath_radius(const creature_record& player) {
    // The negative sign sets a breath apart from a ball, which passes a positive radius to the
    // same launch_ball. Level 14 gives -1, level 30 gives -3 and level 50 gives -4.
    return -1 - player.level / 15;
}

struct Breath {
    const char* word;
    effect_type effect;
};

bool breathe(creature_record& player, Breath breath, int damage, std::optional<int> direction) {
    if (!direction) return false;
    stop_song_and_chants();
    show_message_formatted("あなたは%sのブレスを吐いた。", breath.word);
    launch_ball(player, *direction, breath.effect, damage, breath_radius(player));
    return true;
}

bool demon_breath(creature_record& player) {
    // Either element is equally likely and is settled before the direction is asked for.
    const Breath breath = random_below(2) == 0 ? Breath{"地獄", GF_NETHER} : Breath{"火炎", GF_FIRE};
    return breathe(player, breath, 3 * player.level, ask_aim_direction(player));
}

// At level 30 this is 30 + (1 to 30) x 3, so 33 to 120. The max keeps the factor at 1 below level
// 10, where level / 10 is zero. The level must be at least 1 for the roll.
int vampire_bite_damage(const creature_record& player) {
    const int level = player.level;
    return level + (1 + random_below(level)) * std::max(level / 10, 1);
}

bool vampire_bite(creature_record& player) {
    if (dungeon_has(DungeonFlag::no_melee)) {
        show_message("なぜか攻撃することができない。");
        return false;
    }
    const std::optional<int> direction = ask_direction(player);
    if (!direction) return false;
    // The function itself is handed over, not its result. The answer is true even when the bite
    // met empty ground or a victim without life.
    drain_life_by_bite(player, *direction, vampire_bite_damage, "げぇ。ひどい味だ。");
    return true;
}

void reveal_surroundings(creature_record& player) {
    reveal_traps(player, default_detection_range);
    reveal_doors(player, default_detection_range);
    reveal_stairs(player, default_detection_range);
}

bool find_doors_and_traps(creature_record& player, int) {
    show_message("周囲を調べた。");
    reveal_surroundings(player);
    return true;
}

bool survey_surroundings(creature_record& player, int) {
    show_message("周囲を調査した。");
    reveal_surroundings(player);
    return true;
}

bool cook_ration(creature_record& player, int) {
    drop_object_near(make_plain_object(Tval::food, sval::food::ration), never_breaks, player.pos());
    show_message("食事を料理して作った。");
    return true;
}

bool blink(creature_record& player, int) {
    show_message("パッ！");
    teleport_player_by_distance(player, 10);
    return true;
}

bool go_berserk(creature_record& player, const char* shout) {
    show_message(shout);
    set_timed_afraid(player, 0);
    // Lasts 11 to level + 10 turns, so 11 to 30 at level 20. This differs from fly_into_rage,
    // whose length does not depend on the level.
    set_timed_berserk(player, 11 + random_below(player.level));
    heal_hit_points(player, 30);
    return true;
}

bool barbarian_rage(creature_record& player, int) {
    return go_berserk(player, "うぉぉおお！");
}

bool troll_rage(creature_record& player, int) {
    return go_berserk(player, "うがぁぁ！");
}

bool walk_the_pattern(creature_record& player) {
    show_message("あなたは「パターン」を心に描いてその上を歩いた...");
    set_timed_poisoned(player, 0);
    set_timed_hallucination(player, 0);
    set_timed_stun(player, 0);
    set_timed_cut(player, 0);
    set_timed_blind(player, 0);
    set_timed_afraid(player, 0);
    for (const Stat stat : all_stats) restore_stat(player, stat);
    restore_experience_level(player);
    return true;
}

bool amberite_power(creature_record& player, int number) {
    // Only second_racial selects the pattern walk; another number leads to the reality shift.
    if (number == second_racial) return walk_the_pattern(player);
    show_message("あなたは歩き周り始めた。");
    schedule_reality_shift(player);
    return true;
}

bool magic_missile(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    show_message("マジック・ミサイルを放った。");
    // Three dice at level 1 and one more for every five levels after: level 21 rolls 3 + 20 / 5 =
    // 7 dice of four sides.
    aim_bolt_or_beam_by_chance(*direction, GF_MISSILE, roll_dice(3 + (player.level - 1) / 5, 4), 10);
    return true;
}

bool venom_dart(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    show_message("毒のダーツを投げた。");
    aim_bolt_from_player(*direction, bolt_flags, GF_POIS, player.level);
    return true;
}

bool sleep_powder(creature_record& player, int) {
    show_message("あなたは魔法の粉を投げつけた...");
    // From level 25 the powder reaches everything in view rather than only the neighbours.
    if (player.level < 25) {
        sleep_monsters_adjacent();
    } else {
        sleep_all_in_view(player);
    }
    return true;
}

bool take_courage(creature_record& player, int) {
    show_message("勇気を出した。");
    set_timed_afraid(player, 0);
    return true;
}

bool blast_rune(creature_record& player, int) {
    show_message("爆発のルーンを慎重に仕掛けた...");
    inscribe_explosive_rune(player);
    return true;
}

bool dissolve_rock(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    aim_stone_to_mud_beam(*direction);
    return true;
}

bool hurl_boulder(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    show_message("巨大な岩を投げた。");
    // Multiplying first keeps the half: level 21 deals 63 / 2 = 31, the figure the power list
    // shows.
    aim_bolt_from_player(*direction, bolt_flags, GF_MISSILE, 3 * player.level / 2);
    return true;
}

bool frightening_cry(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    stop_song_and_chants();
    show_message("身の毛もよだつ叫び声を上げた！");
    aim_scare_monster_bolt(*direction, player.level);
    return true;
}

bool spit_acid(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    stop_song_and_chants();
    show_message("酸を吐いた。");
    // The damage equals the level on both sides of this test; level 25 only turns the bolt into a
    // ball of radius 2.
    if (player.level < 25) {
        aim_bolt_from_player(*direction, bolt_flags, GF_ACID, player.level);
    } else {
        launch_ball(player, *direction, GF_ACID, player.level, 2);
    }
    return true;
}

bool mind_blast(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    show_message("あなたは集中し、目が赤く輝いた...");
    aim_bolt_from_player(*direction, bolt_flags, GF_PSI, player.level);
    return true;
}

/// A Draconian who has risen far enough may breathe the element of its calling.
struct CalledBreath {
    std::initializer_list<Class> classes;
    Breath rare;
    Breath common;
};

// The first row that holds the class wins, so a class belongs in one row only. A class in no row
// keeps the basic breath.
const CalledBreath called_breaths[] = {
    {{Class::warrior, Class::ranger, Class::tourist, Class::imitator, Class::archer, Class::berserker, Class::smith},
     {"エレメント", GF_MISSILE},
     {"破片", GF_SHARDS}},
    {{Class::mage, Class::warrior_mage, Class::high_mage, Class::sorcerer, Class::magic_eater, Class::red_mage,
      Class::blue_mage, Class::mirror_master},
     {"魔力", GF_MANA},
     {"劣化", GF_DISENCHANT}},
    {{Class::priest, Class::paladin}, {"地獄の劫火", GF_HELL_FIRE}, {"聖なる炎", GF_HOLY_FIRE}},
    {{Class::rogue, Class::ninja}, {"暗黒", GF_DARK}, {"毒", GF_POIS}},
    {{Class::chaos_warrior}, {"カオス", GF_CHAOS}, {"混乱", GF_CONFUSION}},
    {{Class::monk, Class::samurai, Class::forcetrainer}, {"轟音", GF_SOUND}, {"混乱", GF_CONFUSION}},
    {{Class::mindcrafter}, {"精神エネルギー", GF_PSI}, {"混乱", GF_CONFUSION}},
    {{Class::bard}, {"混乱", GF_CONFUSION}, {"轟音", GF_SOUND}},
};

Breath breath_of_calling(const creature_record& player, Breath basic) {
    for (const CalledBreath& called : called_breaths) {
        if (std::ranges::find(called.classes, player.class_index) == called.classes.end()) continue;
        // One chance in three for the rare breath, two for the common one.
        return random_below(3) == 0 ? called.rare : called.common;
    }
    return basic;
}

bool draconian_breath(creature_record& player, int) {
    // Cold comes up one time in three. This breath is kept unless the roll below brings in the
    // calling.
    Breath breath = random_below(3) == 0 ? Breath{"冷気", GF_COLD} : Breath{"炎", GF_FIRE};
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // The roll of 1 to 100 has to be below the level: level 30 succeeds on 1 to 29, so 29 times in
    // 100, and level 1 never does. For a class in the table, about one breath in ten is then the
    // rare one at level 30.
    if (1 + random_below(100) < player.level) breath = breath_of_calling(player, breath);
    return breathe(player, breath, 2 * player.level, direction);
}

bool stretch_sideways(creature_record&, int) {
    // 31 to 50 turns, whatever the level.
    set_timed_stretched(31 + random_below(20));
    return true;
}

bool imp_fire(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    if (player.level >= 30) {
        show_message("ファイア・ボールを放った。");
        launch_ball(player, *direction, GF_FIRE, player.level, 2);
    } else {
        show_message("ファイア・ボルトを放った。");
        aim_bolt_from_player(*direction, bolt_flags, GF_FIRE, player.level);
    }
    return true;
}

// Drops the number, so that the breath shared with the demon shapes fits the signature
// racial_effects needs.
bool innate_demon_breath(creature_record& player, int) {
    return demon_breath(player);
}

struct RacialEffect {
    Race race;
    bool (*perform)(creature_record& player, int number);
};

// Looked up by race1, with one row per race. amberite_power is the one effect here that reads the
// number.
constexpr RacialEffect racial_effects[] = {
    {Race::dwarf, find_doors_and_traps},
    {Race::hobbit, cook_ration},
    {Race::gnome, blink},
    {Race::barbarian, barbarian_rage},
    {Race::amberite, amberite_power},
    {Race::dark_elf, magic_missile},
    {Race::kobold, venom_dart},
    {Race::nibelung, survey_surroundings},
    {Race::sprite, sleep_powder},
    {Race::orc, take_courage},
    {Race::troll, troll_rage},
    {Race::ogre, blast_rune},
    {Race::giant, dissolve_rock},
    {Race::cyclops, hurl_boulder},
    {Race::titan, probe_foes},
    {Race::yeek, frightening_cry},
    {Race::klackon, spit_acid},
    {Race::mind_flayer, mind_blast},
    {Race::draconian, draconian_breath},
    {Race::kutar, stretch_sideways},
    {Race::imp, imp_fire},
    {Race::demon, innate_demon_breath},
    {Race::balrog, innate_demon_breath},
};

} // namespace

bool perform_racial_power(int number) {
    creature_record& player = player_creature;
    // A changed shape takes precedence: a dwarf in vampire shape bites and cannot reach the
    // dwarf's own power through here. Shape::none goes on to the race.
    switch (player.shape_kind) {
    case Shape::demon:
    case Shape::demon_lord: return demon_breath(player);
    case Shape::vampire: return vampire_bite(player);
    case Shape::none: break;
    }
    const auto found = std::ranges::find(racial_effects, player.race1, &RacialEffect::race);
    if (found != std::end(racial_effects)) return found->perform(player, number);
    show_message("この種族は特殊な能力を持っていません。");
    // No effect ran, so command_energy is set to zero, though the answer is still true.
    command_energy = 0;
    return true;
}
