/*
 * Exercises the auto-pickup rules end to end: rule text goes to a file in user_dir, is loaded into
 * pickup_rule_list, and is then checked through a direct match, a walk onto objects or a
 * registration. Rules are tried in order and the index of the matching one is the result, with -1
 * for none. Index 0 is taken before the first line of the file, so line n of a plain rule file has
 * index n. Results are read back from the pack, the floor, the messages and the rewritten file.
 */
#include "object/pickup/auto_pickup.h"

#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/path.h"
#include "core/string_pool.h"
#include "game/move/walk.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/pickup/rule_list.h"
#include "support/game_test.h"
#include "world/grid_terrain.h"

namespace {

class AutoPickupTest : public GameTest {
protected:
    // Positions are {row, column}: the player starts at {1, 1}, with free floor at {1, 2} and {1,
    // 3} before the wall.
    AutoPickupTest() {
        empty_inventory();
        build_floor({"#####", "#@..#", "#####"});
    }

    // Closes the file before returning, because the callers load or reopen the same name straight
    // afterwards.
    static void write_rule_file(std::string_view name, std::initializer_list<std::string_view> lines) {
        File file = open_file_by_name(build_file_path(user_dir, name), "w");
        for (const std::string_view line : lines) file.write_line(line);
        file.close();
    }

    static void use_rules(std::initializer_list<std::string_view> lines) {
        write_rule_file(common_rule_file_name, lines);
        load_pickup_rule_file(false);
    }

    // Directions follow the keypad: 6 steps east, 4 steps west. The command state must be set
    // before walk_command runs.
    void walk(int direction) {
        command_energy = 0;
        command_direction = direction;
        walk_command(false);
        settle();
    }

    static object_record dagger() { return make_plain_object(Tval::sword, sval::sword::dagger); }
    static object_record flask() { return make_plain_object(Tval::flask, sval::flask::oil); }
    static object_record spike() { return make_plain_object(Tval::spike, sval::spike::iron); }

    int rule_for(const object_record& object) { return pickup_rule_index_for(object, player); }

    // Adds up stack sizes, not slots, so one stack of three flasks counts as 3. Slots from
    // pack_size upwards are not looked at.
    int count_in_pack(Tval tval) const {
        int count = 0;
        for (int slot = 0; slot < slot::pack_size; ++slot)
            if (player.inventory[slot].tval == tval) count += player.inventory[slot].number;
        return count;
    }

