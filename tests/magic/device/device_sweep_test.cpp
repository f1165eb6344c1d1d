#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "core/command_state.h"
#include "core/message.h"
#include "core/string_pool.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "magic/device/absorbed_device.h"
#include "magic/device/absorbed_menu.h"
#include "magic/device/item_commands.h"
#include "model/artifact.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "model/object_list.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/artifact/activation_id.h"
#include "object/artifact/fixed_artifact.h"
#include "object/drop.h"
#include "object/equipment_slots.h"
#include "object/make/make_object.h"
#include "object/object_flags.h"
#include "object/pack.h"
#include "object/prompt/item_tags.h"
#include "object/smith/added_essence.h"
#include "support/consistency.h"
#include "support/game_test.h"
#include "support/windowless_start.h"

namespace {

constexpr int greatest_level = 50;
/// A skill at which no device fails but by the barest chance.
constexpr int sure_device_skill = 30000;

/// How a use ended: the energy it took and how much of the device it spent.
struct Spent {
    int energy = 0;
    int used = 0;           ///< Items, charges or turns of recharge that went.
    bool asked = false;     ///< Whether the effect waited for an answer after the item was chosen.
    bool destroyed = false; ///< No object of the kind is left: the effect struck the item itself.
};

/// Every food, potion, scroll, staff, wand and rod of the data, and every activation, through the command that the
/// player uses, beside a monster: once cancelled at the item prompt, once with every later prompt cancelled and once
/// answered. After each use the grid, the lists, the piles and the weights still agree.
class DeviceSweep : public GameTest {
protected:
    const decltype(screen.on_keys_exhausted) no_more_answers = screen.on_keys_exhausted;

    static constexpr const char* escape = "\033";

    /// What keeps the player from using items: time that the player stopped, or the rage of a Berserker.
    enum class Hindrance { none, stopped_time, berserker };
    Hindrance hindrance = Hindrance::none;
    Character character{.class_index = Class::mage, .first_realm = Realm::sorcery, .level = greatest_level};

    /// A fresh floor and player for each use, so that one use leaves nothing to the next.
    void prepare() {
        if (hindrance == Hindrance::berserker) {
            become({.class_index = Class::berserker, .level = greatest_level});
        } else {
            become(character);
        }
        player_time_stop = hindrance == Hindrance::stopped_time;
        build_floor({"#############", "#...........#", "#...........#", "#.....@.....#", "#...........#",
                     "#...........#", "#############"});
        creature_record& monster = add_monster({3, 7});
        monster.hp = monster.max_hp = 30000;
        empty_inventory();
        player.hp = player.max_hp = 5000; // the scrolls of fire, ice and chaos hurt the reader
        player.food = 5000;
        command_direction = 0;
        show_message();
    }

    /// Asks for the symbol of the monsters to wipe out, again and again while ESC is typed.
    static constexpr std::string_view wipe_out_question = "どの種類(文字)のモンスターを抹殺しますか";

    /// Types the answers one by one as the game waits; the count of those taken is kept in `typed`. The question
    /// that cannot be left with ESC is given a symbol.
    void answer(std::vector<std::string> answers) {
        typed = std::make_shared<int>(0);
        screen.on_keys_exhausted = [this, answers, count = typed, otherwise = no_more_answers]() {
            if (waits_at_more_prompt(screen) || *count == static_cast<int>(answers.size())) return otherwise();
            if (row(0).starts_with(wipe_out_question)) return type("z");
            type(answers[(*count)++]);
        };
    }

    /// Runs the command: the item letter first (none for a cancelled item prompt), then the answers.
    /// `letters` choose the item; the answers that follow are for the questions of its effect.
    Spent run(void (*command)(), const std::vector<std::string>& letters, const std::vector<std::string>& answers,
              const std::function<int()>& measure) {
        std::vector<std::string> keys = letters;
        keys.insert(keys.end(), answers.begin(), answers.end());
        answer(keys);
        player.skill_device = sure_device_skill;
        command_energy = 0;
        const int before = measure();
        command();
        player_time_stop = false;
        Spent spent{command_energy, before - measure(), *typed > static_cast<int>(letters.size())};
        screen.on_keys_exhausted = no_more_answers;
        for (const std::string& fault : find_inconsistencies()) ADD_FAILURE() << fault;
        settle();
        for (const std::string& fault : find_inconsistencies()) ADD_FAILURE() << fault;
        return spent;
    }

    /// The answers that carry a use out: a direction at the monster, a yes, the spare weapon or armour, a grid, then
    /// give up.
    std::vector<std::string> carrying_out() const {
        return {"6", "y", letter_of(spare_weapon), letter_of(spare_armour), "\r", escape, escape, escape, escape};
    }
    static std::vector<std::string> cancelling() { return {escape, escape, escape, escape, escape, escape}; }

