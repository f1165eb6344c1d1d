#include "magic/device/device_sweep.h"

namespace {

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
        player.stat_index.fill(high_stat_index);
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
            player.stat_index.fill(high_stat_index);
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
