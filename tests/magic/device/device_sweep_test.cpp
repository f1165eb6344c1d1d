#include "magic/device/device_sweep.h"

namespace {

// ---- Food, potions, scrolls, staffs, wands and rods

/// A class of item kinds used from the pack, and what one use of it spends.
struct ItemClass {
    Tval tval;
    void (*command)();
    /// Rows that are used up (or charged) only when they did something: cancelling their question keeps the item.
    std::initializer_list<int> kept_when_cancelled = {};
    /// Rows that the answers cannot carry out with this pack and on this floor, so that they keep the item.
    std::initializer_list<int> kept_here = {};
    /// What one use spends of a stack, by the sum that `amount` takes over the pack.
    int (*spent_by_one_use)(const object_record& object) = [](const object_record&) { return 1; };
    int (*amount)(const object_record& object) = [](const object_record& object) {
        return static_cast<int>(object.number);
    };
    /// Whether stopped time keeps it from working, and whether a Berserker cannot use it.
    bool stopped_in_stopped_time = true;
    bool refused_to_berserkers = true;
    /// Makes the player one who uses the class so, such as an undead eater of devices.
    void (*ready)(creature_record& player) = nullptr;
    /// Whether the command that uses anything offers it too: not a parchment.
    bool offered_by_use_command = true;
    /// Whether the use asks for a direction before it takes any time, so that cancelling it costs nothing.
    bool (*cancelled_for_free)(const object_record& object) = [](const object_record&) { return false; };
};

void quaff() {
    command_quaff(player_creature);
}

constexpr int charges = 5;

bool contains(std::initializer_list<int> svals, int sval) {
    return std::ranges::find(svals, sval) != svals.end();
}

class ItemSweep : public DeviceSweep {
protected:
    static constexpr int stack_size = 2;

    enum class Answers { none, cancelling, carrying_out };

    /// The kind is known beforehand or not, which decides whether a rod asks for a direction. An item on the floor
    /// is the last of its pile, since devices are used there one at a time.
    Spent use(const ItemClass& group, int kind, Answers given, bool aware, bool from_floor = false,
              void (*command)() = nullptr) {
        const bool choose = given != Answers::none;
        prepare();
        if (group.ready != nullptr) group.ready(player);
        object_record plain = make_plain_object(kind);
        if (is_one_of(plain.tval, Tval::staff, Tval::wand)) plain.pval = charges;
        if (from_floor) {
            drop_object_near(plain, -1, player.pos());
        } else {
            player.inventory[give(plain.tval, plain.sval, stack_size)].pval = plain.pval;
        }
        k_info[kind].aware = aware;
        give_spares();
        std::vector<std::string> asked;
        if (given == Answers::cancelling) asked = cancelling();
        if (given == Answers::carrying_out) asked = carrying_out();
        const std::string letter = from_floor ? "-" : letter_of(kind);
        Spent spent = run(command != nullptr ? command : group.command, {choose ? letter : escape}, asked,
                          [this, kind, &group] { return held(kind, group.amount); });
        spent.destroyed = held(kind, [](const object_record&) { return 1; }) == 0;
        return spent;
    }