    /// Something to identify, enchant or curse.
    void give_spares() {
        spare_weapon = make_plain_object(Tval::sword, sval::sword::dagger).kind;
        spare_armour = make_plain_object(Tval::soft_armour, sval::soft_armour::soft_leather).kind;
        give(Tval::sword, sval::sword::dagger);
        give(Tval::soft_armour, sval::soft_armour::soft_leather);
    }
    int spare_weapon = 0;
    int spare_armour = 0;

    /// The sum over the pack and the floor of what `of` counts for the objects of a kind.
    int held(int kind, int (*of)(const object_record& object)) const {
        int sum = 0;
        for (int slot = 0; slot < slot::pack_size; ++slot) {
            const object_record& object = player.inventory[slot];
            if (object.kind == kind) sum += of(object);
        }
        for (const object_record& object : LiveObjects{}) {
            if (object.kind == kind) sum += of(object);
        }
        return sum;
    }

    /// The pack letter of the first slot that holds the kind.
    std::string letter_of(int kind) const {
        for (int slot = 0; slot < slot::pack_size; ++slot) {
            if (player.inventory[slot].kind == kind) return std::string(1, slot_letter(slot, player));
        }
        ADD_FAILURE() << "kind " << kind << " is not in the pack";
        return escape;
    }

    /// Every kind of the data with this tval.
    static std::vector<int> kinds_of(Tval tval) {
        std::vector<int> kinds;
        for (int kind = 1; kind < k_info.count(); ++kind) {
            if (!k_info[kind].name.empty() && k_info[kind].tval == tval) kinds.push_back(kind);
        }
        EXPECT_FALSE(kinds.empty());
        return kinds;
    }

    std::shared_ptr<int> typed = std::make_shared<int>(0);
};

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

// ---- The devices that a Magic-Eater has absorbed

class AbsorbedSweep : public DeviceSweep {
protected:
    AbsorbedSweep() { character = {.class_index = Class::magic_eater, .level = greatest_level}; }

    struct Group {
        Tval tval;
        int first_entry;
        const char* key;
    };

