#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/command_state.h"
#include "core/message.h"
#include "core/message_log.h"
#include "creature/action.h"
#include "creature/experience.h"
#include "effect/wards.h"
#include "game/loop/class_commands.h"
#include "magic/mind/mind_power.h"
#include "magic/monster_power/imitation.h"
#include "magic/monster_power/learned_power.h"
#include "magic/monster_power/monster_power_table.h"
#include "magic/power/special_power.h"
#include "model/object.h"
#include "model/player_turn.h"
#include "monster/monster_test.h"
#include "monster/turn/monster_turn.h"
#include "support/consistency.h"

namespace {

constexpr int greatest_stat = 18 + 220;
constexpr int tough = 30000;
constexpr int plenty_of_hit_points = 5000;
constexpr int full_turn = 100;

const std::vector<std::string> cancelling = {"\033", "\033", "\033", "\033", "\033", "\033"};
const std::vector<std::string> answering = {"6", "y", "a", "\r", "\033", "\033", "\033", "\033", "\033", "\033"};

/// What one use through the cast command did.
struct Outcome {
    int energy;
    int mana_spent;
    int hit_points_spent;
};

/// What carries out a power that asks for a monster as its target, or for a grid picked with the space key.
const std::vector<std::string> targeting = {"t", "\033", "\033", "\033", "\033", "\033"};
const std::vector<std::string> picking_a_grid = {"4", " ", "\033", "\033", "\033", "\033", "\033"};

/// The powers of a class, or of any class for `every_group`, that take other answers than the usual ones.
struct Asking {
    int group;
    std::initializer_list<int> powers;
    const std::vector<std::string>* answers;
};
constexpr int every_group = -1;

const Asking* find_row(std::span<const Asking> table, int group, int power) {
    for (const Asking& each : table) {
        const bool in_group = each.group == every_group || each.group == group;
        if (in_group && std::ranges::find(each.powers, power) != each.powers.end()) return &each;
    }
    return nullptr;
}

const std::vector<std::string>& answers_for(std::span<const Asking> table, int group, int power) {
    const Asking* row = find_row(table, group, power);
    return row != nullptr ? *row->answers : answering;
}

/// Every innate, learned and imitated power through the command that the player uses ('m'), beside a monster: once
/// with each prompt cancelled, once answered. After each use the grid, the lists, the piles and the weights agree; a
/// use that spent no time spent nothing; one that spent time paid what its row asks.
class PowerSweep : public MonsterTest {
protected:
    const decltype(screen.on_keys_exhausted) no_more_answers = screen.on_keys_exhausted;
    /// Whether the caster's gear makes nearly every use fail, so that the failures and their backlash are swept.
    bool failing = false;
    /// Whether each power is used at the lowest level that reaches it, where it is weakest, rather than at the top.
    bool at_first_level = false;

    void sweep_mind_powers();
    void sweep_learned_powers();
    void sweep_imitated_powers();

    /// A fresh floor with a monster to the east that no power kills, and a caster at the top of its form.
    creature_record& set_scene(Class which, int level) {
        // The force trainer also studies a realm, and reaches its powers through the prompt for a book.
        const Character character{.class_index = which,
                                  .first_realm = which == Class::forcetrainer ? Realm::life : Realm::none,
                                  .level = at_first_level ? std::max(level, 1) : greatest_level};
        // A newborn of high standing may start with an artifact or an ego item, whose curse or anti-magic would
        // stand between the caster and its powers; such a one is born again.
        become(character);
        while (std::ranges::any_of(player.inventory, [](const object_record& object) {
            return object.exists() && (has_artifact_name(object) || object.is_ego());
        })) {
            become(character);
        }
        if (character.level > mortal_level) {
            player.divine_rank = character.level - mortal_level; // so high a level is not for mortals
            recompute_level_quietly(player);
        }
        EXPECT_EQ(player.level, character.level);
        creature_record& monster = build_room_with_target(tough);
        for (StatValues* stats : {&player.stat_undrained, &player.stat_cap, &player.stat_limit, &player.stat_current}) {
            stats->fill(greatest_stat);
        }
        player.update_word |= Update::bonuses | Update::hit_points | Update::mana;
        settle();
        player.hp = player.max_hp = plenty_of_hit_points;
        if (failing) player.casting_penalty = 200;
        player_time_stop = false; // the world moves on between the uses
        command_energy = 0;
        command_direction = 0;
        return monster;
    }

