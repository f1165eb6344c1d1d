/*
 * Checks the dispatcher's answers at its edges, the wording of the info formatters, the power a
 * class gives its caster, and the life of a bard's song. The dispatcher tells two kinds of nothing
 * apart: a realm without spells gives no value, while a spell number beyond the table gives empty
 * text. A song runs from start_song to end_song and is kept in the bard's own record, partly in
 * class_ints, which other classes have as well.
 */
#include <gtest/gtest.h>

#include "magic/realm/realm_spell.h"
#include "magic/realm/song.h"
#include "magic/realm/spell_info.h"
#include "model/creature.h"
#include "support/game_test.h"

namespace {

constexpr spell_mode all_modes[] = {spell_mode::name,   spell_mode::description, spell_mode::info,  spell_mode::cast,
                                    spell_mode::failed, spell_mode::stop,        spell_mode::upkeep};

TEST(RealmDispatch, RealmsWithoutSpellsAnswerNothingAndSpellsBeyondTheTableAreEmpty) {
    creature_record caster;
    for (const Realm realm : {Realm::none, Realm{12}, Realm{19}}) {
        for (const spell_mode mode : all_modes) EXPECT_FALSE(dispatch_realm_spell(caster, realm, 0, mode));
    }
    // Spell numbers start at 0 and 31 is still in use, so 32 is the first one past the end.
    for (const spell_mode mode : all_modes) EXPECT_EQ(dispatch_realm_spell(caster, Realm::life, 32, mode), "");
    EXPECT_EQ(realm_spell_name(caster, Realm::life, 0), "軽傷の治癒");
    // Here the missing answer for a realm without spells has become empty text.
    EXPECT_EQ(realm_spell_name(caster, Realm{12}, 0), "");
}

TEST(RealmDispatch, InfoFormatters) {
    // Zero parts drop out: no dice leaves 150 and no bonus leaves 3d8, while a negative bonus
    // brings its own sign, as in 1d10-2.
    const std::pair<std::string, std::string> cases[] = {
        {spell_info_damage(0, 0, 150), "損傷:150"},
        {spell_info_damage(3, 8, 0), "損傷:3d8"},
        {spell_info_damage(1, 10, -2), "損傷:1d10-2"},
        {spell_info_damage(3, 5, 60), "損傷:3d5+60"},
        {spell_info_weight(750), "最大重量:3.4kg"},
        {spell_info_weight(9), "最大重量:0.0kg"},
        {spell_info_weight(600), "最大重量:2.7kg"},
        {spell_info_range(10), "範囲:10"},
        {spell_info_delay(), "遅延:15+1d20"},
        {spell_info_power(45), "効力:45"},
        {spell_info_radius(30), "半径:30"},
        {spell_info_duration(12, 12), "期間:12+1d12"},
        {spell_info_healing(2, 10), "回復:2d10"},
        {spell_info_healing(0, 300), "回復:300"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

TEST(RealmDispatch, CasterPowerFollowsTheClass) {
    creature_record caster;
    caster.level = 35;
    // At level 35 the halved classes get 35 / 2 = 17, rounded down, and the sorcerer and high mage
    // get 10 above their level.
    const std::pair<Class, int> cases[] = {{Class::warrior_mage, 17},
                                           {Class::sorcerer, 45},
                                           {Class::high_mage, 45},
                                           {Class::mage, 35},
                                           {Class::priest, 17}};
    for (const auto& [class_index, power] : cases) {
        caster.class_index = class_index;
        EXPECT_EQ(caster_power_level(caster), power);
    }
}

TEST(RealmDispatch, EndingAPausedSongOnlyForgetsItAndOtherClassesHaveNoSong) {
    creature_record bard;
    bard.class_index = Class::bard;
    bard.set_song_in_play(Song::blessing);
    bard.set_song_interrupted(Song::heroism);
    // While a song is paused, this clears the paused entry and leaves blessing in slot 0.
    end_song(bard);
    EXPECT_EQ(bard.song_interrupted(), Song::none);
    EXPECT_EQ(bard.class_ints[0], index_of(Song::blessing));

    creature_record mage;
    mage.class_index = Class::mage;
    // The same slot that holds a bard's song; for another class end_song must leave the number
    // alone.
    mage.class_ints[0] = 5;
    end_song(mage);
    EXPECT_EQ(mage.class_ints[0], 5);
}

class Singing : public GameTest {};

TEST_F(Singing, ASongKeepsItsCodeAndSpellUntilItEnds) {
    creature_record& bard = player;
    bard.class_index = Class::bard;
    // The class is set first because end_song leaves other classes untouched; spell 5 is not zero,
    // so the reset to 0 can be seen.
    start_song(bard, Song::heroism, 5);
    EXPECT_EQ(bard.song_in_play(), Song::heroism);
    EXPECT_EQ(bard.song_spell(), 5);
    EXPECT_EQ(bard.action, Action::singing);
    end_song(bard);
    EXPECT_EQ(bard.song_in_play(), Song::none);
    EXPECT_EQ(bard.song_spell(), 0);
    EXPECT_EQ(bard.action, Action::none);
    EXPECT_TRUE(said("歌うのをやめた。"));
}

} // namespace
