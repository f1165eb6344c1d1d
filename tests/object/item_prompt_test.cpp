/*
 * Drives the item prompt with scripted keys and checks which item comes back. The fixture gives
 * every test the same small pack and equipment, and ask() sets the command, queues the keys, runs
 * the prompt and reduces the answer to one number. Pack and worn items answer with their slot,
 * floor items with their list index negated. Screen checks go into the same script as the keys, so
 * they must be queued before the keys that follow them. Refused keys are counted in beeps, which
 * tests reset when they run several rounds.
 */
#include "object/prompt/item_prompt.h"

#include "core/command_state.h"
#include "core/input_options.h"
#include "core/scoped_value.h"
#include "core/string_pool.h"
#include "creature/sub_windows.h"
#include "model/options.h"
#include "object/equipment_slots.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/prompt/floor_pile.h"
#include "object/prompt/item_lists.h"
#include "support/object_test.h"

namespace {

// Negative numbers stand for floor items, so this value has to lie well outside the object indices
// a test can reach.
constexpr int cancelled = -9999;

class ItemPromptTest : public ObjectTest {
protected:
    // The pack is laid out as a) potion, b) wand, c) rod, and the tests below rely on these
    // letters. The hand, head and tail counts decide which equipment slots exist.
    ItemPromptTest() {
        ring_bell = true;
        player.race1 = player.race2 = Race::none;
        // The player outlives each test: nothing an earlier one wore or grew is left on him.
        player.inventory = {};
        player.hand_count = 2;
        player.head_count = 1;
        player.tail_count = 0;
        player.two_handed_grip = false;
        player.hand_fights = {};
        player.gold = 0;
        easy_floor = false;
        beeps = 0;
        player.inventory[0] = known(potion);
        player.inventory[1] = known(wand);
        player.inventory[2] = known(rod);
        player.inventory[slot::first_hand] = known(sword);
        player.inventory[slot::light] = known(torch);
        player.inventory[slot::body] = known(mail);
    }

    // Takes a copy, so the seen mark does not reach the caller's record. Returns the list index,
    // which the prompt reports with a minus sign.
    int drop(object_record object) {
        object.marks.set(ObjectMark::seen);
        return add_object_to_grid(object, player.pos());
    }

    /// Runs the prompt for a command, or for "n" to repeat the last one, and gives the item number.
    int ask(std::string_view keys, ItemPrompt prompt = {}, int command = 'q') {
        // The command has to be set and recorded before the prompt runs, because tags, guards and
        // the repeat all depend on it.
        current_command_key = command;
        record_repeat_key();
        type(keys);
        const auto item = prompt_select_item(player, prompt);
        // Fails when keys or checks are left over, so a prompt that accepts an item too early is
        // caught even if the item is the right one.
        EXPECT_TRUE(screen.finished());
        return item ? item->number() : cancelled;
    }