    /// Types the keys into the command and tells what it cost.
    Outcome use(const std::vector<std::string>& keys, const std::string& label, void (*command)() = cast_by_class) {
        screen.on_keys_exhausted = no_more_answers;
        command_energy = 0;
        const int mana = player.mana;
        const int hit_points = player.hp;
        answer_in_turn(keys);
        command();
        show_message();
        EXPECT_THAT(find_inconsistencies(), testing::IsEmpty()) << label;
        const Outcome outcome{command_energy, mana - player.mana, hit_points - player.hp};
        if (outcome.energy == 0) {
            EXPECT_EQ(outcome.mana_spent, 0) << label;
            EXPECT_EQ(outcome.hit_points_spent, 0) << label;
        }
        return outcome;
    }

    static std::vector<std::string> with(std::vector<std::string> keys, const std::vector<std::string>& answers) {
        keys.insert(keys.end(), answers.begin(), answers.end());
        return keys;
    }
};

// Mind powers.

const Asking mind_answers[] = {
    {index_of(Class::forcetrainer), {9}, &targeting},
    {index_of(Class::mirror_master), {16}, &picking_a_grid},
    {index_of(Class::ninja), {12}, &targeting},
};

/// The powers whose effect itself moves the payment's own pool: the drain restores mana and the perfect world spends
/// all of it.
const Asking pool_changing_mind_powers[] = {
    {index_of(Class::mindcrafter), {11, 13}, nullptr},
};

/// The mirror master's teleports take half a turn from a mirror, when they work.
constexpr int quick_mirror_powers[] = {3, 5, 7, 16};
constexpr int half_turn = 50;

void PowerSweep::sweep_mind_powers() {
    const struct {
        Class which;
        bool on_mirror;
    } sweeps[] = {{Class::mindcrafter, false},   {Class::forcetrainer, false}, {Class::berserker, false},
                  {Class::mirror_master, false}, {Class::mirror_master, true}, {Class::ninja, false}};
    for (const auto& [which, on_mirror] : sweeps) {
        const MindKind kind = mind_kind_of(which);
        const std::vector<std::string> opening =
            which == Class::forcetrainer ? std::vector<std::string>{"w"} : std::vector<std::string>{};
        const int count = static_cast<int>(mind_powers_of(which).size());
        for (int power = 0; power < count; ++power) {
            const std::string label =
                std::to_string(index_of(which)) + " " + std::to_string(power) + (on_mirror ? " on a mirror" : "");
            const std::string letter(1, static_cast<char>('a' + power));
            const bool quick =
                on_mirror && std::ranges::find(quick_mirror_powers, power) != std::end(quick_mirror_powers);
            for (const std::vector<std::string>* answers :
                 {&cancelling, &answers_for(mind_answers, index_of(which), power)}) {
                set_scene(which, mind_powers_of(which)[static_cast<std::size_t>(power)].level);
                if (on_mirror) {
                    ASSERT_TRUE(set_mirror_on_player_grid());
                }
                player.mana = player.max_mana = std::max(player.max_mana, mind_power_cost(player, kind, power));
                const int cost = mind_power_cost(player, kind, power);
                const bool may_fail = mind_power_fail_chance(player, kind, power) > 0;
                const Outcome done = use(with(with(opening, {letter}), *answers), label);
                if (done.energy == 0) {
                    EXPECT_EQ(answers, &cancelling) << label << " was not carried out";
                    continue;
                }
                if (quick && may_fail) {
                    EXPECT_TRUE(done.energy == half_turn || done.energy == full_turn) << label;
                } else {
                    EXPECT_EQ(done.energy, quick ? half_turn : full_turn) << label;
                }
                if (find_row(pool_changing_mind_powers, index_of(which), power) != nullptr) continue;
                if (pays_with_hit_points(kind)) {
                    EXPECT_EQ(done.hit_points_spent, cost) << label;
                } else if (may_fail && kind == MindKind::psionics) {
                    EXPECT_GE(done.mana_spent, cost) << label; // a surge of the mind burns more
                } else {
                    EXPECT_EQ(done.mana_spent, cost) << label;
                }
            }
        }
    }
}

// Learned powers.

const Asking learned_answers[] = {{every_group, {2, 72, 74, 77}, &targeting}};
/// The drain of mana gives the caster what it takes.
constexpr int mana_drain = index_of(MonsterPower::mana_drain);

void PowerSweep::sweep_learned_powers() {
    for (int category = 0; category < power_category_count; ++category) {
        const auto powers = powers_in_category(static_cast<PowerCategory>(category));
        for (int entry = 0; entry < static_cast<int>(powers.size()); ++entry) {
            const MonsterPower power = powers[static_cast<std::size_t>(entry)];
            const std::string label = std::to_string(index_of(power));
            const std::vector<std::string> choice = {std::string(1, static_cast<char>('a' + category)),
                                                     std::string(1, static_cast<char>('a' + entry))};
            for (const std::vector<std::string>* answers :
                 {&cancelling, &answers_for(learned_answers, category, index_of(power))}) {
                set_scene(Class::blue_mage, monster_power_row(power).level);
                for (const MonsterPower each : powers) player.learn_power(index_of(each));
                const int cost = learned_spell_cost(player, power);
                player.mana = player.max_mana = std::max(player.max_mana, cost);
                const Outcome done = use(with(choice, *answers), label);
                if (done.energy == 0) {
                    EXPECT_EQ(answers, &cancelling) << label << " was not carried out";
                    continue;
                }
                EXPECT_EQ(done.energy, full_turn) << label;
                if (index_of(power) != mana_drain) {
                    EXPECT_EQ(done.mana_spent, cost) << label;
                }
            }
        }
    }
}

// Imitated powers.

/// What the imitator's class power asks of its mana, and from which level.
constexpr int doubled_imitation_cost = 100;
constexpr int doubled_imitation_level = 30;
/// A species' action of its own is never remembered.
constexpr int species_special = 71;
/// The imitated summons come where the imitator points.
const Asking imitated_answers[] = {
    {every_group, {2, 72, 74, 77, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95}, &targeting}};

void PowerSweep::sweep_imitated_powers() {
    constexpr int seen_damage = 50;
    for (int power = 0; power < monster_power_count; ++power) {
        if (power == species_special) continue;
        // Once by the cast command, once doubled by the class power, the first entry of the special powers.
        for (const bool doubled : {false, true}) {
            const std::string label = std::to_string(power) + (doubled ? " doubled" : "");
            for (const std::vector<std::string>* answers : {&cancelling, &answers_for(imitated_answers, 0, power)}) {
                set_scene(Class::imitator, monster_power_row(static_cast<MonsterPower>(power)).level);
                if (doubled && player.level < doubled_imitation_level) break;
                player.mana = player.max_mana;
                player.imitated_powers[0] = static_cast<std::int16_t>(power);
                player.imitated_power_levels[0] = seen_damage;
                player.imitation_count = 1;
                clear_message_log();
                const Outcome done = doubled ? use(with({"a", "a"}, *answers), label, command_special_power)
                                             : use(with({"a"}, *answers), label);
                if (done.energy == 0) {
                    EXPECT_EQ(player.imitation_count, 1) << label << " lost its entry when cancelled";
                    EXPECT_EQ(answers, &cancelling) << label << " was not carried out";
                    continue;
                }
                EXPECT_EQ(done.energy, full_turn) << label;
                if (doubled) {
                    // A special power pays from half its cost up to the whole.
                    EXPECT_GT(done.mana_spent, doubled_imitation_cost / 2) << label;
                    EXPECT_LE(done.mana_spent, doubled_imitation_cost) << label;
                } else {
                    EXPECT_EQ(done.mana_spent, 0) << label;
                }
                // A doubling that the imitator failed to set about leaves the memory as it was.
                const bool unfocused = doubled && said("充分に集中できなかった。");
                EXPECT_EQ(player.imitation_count, unfocused ? 1 : 0) << label;
                if (!unfocused) {
                    EXPECT_EQ(current_imitation_damage, doubled ? 2 * seen_damage : seen_damage) << label;
                }
            }
        }
    }
}

TEST_F(PowerSweep, EveryMindPowerThroughTheCastCommand) {
    sweep_mind_powers();
}

TEST_F(PowerSweep, EveryLearnedPowerThroughTheCastCommand) {
    sweep_learned_powers();
}

TEST_F(PowerSweep, EveryImitatedPowerThroughTheCastCommand) {
    sweep_imitated_powers();
}

/// A failed use is paid in full and takes its turn; the backlash of the mind and the hostile summons of a failed
/// learned power leave the floor as sound as a success does.
TEST_F(PowerSweep, EveryPowerFailingThroughTheCastCommand) {
    failing = true;
    sweep_mind_powers();
    sweep_learned_powers();
    sweep_imitated_powers();
}

/// The weakest form of each power: the levels below the top take the other branches of many effects.
TEST_F(PowerSweep, EveryPowerAtItsFirstLevelThroughTheCastCommand) {
    at_first_level = true;
    sweep_mind_powers();
    sweep_learned_powers();
    sweep_imitated_powers();
}

// Powers that a monster really used.

class PowersSeenInPlay : public PowerSweep {
protected:
    /// A monster of one power that never fails, five grids east of the player, ready to act.
    creature_record& caster_of(Trait power) {
        build_floor({"XXXXXXXXXXXX", "X@.........X", "X..........X", "XXXXXXXXXXXX"});
        Species& species = define_species(first_row, {power, Trait::dull_witted}, 100);
        species.spell_freq = 100;
        creature_record& caster = add_monster({1, 6}, first_row);
        caster.hp = caster.max_hp = tough;
        caster.monster_flags.clear(MonsterFlag::just_born);
        settle();
        player.hp = player.max_hp = plenty_of_hit_points;
        return caster;
    }