    const Pos east = {1, 2};
};

TEST_F(AutoPickupTest, RulesMatchWhatIsKnownAndTheName) {
    object_record known_dagger = dagger();
    mark_identified(known_dagger);
    object_record inscribed = flask();
    inscribed.inscription = static_cast<std::int16_t>(add_shared_string("=g"));

    // The inscribed flask would also fit "^油" (index 4), yet "=g" gives 0 because that index comes
    // first. The known dagger stops at 1 and the unknown one falls through to 2.
    use_rules({"鑑定済みの武器", "未鑑定の:ダガー", "ダイス目5以上の武器", "^油", "収集中のアイテム:くさび"});
    struct Case {
        const char* what;
        object_record object;
        int rule;
    };
    const Case cases[] = {
        {"identified dagger", known_dagger, 1}, {"unknown dagger", dagger(), 2},      {"inscribed =g", inscribed, 0},
        {"flask by its start", flask(), 4},     {"spike not collected", spike(), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(rule_for(c.object), c.rule) << c.what;

    // The last rule covers only spikes the player already collects, so this must follow the loop,
    // where the same spike gives -1.
    give(Tval::spike, sval::spike::iron);
    EXPECT_EQ(rule_for(spike()), 5);

    object_record gold;
    make_gold_object(gold, 50);
    // Even rules as broad as these two do not match gold.
    use_rules({"アイテム", "!アイテム"});
    EXPECT_EQ(rule_for(gold), -1);
}

TEST_F(AutoPickupTest, StepOntoObjectsPicksUpOneAndDestroysAnother) {
    // The flask matches the first rule before the catch-all "~アイテム" is reached, the dagger is
    // destroyed by the second, and only the spike gets as far as the third and stays on the floor.
    use_rules({"アイテム:油つぼ", "!武器", "~アイテム"});
    add_object_to_grid(dagger(), east);
    add_object_to_grid(flask(), east);
    add_object_to_grid(spike(), east);

    walk(6);
    EXPECT_EQ(count_in_pack(Tval::flask), 1);
    EXPECT_TRUE(said("ダガー"));
    EXPECT_TRUE(said("を自動破壊します。"));
    EXPECT_EQ(last_auto_destroyed_object.tval, Tval::sword);
    ASSERT_EQ(objects_at(east).size(), 1);
    EXPECT_EQ((*objects_at(east).begin()).tval, Tval::spike);
}

TEST_F(AutoPickupTest, DestroyRulesAndTheSimpleDestructionOptions) {
    leave_worth = false;
    struct Case {
        bool always_pickup;
        bool destroy_items;
        std::string_view rule;
        bool destroyed;
    };
    // Each row sets both options again, so nothing carries over from the row before. In the fourth
    // row "~防具" does not cover a dagger, so destroy_items destroys it; "~武器" in the third does
    // cover it and keeps it.
    const Case cases[] = {
        {false, false, "!武器", true}, {true, false, "!武器", false}, // with always_pickup, "!" does not destroy
        {false, true, "~武器", false},                                // a rule that does not destroy protects
        {false, true, "~防具", true},  {false, false, "~防具", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cp932_to_utf8(c.rule));
        always_pickup = c.always_pickup;
        destroy_items = c.destroy_items;
        use_rules({c.rule});
        empty_inventory();
        clear_grid_objects(east);
        add_object_to_grid(dagger(), east);
        walk(6);
        // Steps back west so that the next row again starts beside the east grid.
        walk(4);
        // Pack and floor are summed because a surviving dagger may be in either place; 0 means it
        // was destroyed.
        EXPECT_EQ(count_in_pack(Tval::sword) + objects_at(east).size(), c.destroyed ? 0 : 1);
    }
}

TEST_F(AutoPickupTest, AsksOnceAndNotAgainAfterNo) {
    use_rules({";アイテム:油つぼ"});
    add_object_to_grid(flask(), east);
    // The "y" must still be unused after the second visit to the same flask. Were the question
    // repeated there, it would take the "y" and the count would be 1 too early.
    answer_in_turn({"n", "y"});
    walk(6);
    EXPECT_EQ(count_in_pack(Tval::flask), 0);
    walk(4);
    walk(6);
    EXPECT_EQ(count_in_pack(Tval::flask), 0);

    add_object_to_grid(flask(), {1, 3});
    walk(6);
    EXPECT_EQ(count_in_pack(Tval::flask), 1);
}

TEST_F(AutoPickupTest, AFullPackLeavesTheObjectWithAMessage) {
    // Unknown weapons do not stack.
    while (player.pack_count < slot::pack_size) carry_into_pack(player, dagger());
    // The loop above ends only because each dagger takes a new slot. No flask is in the pack, so
    // this one has no stack to join either.
    use_rules({"アイテム:油つぼ"});
    add_object_to_grid(flask(), east);
    walk(6);
    EXPECT_TRUE(said("ザックには油つぼ"));
    EXPECT_TRUE(said("を入れる隙間がない。"));
    EXPECT_EQ(objects_at(east).size(), 1);
}

TEST_F(AutoPickupTest, RuleInscriptionsGoOnlyOnUninscribedItems) {
    // The text after "#" is the inscription that the rule puts on a matching item.
    use_rules({"アイテム:油つぼ#@f1"});
    const int slot = carry_into_pack(player, flask());
    apply_pickup_rules_to_item(player, ItemRef::in_inventory(player, slot), false);
    EXPECT_EQ(get_shared_string(player.inventory[slot].inscription), "@f1");

    object_record inscribed = flask();
    inscribed.inscription = static_cast<std::int16_t>(add_shared_string("mine"));
    const int index = add_object_to_grid(inscribed, east);
    apply_pickup_rules_to_item(player, ItemRef::on_floor(index), false);
    EXPECT_EQ(get_shared_string(object_list[index].inscription), "mine");
}

TEST_F(AutoPickupTest, ReadsTheCharactersOwnFileFirst) {
    write_rule_file(common_rule_file_name, {"!武器"});
    load_pickup_rule_file(true);
    EXPECT_TRUE(said("picktype.prfを読み込みました。"));
    EXPECT_EQ(pickup_rule_list.size(), 2);

    write_rule_file(character_rule_file_name(), {"~武器", "~防具"});
    load_pickup_rule_file(true);
    EXPECT_TRUE(said(character_rule_file_name() + "を読み込みました。"));
    // Two rules plus index 0 make 3. The common file's "!武器" is not among them, so loading
    // replaces the list and reads just one of the files.
    EXPECT_EQ(pickup_rule_list.size(), 3);
}

TEST_F(AutoPickupTest, RegisteringAnObjectAppendsADestroyRule) {
    write_rule_file(common_rule_file_name, {"~防具"});
    load_pickup_rule_file(false);
    const object_record junk = make_plain_object(Tval::junk, 0);
    ASSERT_TRUE(register_item_as_rule(junk));
    EXPECT_TRUE(player.autoregister_state);
    EXPECT_TRUE(pickup_rule_list.back().action == PickupAction::destroy);
    // "~防具" does not match junk, so the appended rule is the first to fit and its index is the
    // last in the list.
    EXPECT_EQ(rule_for(junk), static_cast<int>(pickup_rule_list.size()) - 1);

    File file = open_file_by_name(build_file_path(user_dir, common_rule_file_name), "r");
    std::vector<std::string> lines;
    while (const auto line = read_text_line(file)) lines.push_back(*line);
    // The old line stays first, the section header follows, and the new rule comes last, at index
    // 4. The assertion stops the test before a shorter vector is indexed.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "?:$AUTOREGISTER");
    EXPECT_EQ(lines[4], pickup_rule_to_text(pickup_rule_list.back()));

    EXPECT_FALSE(register_item_as_rule(junk));
    EXPECT_TRUE(said("そのアイテムは既に自動破壊するように設定されています。"));
    object_record boots = make_plain_object(Tval::boots, sval::boots::soft_leather);
    EXPECT_FALSE(register_item_as_rule(boots));
    EXPECT_TRUE(said("そのアイテムは既に放置するように設定されています。"));
}

TEST_F(AutoPickupTest, AnotherCharactersRegisteredRulesAreDroppedOnlyWhenAllowed) {
    const std::initializer_list<std::string_view> old_file = {"~防具", "?:$AUTOREGISTER", "# 注", "!武器"};
    write_rule_file(common_rule_file_name, old_file);
    load_pickup_rule_file(false);
    // With this flag false, the section already in the file counts as left by an earlier
    // character, and registering asks before dropping it.
    player.autoregister_state = false;
    const object_record junk = make_plain_object(Tval::junk, 0);

    answer_in_turn({"n", "y"});
    EXPECT_FALSE(register_item_as_rule(junk));
    // Only "!武器" is counted: the comment line under the header is not a rule, and "~防具" stands
    // above the header.
    EXPECT_TRUE(said("以前のキャラクター用の自動設定(1行)が残っています。"));
    File kept = open_file_by_name(build_file_path(user_dir, common_rule_file_name), "r");
    int count = 0;
    while (read_text_line(kept)) ++count;
    EXPECT_EQ(count, 4);

    // The "y" lets the old section go: "~防具" above the header is kept, and the last line is now
    // the junk rule instead of "!武器".
    EXPECT_TRUE(register_item_as_rule(junk));
    File rewritten = open_file_by_name(build_file_path(user_dir, common_rule_file_name), "r");
    std::vector<std::string> lines;
    while (const auto line = read_text_line(rewritten)) lines.push_back(*line);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "~防具");
    EXPECT_EQ(lines[1], "?:$AUTOREGISTER");
    EXPECT_NE(lines[4], "!武器");
}

} // namespace
