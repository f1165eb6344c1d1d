#include <gtest/gtest.h>

#include "core/message.h"
#include "game/world_step/upkeep.h"
#include "magic/realm/chant.h"
#include "magic/realm/realm_spell.h"
#include "model/creature.h"
#include "monster/monster_list.h"
#include "support/game_test.h"

namespace {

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
        build_floor({"#############", "#...........#", "#...........#", "#.....@.....#", "#...........#",
                     "#...........#", "#############"});
        creature_record& monster = add_monster({3, 7});
        monster.hp = monster.max_hp = 30000;
        for (int spell = 0; spell < spells_per_realm; ++spell) {
            player.hp = player.max_hp = 5000; // the blood curse and the demon blade hurt the caster
            player.mana = player.max_mana;
            answer_in_turn(answers);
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

TEST_F(RealmSweep, Trump) {
    sweep({.class_index = Class::mage, .first_realm = Realm::trump, .level = 50}, Realm::trump);
}

TEST_F(RealmSweep, Arcane) {
    sweep({.class_index = Class::mage, .first_realm = Realm::arcane, .level = 50}, Realm::arcane);
    EXPECT_TRUE(said("光線が放たれた。"));
}

TEST_F(RealmSweep, Craft) {
    sweep({.class_index = Class::mage, .first_realm = Realm::craft, .level = 50}, Realm::craft);
}

TEST_F(RealmSweep, Daemon) {
    sweep({.class_index = Class::mage, .first_realm = Realm::daemon, .level = 50}, Realm::daemon);
    EXPECT_TRUE(said("<破滅の手>を放った！"));
}

TEST_F(RealmSweep, Crusade) {
    sweep({.class_index = Class::priest, .first_realm = Realm::crusade, .level = 50}, Realm::crusade);
}

TEST_F(RealmSweep, Songs) {
    sweep({.class_index = Class::bard, .first_realm = Realm::music, .level = 50}, Realm::music);
    EXPECT_EQ(player.song_in_play(), Song::none); // the last failure ended the last song
}

TEST_F(RealmSweep, Techniques) {
    sweep({.class_index = Class::samurai, .first_realm = Realm::hissatsu, .level = 50}, Realm::hissatsu);
}

TEST_F(RealmSweep, Hexes) {
    sweep({.class_index = Class::high_mage, .first_realm = Realm::hex, .level = 50}, Realm::hex);
    EXPECT_NE(player.chant_word(), 0U);
}

} // namespace