    /// What a use of the power shows on the floor: the caster hurt, or more monsters.
    enum class Sign { hurts, summons };
    struct Case {
        Trait trait;
        MonsterPower power;
        PowerCategory category;
        Sign sign;
        const char* answer; ///< To the direction or the target prompt of the imitation.
    };
    static constexpr Case cases[] = {
        {Trait::cast_magic_missile, MonsterPower::magic_missile, PowerCategory::bolts, Sign::hurts, "6"},
        {Trait::cast_fire_ball, MonsterPower::fire_ball, PowerCategory::balls, Sign::hurts, "6"},
        {Trait::breathes_fire, MonsterPower::breathe_fire, PowerCategory::breaths, Sign::hurts, "6"},
        {Trait::summons_one_monster, MonsterPower::summon_one_monster, PowerCategory::summons, Sign::summons, "t"},
    };

    /// Whether the use did what the power does, unless it failed; false when it failed.
    static bool expect_sign(const Case& row, const creature_record& caster, int monsters, int damage = 0) {
        if (said("魔法をうまく唱えられなかった。") || said("ものまねに失敗した！")) return false;
        if (row.sign == Sign::summons) {
            EXPECT_GT(live_monster_count, monsters);
        } else if (damage > 0) {
            EXPECT_EQ(caster.hp, tough - damage);
        } else {
            EXPECT_LT(caster.hp, tough);
        }
        return true;
    }
};

TEST_F(PowersSeenInPlay, ABlueMageLearnsWhatAMonsterCastAtItAndCastsItBack) {
    for (const Case& row : cases) {
        SCOPED_TRACE(index_of(row.power));
        set_scene(Class::blue_mage, greatest_level);
        clear_monster_list();
        creature_record& caster = caster_of(row.trait);
        set_creature_action(player, Action::learning);
        // Level 50 rolls 1d120 against the power's level + 40: a few turns of the monster are enough.
        for (int turn = 0; turn < 20 && !player.has_learned_power(index_of(row.power)); ++turn) {
            player.hp = plenty_of_hit_points;
            take_monster_turn(player, caster);
        }
        ASSERT_TRUE(player.has_learned_power(index_of(row.power)));
        EXPECT_TRUE(said(std::string(monster_power_row(row.power).name) + "を学習した！"));

        set_creature_action(player, Action::none);
        clear_message_log();
        player.mana = player.max_mana;
        const int monsters = live_monster_count;
        const auto listed_powers = powers_in_category(row.category);
        const auto entry = std::ranges::find(listed_powers, row.power) - listed_powers.begin();
        const Outcome done = use({std::string(1, static_cast<char>('a' + index_of(row.category))),
                                  std::string(1, static_cast<char>('a' + entry)), "6"},
                                 "learned");
        EXPECT_EQ(done.energy, full_turn);
        EXPECT_EQ(done.mana_spent, learned_spell_cost(player, row.power));
        expect_sign(row, caster, monsters);
    }
}

TEST_F(PowersSeenInPlay, AnImitatorRepeatsWhatAMonsterCastAtIt) {
    for (const Case& row : cases) {
        SCOPED_TRACE(index_of(row.power));
        set_scene(Class::imitator, greatest_level);
        clear_monster_list();
        creature_record& caster = caster_of(row.trait);
        take_monster_turn(player, caster);
        ASSERT_EQ(player.imitation_count, 1);
        EXPECT_EQ(player.imitated_powers[0], index_of(row.power));
        const int damage = player.imitated_power_levels[0];
        EXPECT_EQ(damage > 0, row.sign == Sign::hurts);

        clear_message_log();
        const int monsters = live_monster_count;
        const Outcome done = use({"a", row.answer}, "imitated");
        EXPECT_EQ(done.energy, full_turn);
        EXPECT_EQ(player.imitation_count, 0);
        // What an imitator calls up serves it.
        if (expect_sign(row, caster, monsters, damage) && row.sign == Sign::summons) {
            EXPECT_GT(pet_count, 0);
        }
    }
}

} // namespace