    /// The store after two devices of the kind were absorbed, fully charged.
    /// Without answers, the choice of the group is cancelled.
    Spent use(const Group& group, int entry, const std::vector<std::string>& answers) {
        prepare();
        give_spares();
        player.stat_index.fill(37);
        player.absorbed_device_count(entry) = 2;
        player.absorbed_device_value(entry) = group.tval == Tval::rod ? 0 : 2 * absorbed_charge_unit;
        const int position = entry - group.first_entry;
        const char label = static_cast<char>(position < 26 ? 'a' + position : '0' + position - 26);
        std::vector<std::string> letters{escape};
        if (!answers.empty()) letters = {group.key, std::string(1, label)};
        // Staffs and wands lose charges, rods gain recharge time: either is what the use spent.
        const int sign = group.tval == Tval::rod ? -1 : 1;
        return run([] { command_use_absorbed_device(false); }, letters, answers,
                   [this, entry, sign] { return sign * player.absorbed_device_value(entry); });
    }
};

TEST_F(AbsorbedSweep, EveryStaffWandAndRod) {
    static constexpr Group groups[] = {
        {Tval::staff, 0, "a"},
        {Tval::wand, first_absorbed_wand, "b"},
        {Tval::rod, first_absorbed_rod, "c"},
    };
    int risky = 0;
    for (const Group& group : groups) {
        for (const int kind : kinds_of(group.tval)) {
            const object_record plain = make_plain_object(kind);
            const int entry = group.first_entry + plain.sval;
            SCOPED_TRACE(testing::Message() << index_of(group.tval) << " " << static_cast<int>(plain.sval));
            const int one_use =
                group.tval == Tval::rod ? k_info[kind].pval * absorbed_rod_time_unit : absorbed_charge_unit;
            const bool asks_direction =
                group.tval == Tval::wand || (group.tval == Tval::rod && plain.sval >= sval::rod::teleport_other &&
                                             plain.sval != sval::rod::havoc && plain.sval != sval::rod::aggravate);
            // An identify or recall that was not used costs neither the turn nor the charge.
            const bool kept_when_cancelled = plain.is(Tval::staff, sval::staff::identify) ||
                                             plain.is(Tval::rod, sval::rod::identify) ||
                                             plain.is(Tval::rod, sval::rod::recall);

            prepare();
            player.stat_index.fill(37);
            if (absorbed_power_fail_chance(player, entry) > 0) {
                ++risky;
                continue;
            }
            const Spent refused = use(group, entry, {});
            EXPECT_EQ(refused.energy, 0);
            EXPECT_EQ(refused.used, 0);

            const Spent cancelled = use(group, entry, cancelling());
            const bool free = asks_direction || (kept_when_cancelled && cancelled.asked);
            EXPECT_EQ(cancelled.energy, free ? 0 : normal_action_energy);
            EXPECT_EQ(cancelled.used, free ? 0 : one_use);

            const Spent done = use(group, entry, carrying_out());
            EXPECT_EQ(done.energy, normal_action_energy);
            EXPECT_EQ(done.used, one_use);
        }
    }
    // The most skilled of Magic-Eaters rarely fail; the sweep must not leave out much of the store.
    EXPECT_LE(risky, 6);
}

// ---- Activations

/// Where an activation comes from.
enum class Source { artifact, random_artifact, ego, essence, kind };

const char* name_of(Source source) {
    static constexpr const char* names[] = {"artifact", "random artifact", "ego", "essence", "kind"};
    return names[static_cast<int>(source)];
}

struct Activatable {
    Source source;
    int key; ///< The artifact, activation, ego, essence or kind.
    object_record object;
};

/// An object of the kind made to be worn in the slot that an ego is for.
object_record base_for(EgoSlot slot) {
    struct Base {
        EgoSlot slot;
        Tval tval;
        int sval;
    };
    static constexpr Base bases[] = {
        {EgoSlot::hand, Tval::sword, sval::sword::dagger},
        {EgoSlot::body, Tval::soft_armour, sval::soft_armour::soft_leather},
        {EgoSlot::feet, Tval::boots, sval::boots::soft_leather},
        {EgoSlot::arms, Tval::gloves, sval::gloves::leather},
        {EgoSlot::lite, Tval::light, sval::light::lantern},
        {EgoSlot::ring, Tval::ring, sval::ring::protection},
        {EgoSlot::amulet, Tval::amulet, sval::amulet::slow_digestion},
    };
    const Base* base = std::ranges::find(bases, slot, &Base::slot);
    if (base == std::end(bases)) {
        ADD_FAILURE() << "no base for the ego slot " << static_cast<int>(slot);
        return {};
    }
    return make_plain_object(base->tval, base->sval);
}

/// The numbers of the activations that a random artifact may have, as ranges.
constexpr std::pair<int, int> random_activations[] = {
    {activation_id::sunlight, activation_id::dispel_good},
    {activation_id::confuse_monster, activation_id::mass_genocide},
    {activation_id::charm_animal, activation_id::summon_undead},
    {activation_id::cure_light_wounds, activation_id::great_healing},
    {activation_id::telepathy, activation_id::invulnerability},
    {activation_id::light, activation_id::recall},
};

/// Every activation of the data: the fixed artifacts, the activations of random artifacts, the egos, the essences
/// that a smith adds and the kinds (dragon armour, rings, whistles, capture balls).
std::vector<Activatable> every_activation() {
    std::vector<Activatable> all;
    for (int artifact = 1; artifact < a_info.count(); ++artifact) {
        object_record object;
        if (!a_info[artifact].flags.has(ObjectFlag::activate)) continue;
        EXPECT_TRUE(make_fixed_artifact_object(object, artifact)) << artifact;
        all.push_back({Source::artifact, artifact, object});
    }
    for (const auto& [first, last] : random_activations) {
        for (int activation = first; activation <= last; ++activation) {
            object_record object = make_plain_object(Tval::ring, sval::ring::protection);
            object.art_name = static_cast<std::int16_t>(add_shared_string("of sweeping"));
            object.xtra2 = static_cast<std::uint8_t>(activation);
            object.extra_flags.set(ObjectFlag::activate);
            all.push_back({Source::random_artifact, activation, object});
        }
    }
    for (int ego = 1; ego < e_info.count(); ++ego) {
        if (!e_info[ego].flags.has(ObjectFlag::activate)) continue;
        object_record object = base_for(e_info[ego].slot);
        object.name2 = static_cast<std::uint16_t>(ego);
        object.xtra4 = 1000; // fuel for a light
        all.push_back({Source::ego, ego, object});
    }
    using namespace added_essence;
    for (const int essence :
         {earthquake, activate_resist_acid, activate_resist_lightning, activate_resist_fire, activate_resist_cold}) {
        object_record object = make_plain_object(Tval::sword, sval::sword::dagger);
        object.xtra3 = static_cast<std::uint8_t>(essence);
        all.push_back({Source::essence, essence, object});
    }
    for (int kind = 1; kind < k_info.count(); ++kind) {
        if (k_info[kind].name.empty() || !k_info[kind].flags.has(ObjectFlag::activate)) continue;
        all.push_back({Source::kind, kind, make_plain_object(kind)});
    }
    for (Activatable& each : all) each.object.ident.set(Ident::known);
    return all;
}

struct Exception {
    Source source;
    int key;
};

bool listed(std::span<const Exception> list, const Activatable& activatable) {
    return std::ranges::any_of(
        list, [&](const Exception& each) { return each.source == activatable.source && each.key == activatable.key; });
}

/// The activations that recharge even when their question was refused: the gem's recall, the escape, the
/// random element, the full identifications, the alchemy and the amulet that steps to a chosen grid.
constexpr Exception recharged_after_refusal[] = {
    {Source::artifact, 3},          {Source::artifact, 84},         {Source::artifact, 128},
    {Source::artifact, 120},        {Source::random_artifact, 21},  {Source::random_artifact, 114},
    {Source::random_artifact, 115}, {Source::random_artifact, 123}, {Source::ego, 224},
};

/// Those that set no recharge when carried out (and capture balls), the card that recharges nothing with no device
/// carried, and the door whose grid these answers do not choose.
constexpr Exception not_recharged_here[] = {
    {Source::artifact, 17},  {Source::artifact, 141}, {Source::artifact, 144},        {Source::artifact, 159},
    {Source::artifact, 169}, {Source::artifact, 217}, {Source::random_artifact, 124},
};

class ActivationSweep : public DeviceSweep {
protected:
    enum class Answers { none, cancelling, carrying_out };

