/*
 * Builds objects from the game's own tables and checks that they can be named and priced whatever
 * the player knows of them. One test walks the kind and artifact tables entry by entry; the other
 * draws random objects at many depths and also compares their kind, artifact and ego data. Both
 * hand their objects to `examine`.
 */
#include <set>

#include "core/encoding.h"
#include "core/text.h"
#include "model/artifact.h"
#include "model/dungeon_id.h"
#include "model/ego.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "object/artifact/fixed_artifact.h"
#include "object/describe/describe_object.h"
#include "object/describe/flavour.h"
#include "object/knowledge.h"
#include "object/make/ego.h"
#include "object/make/make_object.h"
#include "object/value.h"
#include "support/game_test.h"

namespace {

class ShippedObjectsTest : public LibraryTest {
protected:
    ShippedObjectsTest() {
        record_ident = false;
        init_flavours();
    }

    /// Names and values an object at every stage of knowledge.
    static void examine(object_record object) {
        // The lambda captures by reference, so each call sees the knowledge added since the last
        // one. The parameter itself is a copy, and the marks set here don't reach the caller's
        // object.
        const auto check = [&] {
            const std::string name = describe_object(object);
            EXPECT_FALSE(name == "(なし)" || contains_char(name, '#') || contains_char(name, '%'))
                << cp932_to_utf8(name);
            EXPECT_GE(object_known_value(object), 0) << cp932_to_utf8(name);
        };
        check();
        make_kind_aware(object);
        check();
        mark_identified(object);
        check();
        object.ident |= Ident::fully_known;
        check();
    }
};

TEST_F(ShippedObjectsTest, EveryKindAndArtifactCanBeMadeNamedAndValued) {
    for (int kind = 1; kind < k_info.count(); ++kind)
        if (!k_info[kind].name.empty()) examine(make_plain_object(kind));

    for (int artifact = 1; artifact < a_info.count(); ++artifact) {
        if (a_info[artifact].name.empty()) continue;
        object_record object;
        // An assertion, because `examine` has nothing to work on when no object was made.
        ASSERT_TRUE(make_fixed_artifact_object(object, artifact)) << artifact;
        examine(object);
    }
}

TEST_F(ShippedObjectsTest, RandomObjectsOfAllDepthsAreSoundAndArtifactsUnique) {
    dungeon_type = dungeon_id::labyrinth;
    std::set<int> artifacts;
    std::set<int> ego_slots;
    for (int i = 0; i < 12000; ++i) {
        // Depths run from 1 to 127 and modes through 4; as 127 and 4 share no factor, 508 rounds
        // meet every pairing.
        current_level = object_generation_level = 1 + i % 127;
        const MakeModes modes[] = {{}, MakeMode::good, make_great, make_great | MakeMode::special};
        object_record object;
        ASSERT_TRUE(create_random_object(object, modes[i % 4], current_level));
        examine(object);

        EXPECT_EQ(object.tval, k_info[object.kind].tval);
        // `insert` reports false for an artifact already made. The unary plus prints the field as
        // a number.
        EXPECT_TRUE(!object.is_fixed_artifact() || artifacts.insert(object.name1).second) << +object.name1;
        if (!object.is_ego()) continue;
        ego_slots.insert(ego_slot_for_tval(object.tval));
        EXPECT_EQ(ego_equipment_slot(e_info[object.name2]), ego_slot_for_tval(object.tval)) << +object.name2;
    }
    EXPECT_FALSE(artifacts.empty());
    EXPECT_FALSE(ego_slots.contains(slot::none));
    EXPECT_GE(ego_slots.size(), 12U);
}

} // namespace
