#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "core/message.h"
#include "creature/experience.h"
#include "effect/spell/spell_cost.h"
#include "game/world_step/upkeep.h"
#include "magic/realm/chant.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_commands.h"
#include "magic/realm/spell_table.h"
#include "magic/realm/technique_commands.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "object/books.h"
#include "support/game_test.h"

namespace {

/// The answers for a spell: a prompt that cannot be left with ESC (the symbol to wipe out) is given a key first.
std::vector<std::string> answers_for(Realm realm, int spell, std::vector<std::string> answers) {
    constexpr int wipe_out_symbol = 15;
    if (realm == Realm::death && spell == wipe_out_symbol) answers.insert(answers.begin(), "z");
    return answers;
}

/// Every spell of a realm, cast beside a monster, once with each of its prompts cancelled and once answered: whatever
/// it does, it must answer with the empty text or, having asked, with none.
class RealmSweep : public GameTest {
protected:
    /// Two turns of whatever song or chants run.
    static void keep_up(Realm realm) {
        for (int turn = 0; turn < 2; ++turn) {
            if (realm == Realm::music) resume_song();
            if (realm == Realm::hex) chant_upkeep();
        }
    }

    /// `answers` are typed one by one as the game waits: a direction, a yes, an item, a grid, then give up.
    void sweep(const Character& character, Realm realm, const std::vector<std::string>& answers) {
        become(character);
        build_room_with_target(30000);
        for (int spell = 0; spell < spells_per_realm; ++spell) {
            player.hp = player.max_hp = 5000; // the blood curse and the demon blade hurt the caster
            player.mana = player.max_mana;
            answer_in_turn(answers_for(realm, spell, answers));
            const SpellResult result = dispatch_realm_spell(player, realm, spell, spell_mode::cast);
            EXPECT_EQ(result.value_or(""), "") << index_of(realm) << " " << spell;
            keep_up(realm);
            EXPECT_EQ(dispatch_realm_spell(player, realm, spell, spell_mode::failed), "");
            show_message();
        }
    }
    void sweep(const Character& character, Realm realm) {
        sweep(character, realm, {"\033", "\033", "\033", "\033"});
        sweep(character, realm, {"6", "y", "a", "\r", "\033", "\033", "\033"});
    }
};

TEST_F(RealmSweep, Life) {
    sweep({.class_index = Class::priest, .first_realm = Realm::life, .level = greatest_level}, Realm::life);
}

TEST_F(RealmSweep, Sorcery) {
    sweep({.class_index = Class::mage, .first_realm = Realm::sorcery, .level = greatest_level}, Realm::sorcery);
}

TEST_F(RealmSweep, Nature) {
    sweep({.class_index = Class::mage, .first_realm = Realm::nature, .level = greatest_level}, Realm::nature);
}

TEST_F(RealmSweep, Chaos) {
    sweep({.class_index = Class::mage, .first_realm = Realm::chaos, .level = greatest_level}, Realm::chaos);
}

TEST_F(RealmSweep, Death) {
    sweep({.class_index = Class::mage, .first_realm = Realm::death, .level = greatest_level}, Realm::death);
}

TEST_F(RealmSweep, Trump) {
    sweep({.class_index = Class::mage, .first_realm = Realm::trump, .level = greatest_level}, Realm::trump);
}

TEST_F(RealmSweep, Arcane) {
    sweep({.class_index = Class::mage, .first_realm = Realm::arcane, .level = greatest_level}, Realm::arcane);
    EXPECT_TRUE(said("光線が放たれた。"));
}

TEST_F(RealmSweep, Craft) {
    sweep({.class_index = Class::mage, .first_realm = Realm::craft, .level = greatest_level}, Realm::craft);
}

TEST_F(RealmSweep, Daemon) {
    sweep({.class_index = Class::mage, .first_realm = Realm::daemon, .level = greatest_level}, Realm::daemon);
    EXPECT_TRUE(said("<破滅の手>を放った！"));
}

TEST_F(RealmSweep, Crusade) {
    sweep({.class_index = Class::priest, .first_realm = Realm::crusade, .level = greatest_level}, Realm::crusade);
}

TEST_F(RealmSweep, Songs) {
    sweep({.class_index = Class::bard, .first_realm = Realm::music, .level = greatest_level}, Realm::music);
    EXPECT_EQ(player.song_in_play(), Song::none); // the last failure ended the last song
}

TEST_F(RealmSweep, Techniques) {
    sweep({.class_index = Class::samurai, .first_realm = Realm::hissatsu, .level = greatest_level}, Realm::hissatsu);
}

TEST_F(RealmSweep, Hexes) {
    sweep({.class_index = Class::high_mage, .first_realm = Realm::hex, .level = greatest_level}, Realm::hex);
    EXPECT_NE(player.chant_word(), 0U);
}

/// Every spell of a realm through the command that the player uses, beside a monster: once with each prompt cancelled,
/// once answered. A cast that spent no time spent no mana; one that spent time paid its cost exactly, no more.
class CommandSweep : public GameTest {
protected:
    static constexpr int greatest_stat = 18 + 220;
    const decltype(screen.on_keys_exhausted) no_more_answers = screen.on_keys_exhausted;