    /// Worn where it belongs; gives the slot.
    int wear(const object_record& object) {
        const int slot = equip_slot_for_object(player, object);
        if (slot == slot::none) {
            ADD_FAILURE() << "nowhere to wear it";
            return slot::none;
        }
        player.inventory[slot] = object;
        ++player.equip_count;
        player.carried_weight += object.total_weight();
        player.update_word |= Update::bonuses | Update::light_radius;
        settle();
        return slot;
    }

    /// Through the activate command, or through the command that uses anything, whose prompt opens on the pack.
    Spent use(const Activatable& activatable, Answers given, bool by_use_command = false) {
        prepare();
        give_spares();
        const int slot = wear(activatable.object);
        if (slot == slot::none) return {};
        std::vector<std::string> asked;
        if (given == Answers::cancelling) asked = cancelling();
        if (given == Answers::carrying_out) asked = carrying_out();
        const char menu_letter = assign_menu_letters(player, ItemSource::equipment)[slot - slot::first_equipment];
        std::vector<std::string> letters{escape};
        if (given != Answers::none) letters = {std::string(1, menu_letter)};
        if (given != Answers::none && by_use_command) letters.insert(letters.begin(), "/");
        // The measure is the negative of the recharge, so that a use spends its recharge time.
        return run(by_use_command ? command_use_item : command_activate, letters, asked,
                   [this, slot] { return -player.inventory[slot].timeout; });
    }
};

TEST_F(ActivationSweep, EveryActivation) {
    for (const Activatable& activatable : every_activation()) {
        SCOPED_TRACE(testing::Message() << name_of(activatable.source) << " " << activatable.key);
        const Spent refused = use(activatable, Answers::none);
        EXPECT_EQ(refused.energy, 0);
        EXPECT_EQ(refused.used, 0);

        const Spent cancelled = use(activatable, Answers::cancelling);
        EXPECT_EQ(cancelled.energy, normal_action_energy) << "cancelling an activation's question costs the turn";
        if (cancelled.asked && !listed(recharged_after_refusal, activatable)) {
            EXPECT_EQ(cancelled.used, 0) << "a cancelled activation starts no recharge";
        }

        for (const Hindrance hindered_by : {Hindrance::stopped_time, Hindrance::berserker}) {
            hindrance = hindered_by;
            const Spent hindered = use(activatable, Answers::carrying_out);
            hindrance = Hindrance::none;
            EXPECT_EQ(hindered.energy, normal_action_energy) << "the failure costs the turn";
            EXPECT_EQ(hindered.used, 0);
        }

        for (const bool by_use_command : {false, true}) {
            SCOPED_TRACE(by_use_command ? "used" : "activated");
            const Spent done = use(activatable, Answers::carrying_out, by_use_command);
            EXPECT_EQ(done.energy, normal_action_energy);
            if (listed(not_recharged_here, activatable) || activatable.object.tval == Tval::capture_ball) {
                EXPECT_EQ(done.used, 0);
            } else {
                EXPECT_GT(done.used, 0) << "the recharge starts";
            }
        }
    }
}

} // namespace