    static bool is_not_wand(creature_record&, const object_record& object) { return object.tval != Tval::wand; }
};

TEST_F(ItemPromptTest, LettersAndBracketsChooseOnlyWhatTheFilterPasses) {
    for (const bool with_floor_list : {false, true}) {
        easy_floor = with_floor_list;
        beeps = 0;
        expect_row_then(0, "(持ち物:a-c,'(',')', '/' 装備品, ESC) どれ？");
        // "b" is the wand, which the hook refuses, and "d" lies past the end of the pack: two
        // beeps. ")" then takes the last item of the list, the rod in slot 2.
        EXPECT_EQ(ask("bd)", {.question = "どれ？", .hook = is_not_wand}), 2);
        EXPECT_EQ(beeps, 2);
        EXPECT_EQ(ask("/l"), slot::light);
        // A capital letter asks for confirmation first, so "y" chooses the potion and "n" gives
        // the prompt up.
        EXPECT_EQ(ask("Ay"), 0);
        EXPECT_EQ(ask("An"), cancelled);
        EXPECT_EQ(ask("/(", {.sources = ItemSource::equipment}), slot::first_hand);
        // After every prompt, chosen or cancelled, the screen has to be blank again.
        EXPECT_EQ(screen.screen_text().find_first_not_of(" \n"), std::string::npos);
    }
}

TEST_F(ItemPromptTest, SourceThatIsNotAllowedCannotBeChosenFrom) {
    player.inventory[0].inscription = add_shared_string("@1");
    const int below = drop(known(potion));
    // The letter, the tag and the bracket all point into the pack, which is not an allowed source,
    // so each of them beeps. "-" then takes the object underfoot.
    EXPECT_EQ(ask("a1(-", {.sources = ItemSource::floor}), -below);
    EXPECT_EQ(beeps, 3);
}

TEST_F(ItemPromptTest, NothingToChooseSaysSoAndFallsBackOnTheForce) {
    const ItemPrompt prompt = {.question = "", .none_message = "ない。", .tval = Tval::food};
    EXPECT_EQ(ask("", prompt), cancelled);
    EXPECT_EQ(last_message(), "ない。");
    EXPECT_TRUE(prompt_select_item_or_force(player, prompt).force);
    // The type filter is a global that the prompt sets from its argument. If it were left on food,
    // later item checks would be narrowed too.
    EXPECT_EQ(item_filter_tval, Tval::none);
}

TEST_F(ItemPromptTest, TagsChooseAndFollowTheirItemWhenTheCommandIsRepeated) {
    player.inventory[0].inscription = add_shared_string("@1");
    player.inventory[1].inscription = add_shared_string("ァ2"); // The trail byte is "@".
    player.inventory[2].inscription = add_shared_string("@q1 @qa");
    // "@1" holds for any command while "@q1" holds for 'q' alone, so under 'r' the key finds the
    // potion and not the rod.
    EXPECT_EQ(ask("1", {}, 'r'), 0);
    // A search byte by byte would take the inscription for "@2". Here "2" must match nothing, and
    // escape ends the prompt.
    EXPECT_EQ(ask("2\033"), cancelled);
    // The tag "@qa" takes over the letter "a": the list shows the rod under it, and the key picks
    // slot 2 instead of the potion in slot 0.
    expect_on_screen_then("a)   治癒");
    EXPECT_EQ(ask("a"), 2);

    // The repeated command has to look for the tag again. A remembered slot number would now give
    // the wand.
    std::swap(player.inventory[1], player.inventory[2]);
    EXPECT_EQ(ask("", {}, 'n'), 1);
}

TEST_F(ItemPromptTest, GuardAsksOnlyForItsCommand) {
    player.inventory[0].inscription = add_shared_string("!q");
    EXPECT_EQ(ask("an"), cancelled);
    EXPECT_EQ(ask("ay"), 0);
    EXPECT_EQ(ask("a", {}, 'r'), 0);
}

TEST_F(ItemPromptTest, FloorListLeavesOutWhatTheHookRefusesAndRotates) {
    easy_floor = true;
    const int bottom = drop(known(potion));
    drop(known(wand));
    const int top = drop(known(arrow));
    const ItemPrompt prompt = {.question = "", .sources = ItemSource::floor, .hook = is_not_wand};

    expect_row_then(0, "(床上:a-b,'(',')', Enter 次, ESC)");
    // The newest object lies on top, so the pile is arrow, wand, potion. Without the wand the list
    // has a) arrow and b) potion, and "c" is past its end.
    EXPECT_EQ(ask("cb", prompt), -bottom);
    EXPECT_EQ(beeps, 1);
    // Enter moves the top object to the bottom. The potion becomes a) and the arrow b), and the
    // pile still holds all three.
    EXPECT_EQ(ask("\rb", prompt), -top);
    EXPECT_EQ(objects_at(player.pos()).size(), 3);
}

TEST_F(ItemPromptTest, RepeatedFloorAnswerMustStillBeUnderfoot) {
    const int below = drop(known(potion));
    EXPECT_EQ(ask("-"), -below);
    EXPECT_EQ(ask("", {}, 'n'), -below);
    player.set_pos(centre);
    // Once the player has moved, the remembered answer no longer fits and the prompt opens again,
    // reading "b" as a fresh choice.
    EXPECT_EQ(ask("b", {}, 'n'), 1);
}

TEST_F(ItemPromptTest, CursorReachesEveryAcceptableRowOfEveryList) {
    command_from_menu = true;
    player.two_handed_grip = player.hand_fights[0] = true;
    const int below = drop(known(potion));
    const ItemPrompt prompt = {.question = "", .hook = [](auto&, auto& object) { return object.tval != Tval::light; }};

    expect_row_then(0, "(持ち物: '6' 装備品, '4' 床上, ESC)");
    // Moving up from the first row wraps round to the last.
    EXPECT_EQ(ask("8\r", prompt), 2);
    EXPECT_EQ(ask("224x", prompt), -below);
    // Queued ahead of ask() so that the check for the two-handed grip row runs while the equipment
    // list is open.
    type("6");
    expect_on_screen_then("(武器を両手持ち)");
    // The first Enter falls on a row that cannot be taken, so it beeps and the prompt stays open.
    // The next step down leads to the armour.
    EXPECT_EQ(ask("2\r2\r", prompt), slot::body);
    EXPECT_EQ(beeps, 1);
}

TEST_F(ItemPromptTest, RingSwapOffersBothRingSlotsEvenWhenEmpty) {
    const ScopedValue swapping(ring_swap_mode, true);
    // "a" is the worn sword, which is refused during a swap. "j" is accepted although nothing is
    // worn there.
    EXPECT_EQ(ask("aj", {.question = "", .sources = ItemSource::equipment}), slot::second_ring);
}

TEST_F(ItemPromptTest, PackWindowIsBorrowedForTheEquipmentAndGivenBack) {
    terminal window;
    term_create(window, 16, 24, 80);
    // Declared after the window, so it is destroyed first and the global table does not keep a
    // pointer to a dead local.
    const ScopedValue opened(window_terminals[1], &window);
    window_masks[1] = Window::inventory;
    type("/");
    screen.add_action([] { EXPECT_EQ(window_masks[1], Flags(Window::equipment)); });
    EXPECT_EQ(ask("a"), slot::first_hand);
    EXPECT_EQ(window_masks[1], Flags(Window::inventory));
}

TEST_F(ItemPromptTest, ListsShowLettersLabelsAndWeights) {
    player.inventory[slot::body].wgt = 220;
    show_equipment_menu(player);
    EXPECT_TRUE(screen_shows("n)     体   : 鎖帷子"));
    // Row 3 belongs to the third worn item, as this menu lists filled slots alone. The 220 tenths
    // of a pound are 9.98 kg, which is cut to 9.9 and not rounded.
    EXPECT_TRUE(row(3).ends_with(" 9.9 kg"));

    draw_equipment_window();
    EXPECT_TRUE(row(slot::body - slot::first_equipment).starts_with("n) 鎖帷子"));
}

// Each slot keeps its own row, so that a row stands at its letter; the slots the body lacks stay as empty rows.
TEST_F(ItemPromptTest, TheEquipmentWindowGivesEverySlotARowAtItsLetter) {
    const ScopedValue labelled(show_labels, true);
    draw_equipment_window();
    const auto row_of = [this](int which) { return row(which - slot::first_equipment); };

    // A slot the body lacks keeps its label but has no letter. The letters below it do not move
    // up: the body armour is still "n".
    EXPECT_TRUE(row_of(slot::third_hand).starts_with("   ")) << row_of(slot::third_hand);
    EXPECT_TRUE(row_of(slot::third_hand).ends_with("<-- 第３手")) << row_of(slot::third_hand);
    EXPECT_TRUE(row_of(slot::tail).ends_with("<--  尾部")) << row_of(slot::tail);
    EXPECT_TRUE(row_of(slot::body).starts_with("n) ")) << row_of(slot::body);
    EXPECT_TRUE(row_of(slot::light).starts_with("l) ")) << row_of(slot::light);
}

TEST_F(ItemPromptTest, AMessageNamesAWornItemByTheLetterThatSelectsIt) {
    struct Body {
        int hands;
        int heads;
        int tails;
    };
    for (const Body& body : {Body{2, 1, 0}, {1, 0, 0}, {0, 1, 1}, {3, 2, 0}, {6, 3, 1}}) {
        player.hand_count = body.hands;
        player.head_count = body.heads;
        player.tail_count = body.tails;
        for (int which = slot::first_equipment; which < slot::count; ++which) {
            if (!creature_has_body_slot(which, player)) continue;
            // Earlier bodies leave their mail behind in slots that later ones lack, so the letters
            // must follow the body and not what happens to lie in a slot.
            player.inventory[which] = known(mail);
            EXPECT_EQ(letter_to_slot(slot_letter(which, player), player), which)
                << body.hands << " hands, " << body.heads << " heads, " << body.tails << " tails: slot " << which;
        }
    }
    // The pack's letters stay its own.
    EXPECT_EQ(slot_letter(2, player), 'c');
}

TEST_F(ItemPromptTest, SteppingOnAPileCollectsGoldAndNamesTheRest) {
    object_record coins = known(add_kind(Tval::gold, 1, "銅貨", 25));
    drop(known(mail));
    drop(coins);
    handle_floor_pile_with_list(player, false);
    EXPECT_EQ(player.gold, 25);
    EXPECT_EQ(objects_at(player.pos()).size(), 1);
    EXPECT_TRUE(last_message().ends_with("がある。"));
}

TEST_F(ItemPromptTest, ObjectsAreWornOnlyOnLimbsThatTheBodyHas) {
    struct Case {
        Tval tval;
        int hands;
        int heads;
        int expected;
    };
    player.inventory[slot::first_head] = player.inventory[slot::second_head] = known(mail);
    // A free hand or head is preferred: with two hands the sword goes beside the one already held,
    // and with three heads the helm goes to the third. When every fitting slot is taken the first
    // is given, and when the body has none the answer is none.
    for (const Case& c : {Case{Tval::sword, 2, 1, slot::second_hand},
                          {Tval::sword, 1, 1, slot::first_hand},
                          {Tval::shield, 1, 1, slot::first_hand},
                          {Tval::boots, 0, 1, slot::none},
                          {Tval::helm, 2, 3, slot::third_head},
                          {Tval::helm, 2, 2, slot::first_head},
                          {Tval::helm, 2, 0, slot::none},
                          {Tval::arrow, 2, 1, slot::none}}) {
        player.hand_count = c.hands;
        player.head_count = c.heads;
        EXPECT_EQ(equip_slot_for_object(player, {.kind = 1, .tval = c.tval}), c.expected) << index_of(c.tval);
    }
}

} // namespace