    struct Outcome {
        int energy;
        int mana_spent;
        bool may_fail; ///< A failed cast is paid for, but does nothing.
    };

    void cast(const Character& character, int spell, const std::vector<std::string>& answers) {
        screen.on_keys_exhausted = no_more_answers; // nothing left over from the cast before
        command_energy = 0;
        const Realm realm = character.first_realm;
        const std::vector<std::string> asked = answers_for(realm, spell, answers);
        std::vector<std::string> keys;
        if (realm == Realm::hissatsu) {
            keys.push_back(std::string(1, "abcdefghijklmnopqrstuvwxyz012345"[spell]));
            keys.insert(keys.end(), asked.begin(), asked.end());
            answer_in_turn(keys);
            command_use_technique();
            return;
        }
        keys = {"a", std::string(1, static_cast<char>('a' + spell % spells_per_book))};
        keys.insert(keys.end(), asked.begin(), asked.end());
        answer_in_turn(keys);
        cast_command();
    }

    Outcome sweep_one(const Character& character, int spell, const std::vector<std::string>& answers) {
        become(character);
        player.divine_rank = greatest_level - mortal_level; // so high a level is not for mortals
        recompute_level_quietly(player);
        build_room_with_target(30000);
        const Realm realm = character.first_realm;
        player.spell_learned_bits[0] = ~0U;
        player.spell_proficiency.fill(1600);
        for (StatValues* stats : {&player.stat_undrained, &player.stat_cap, &player.stat_limit, &player.stat_current}) {
            stats->fill(greatest_stat);
        }
        if (realm != Realm::hissatsu) {
            empty_inventory();
            give(book_tval(realm), spell / spells_per_book);
        }
        player.update_word |= Update::bonuses | Update::hit_points | Update::mana;
        settle();
        player.hp = player.max_hp = 5000; // the blood curse and the demon blade hurt the caster
        const int cost = realm == Realm::hissatsu
                             ? realm_spell_row(player.class_index, realm, spell).mana
                             : adjusted_spell_mana_cost(player, realm, spell,
                                                        realm_spell_row(player.class_index, realm, spell).mana);
        // A samurai's mana is its fighting spirit, which may run above the usual most.
        player.mana = realm == Realm::hissatsu ? std::max(player.max_mana, cost) : player.max_mana;
        const int mana = player.mana;
        const bool may_fail = realm_spell_fail_chance(player, realm, spell) > 0;
        cast(character, spell, answers);
        const Outcome outcome{command_energy, mana - player.mana, may_fail};
        if (outcome.energy == 0) {
            EXPECT_EQ(outcome.mana_spent, 0) << index_of(realm) << " " << spell;
        } else {
            EXPECT_EQ(outcome.energy, 100) << index_of(realm) << " " << spell;
            if (!mana_changes(realm, spell)) {
                EXPECT_EQ(outcome.mana_spent, cost) << index_of(realm) << " " << spell;
            }
        }
        show_message();
        return outcome;
    }

