/*
 * Checks object prices and ability flags, both as they really are and as the player knows them.
 * The tests build one object, change a field at a time and ask again, so that each expected figure
 * differs from the last for one reason. Kind, ego and artifact entries are altered directly where
 * a test needs flags of its own.
 */
#include "object/value.h"

#include "model/ego_id.h"
#include "object/artifact/activation_id.h"
#include "object/make/make_object.h"
#include "object/object_flags.h"
#include "object/smith/added_essence.h"
#include "support/object_test.h"

namespace {

using enum ObjectFlag;
using ObjectValueTest = ObjectTest;
using ObjectFlagsTest = ObjectTest;

TEST_F(ObjectValueTest, ExtraAbilitiesArePricedSinglyOrByFamily) {
    // The products show how a price is put together: str and chr at a bonus of 2 come to 2 x 2250
    // = 4500, and the three cases of protection from elements to 5 x 16500 = 82500.
    const struct {
        ObjectFlags flags;
        int value;
    } cases[] = {
        {{str, chr}, 2 * (1500 + 750)},
        {{speed}, 15000},
        {{slay_orc, kill_orc}, 2500},
        {{chaotic, brand_fire}, 5000 + 2 * 2500},
        {{res_fire, res_pois, im_cold}, 5 * (500 + 1000 + 15000)},
        {{teleport}, 250},
    };
    for (const auto& [flags, value] : cases) {
        object_record object = known(sword);
        object.extra_flags = flags;
        EXPECT_EQ(object_flag_value(2, object), value);
    }

    object_record artifact = known(sword);
    artifact.art_name = 1;
    artifact.extra_flags = {activate};
    artifact.xtra2 = activation_id::charm_monsters;
    // The bonus is 0 here, so the price has to come from the activation held in `xtra2`.
    EXPECT_EQ(object_flag_value(0, artifact), 17600);
}

TEST_F(ObjectValueTest, BonusesDiceSizeAndChargesCount) {
    object_record blade = known(sword);
    blade.tohit = 3;
    blade.todam = 4;
    blade.dd = 3;
    // In all 2050: 100 for the sword, 100 for each of the 3 + 4 bonus points and 1250 for the
    // dice.
    EXPECT_EQ(object_true_value(blade), 100 + 700 + 250 * 5);
    // Now -5 + 4 leaves the bonuses at -1 together, and the value is 0 in spite of the dice.
    blade.tohit = -5;
    EXPECT_EQ(object_true_value(blade), 0);

    EXPECT_EQ(object_true_value(make_plain_object(mail, 20)), 400);
    EXPECT_EQ(object_true_value(known(wand, 2)), 125);
}

TEST_F(ObjectValueTest, TheKnownValueFollowsWhatThePlayerKnows) {
    const int ring_kind = add_kind(Tval::ring, sval::ring::protection, "守り");
    k_info[ring_kind].aware = false;
    object_record ring = make_plain_object(ring_kind);
    ring.cursed = CURSED;
    // The curse is real but not yet noticed, so an unknown ring keeps a price; once sensed it
    // drops to 0.
    EXPECT_EQ(object_known_value(ring), 45);
    ring.ident |= Ident::sensed;
    EXPECT_EQ(object_known_value(ring), 0);

    object_record bargain = known(sword);
    bargain.discount = 25;
    EXPECT_EQ(object_known_value(bargain), 75);
}

TEST_F(ObjectFlagsTest, AnEgoLightNeedsFuelForItsPower) {
    e_info[ego_id::light_fire_aura].flags = {sh_fire};
    object_record light = known(torch);
    light.name2 = ego_id::light_fire_aura;
    EXPECT_TRUE(known_object_flag_words(light).has(sh_fire));
    // The ego's flag is still set in the table; without fuel the light gives none of its flags.
    light.xtra4 = 0;
    EXPECT_FALSE(object_flag_words(light).any());
}

TEST_F(ObjectFlagsTest, EssencesAreKnownAtOnceButNotTheirActivation) {
    object_record blade = make_plain_object(sword);
    for (const auto& [essence, flag] :
         {std::pair{added_essence::activate_resist_fire, res_fire}, {added_essence::earthquake, impact}}) {
        blade.xtra3 = essence;
        EXPECT_EQ(object_flag_words(blade), (ObjectFlags{flag, activate}));
        // The sword is not identified, yet the essence's own flag shows. The activation stays
        // hidden although the object has it.
        EXPECT_EQ(known_object_flag_words(blade), ObjectFlags{flag});
    }
}

TEST_F(ObjectFlagsTest, AnArtifactShowsItsKindsFlagsUntilFullyKnown) {
    k_info[sword].flags = {show_mods};
    a_info[1].flags = {vorpal};
    object_record blade = known(sword);
    blade.name1 = 1;
    EXPECT_EQ(known_object_flag_words(blade), ObjectFlags{show_mods});
    blade.ident |= Ident::fully_known;
    EXPECT_EQ(known_object_flag_words(blade), ObjectFlags{vorpal});
    // Awareness of the kind comes first: without it even a fully known artifact shows no flags.
    k_info[sword].aware = false;
    EXPECT_FALSE(known_object_flag_words(blade).any());
}

} // namespace