    void sweep(const ItemClass& group) {
        for (const int kind : kinds_of(group.tval)) {
            const object_record plain = make_plain_object(kind);
            const int sval = plain.sval;
            SCOPED_TRACE(testing::Message() << index_of(group.tval) << " " << sval);
            const Spent refused = use(group, kind, Answers::none, true);
            EXPECT_EQ(refused.energy, 0);
            EXPECT_EQ(refused.used, 0);

            const int one_use = group.spent_by_one_use(plain);
            const bool kept_here = contains(group.kept_here, sval);
            for (const bool aware : {true, false}) {
                SCOPED_TRACE(aware ? "aware" : "unaware");
                k_info[kind].aware = aware;
                const bool free = group.cancelled_for_free(plain);
                const Spent cancelled = use(group, kind, Answers::cancelling, aware);
                EXPECT_EQ(cancelled.energy, free ? 0 : normal_action_energy);
                // A row that spends the item only when it did something keeps it when its question was cancelled,
                // or when it cannot be done here at all.
                const bool kept = free || ((cancelled.asked || kept_here) && contains(group.kept_when_cancelled, sval));
                EXPECT_EQ(cancelled.used, kept ? 0 : one_use) << "asked: " << cancelled.asked;
            }

            for (const Hindrance hindered_by : {Hindrance::stopped_time, Hindrance::berserker}) {
                SCOPED_TRACE(hindered_by == Hindrance::berserker ? "by a Berserker" : "in stopped time");
                hindrance = hindered_by;
                const Spent hindered = use(group, kind, Answers::carrying_out, true);
                hindrance = Hindrance::none;
                EXPECT_EQ(hindered.energy, normal_action_energy) << "the failure costs the turn";
                const bool stopped =
                    hindered_by == Hindrance::berserker ? group.refused_to_berserkers : group.stopped_in_stopped_time;
                EXPECT_EQ(hindered.used, stopped || kept_here ? 0 : one_use);
            }

            // Through its own command and through the command that uses anything.
            for (const auto command : {group.command, command_use_item}) {
                if (command == command_use_item && !group.offered_by_use_command) continue;
                for (const bool from_floor : {false, true}) {
                    SCOPED_TRACE(from_floor ? "from the floor" : "from the pack");
                    SCOPED_TRACE(command == command_use_item ? "used" : "by its command");
                    const Spent done = use(group, kind, Answers::carrying_out, true, from_floor, command);
                    EXPECT_EQ(done.energy, normal_action_energy);
                    // A ball at the monster beside the player also strikes an item on the player's grid.
                    if (!(from_floor && done.destroyed)) {
                        EXPECT_EQ(done.used, kept_here ? 0 : one_use);
                    }
                }
            }
        }
    }
};

TEST_F(ItemSweep, EveryFood) {
    sweep(
        {.tval = Tval::food, .command = command_eat, .stopped_in_stopped_time = false, .refused_to_berserkers = false});
}

TEST_F(ItemSweep, EveryPotion) {
    sweep({.tval = Tval::potion, .command = quaff, .refused_to_berserkers = false});
}

TEST_F(ItemSweep, EveryScroll) {
    using namespace sval::scroll;
    sweep({.tval = Tval::scroll,
           .command = command_read_scroll,
           .kept_when_cancelled = {recall, identify, full_identify, enchant_armour, enchant_to_hit, enchant_to_damage,
                                   great_enchant_armour, great_enchant_weapon, recharging, mundanity, artifact_creation,
                                   reset_recall},
           // No device to recharge; no dungeon is chosen by these answers.
           .kept_here = {recharging, reset_recall}});
}

TEST_F(ItemSweep, EveryParchment) {
    sweep({.tval = Tval::parchment,
           .command = command_read_scroll,
           .spent_by_one_use = [](const object_record&) { return 0; }, // read and kept
           .offered_by_use_command = false});
}

/// The two artifacts that carry writing are read and kept.
TEST_F(ItemSweep, TheArtifactsWithWriting) {
    struct Writing {
        int artifact;
        const char* line; ///< One of the lines read.
    };
    for (const auto [artifact, line] :
         {Writing{artifact_id::printed_shirt, "しかし手に入ったのはこのきたないＴシャツだけだった。"},
          Writing{artifact_id::verse_ring, "選ぶのは持つ者ではない。"}}) {
        SCOPED_TRACE(artifact);
        prepare();
        object_record object;
        ASSERT_TRUE(make_fixed_artifact_object(object, artifact));
        const int slot = carry_into_pack(player, object);
        const std::string letter(1, slot_letter(slot, player));
        const auto count = [this, slot] { return static_cast<int>(player.inventory[slot].number); };
        EXPECT_EQ(run(command_read_scroll, {letter}, cancelling(), count).energy, normal_action_energy);
        EXPECT_TRUE(player.inventory[slot].is_fixed_artifact());
        EXPECT_TRUE(said(line));
    }
}

/// A reader who cannot see or is confused is refused by both reading commands, at no cost: the read command before
/// its prompt, the use command after it.
TEST_F(ItemSweep, ReadingIsRefusedForNothing) {
    struct Refusal {
        void (*command)();
        bool (*set)(creature_record&, int);
        const char* message;
    };
    const Refusal refusals[] = {
        {command_read_scroll, set_timed_blind, "目が見えない。"},
        {command_read_scroll, set_timed_confused, "混乱していて読めない。"},
        {command_use_item, set_timed_blind, "目が見えない。"},
        {command_use_item, set_timed_confused, "混乱していて読めない！"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.message);
        prepare();
        const int kind = make_plain_object(Tval::scroll, sval::scroll::light).kind;
        give(Tval::scroll, sval::scroll::light);
        refusal.set(player, 10);
        const std::vector<std::string> letters = refusal.command == command_use_item
                                                     ? std::vector<std::string>{letter_of(kind)}
                                                     : std::vector<std::string>{};
        const Spent spent = run(refusal.command, letters, {},
                                [this, kind] { return held(kind, [](const object_record&) { return 1; }); });
        EXPECT_EQ(spent.energy, 0);
        EXPECT_EQ(spent.used, 0);
        EXPECT_TRUE(said(refusal.message));
    }
}

TEST_F(ItemSweep, EveryStaff) {
    sweep({.tval = Tval::staff,
           .command = command_use_staff,
           .kept_when_cancelled = {sval::staff::identify},
           .amount = [](const object_record& staff) { return staff.pval * staff.number; }});
}

TEST_F(ItemSweep, EveryWand) {
    sweep({.tval = Tval::wand,
           .command = command_aim_wand,
           .amount = [](const object_record& wand) { return static_cast<int>(wand.pval); },
           .cancelled_for_free = [](const object_record&) { return true; }});
}

/// An undead eater drains a charge from a staff or wand and leaves the device.
void become_undead_eater(creature_record& player) {
    trait_level_table& traits = species_info[player.species].trait_levels;
    for (const Trait trait : {Trait::form_skeleton, Trait::form_zombie}) {
        traits.gain[index_of(trait)] = 1;
        traits.lose[index_of(trait)] = 255;
    }
    EXPECT_TRUE(is_undead_creature(player));
}

int charges_of(const object_record& device) {
    return device.tval == Tval::staff ? device.pval * device.number : device.pval;
}

TEST_F(ItemSweep, EveryStaffAndWandEatenByTheUndead) {
    for (const Tval tval : {Tval::staff, Tval::wand}) {
        sweep({.tval = tval,
               .command = command_eat,
               .amount = charges_of,
               .stopped_in_stopped_time = false,
               .refused_to_berserkers = false,
               .ready = become_undead_eater});
    }
}

/// Rods of these kinds are zapped without a direction once they are known.
bool rod_asks_direction(const object_record& rod) {
    return !k_info[rod.kind].aware ||
           (rod.sval >= sval::rod::teleport_other && rod.sval != sval::rod::havoc && rod.sval != sval::rod::aggravate);
}

TEST_F(ItemSweep, EveryRod) {
    sweep({.tval = Tval::rod,
           .command = command_zap_rod,
           .kept_when_cancelled = {sval::rod::identify, sval::rod::recall},
           .spent_by_one_use = [](const object_record& rod) { return static_cast<int>(k_info[rod.kind].pval); },
           .amount = [](const object_record& rod) { return -static_cast<int>(rod.timeout); },
           .cancelled_for_free = rod_asks_direction});
}

} // namespace