    /// The spells whose effect itself gives or takes mana: the caster's new body has a mana of its own after a
    /// change of form, and curses and drains move mana.
    static bool mana_changes(Realm realm, int spell) {
        using enum Realm;
        return (realm == chaos && spell == 28) || (realm == daemon && spell == 30) ||
               (realm == hex && (spell == index_of(Hex::pain_to_mana) || spell == index_of(Hex::drain_curse)));
    }

    /// The spells that the answers of the sweep cannot carry out on this floor, so that they end as cancelled or
    /// refused: they want an item that the pack lacks (a device, a weapon, armour, a cursed item, a corpse), a grid,
    /// a target or a dungeon to be chosen, the town, or the '@' of the last technique.
    static bool cannot_be_carried_out_here(Realm realm, int spell) {
        struct Spells {
            Realm realm;
            std::initializer_list<int> spells;
        };
        static const Spells wanting[] = {
            {Realm::sorcery, {7, 19, 23, 29}},
            {Realm::nature, {23}},
            {Realm::chaos, {18}},
            {Realm::trump, {3, 9, 13}},
            {Realm::craft, {15, 24, 27, 28, 31}},
            {Realm::daemon, {28}},
            {Realm::hissatsu, {27, 31}},
            {Realm::hex, {5, 18, 20, 21, 26, 29}},
        };
        for (const Spells& each : wanting) {
            if (each.realm == realm) return std::ranges::find(each.spells, spell) != each.spells.end();
        }
        return false;
    }

    void sweep(const Character& character) {
        int risky = 0;
        for (int spell = 0; spell < spells_per_realm; ++spell) {
            if (realm_spell_row(character.class_index, character.first_realm, spell).level > greatest_level) continue;
            sweep_one(character, spell, {"\033", "\033", "\033", "\033", "\033", "\033"});
            const Outcome done =
                sweep_one(character, spell, {"6", "y", "a", "\r", "\033", "\033", "\033", "\033", "\033", "\033"});
            const Realm realm = character.first_realm;
            if (done.may_fail) {
                ++risky;
                continue;
            }
            EXPECT_EQ(done.energy, cannot_be_carried_out_here(realm, spell) ? 0 : 100)
                << index_of(realm) << " " << spell;
        }
        // The best of casters rarely fail; the sweep must not depend on luck for most of a realm.
        EXPECT_LE(risky, 4) << index_of(character.first_realm);
    }
};

TEST_F(CommandSweep, EveryRealmThroughItsCommand) {
    for (const Character& character : {
             Character{.class_index = Class::priest, .first_realm = Realm::life, .level = greatest_level},
             Character{.class_index = Class::mage, .first_realm = Realm::sorcery, .level = greatest_level},
             Character{.class_index = Class::mage, .first_realm = Realm::nature, .level = greatest_level},
             Character{.class_index = Class::mage, .first_realm = Realm::chaos, .level = greatest_level},
             Character{.class_index = Class::mage, .first_realm = Realm::death, .level = greatest_level},
             Character{.class_index = Class::mage, .first_realm = Realm::trump, .level = greatest_level},
             Character{.class_index = Class::mage, .first_realm = Realm::arcane, .level = greatest_level},
             Character{.class_index = Class::mage, .first_realm = Realm::craft, .level = greatest_level},
             Character{.class_index = Class::mage, .first_realm = Realm::daemon, .level = greatest_level},
             Character{.class_index = Class::priest, .first_realm = Realm::crusade, .level = greatest_level},
             Character{.class_index = Class::bard, .first_realm = Realm::music, .level = greatest_level},
             Character{.class_index = Class::samurai, .first_realm = Realm::hissatsu, .level = greatest_level},
             Character{.class_index = Class::high_mage, .first_realm = Realm::hex, .level = greatest_level},
         }) {
        sweep(character);
    }
}

} // namespace
