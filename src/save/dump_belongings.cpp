/*
 * Writes the parts of the character dump that tell what the character has: class magic, pets with
 * their orders, equipment and pack. The functions append to an open file and leave the creature as
 * it is. Most text goes out as it is made, but learned powers are first gathered in MagicLines,
 * since a line there is still measured, broken and trimmed after it is begun. Absorbed devices are
 * found by a number computed from their place in a table.
 */
#include <string>
#include <string_view>
#include <vector>

#include "core/file.h"
#include "core/text.h"
#include "creature/hands.h"
#include "model/creature.h"
#include "model/monster_power.h"
#include "model/object_kind.h"
#include "model/trait_info.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/make/kind_choice.h"
#include "save/dump_sections.h"

namespace {

// What a Blue-Mage has learned, by the kind of power.

enum class PowerGroup { bolt, ball, breath, summoning, other };

// The order of the rows is the order of the groups in the dump, and a group without a row here
// would not be printed.
struct PowerGroupHeading {
    PowerGroup group;
    const char* heading;
};

constexpr PowerGroupHeading power_group_headings[] = {
    {PowerGroup::bolt, "\n     [ボルト型]\n"},   {PowerGroup::ball, "\n     [ボール型]\n"},
    {PowerGroup::breath, "\n     [ブレス型]\n"}, {PowerGroup::summoning, "\n     [召喚魔法]\n"},
    {PowerGroup::other, "\n     [ その他 ]\n"},
};

// Puts a power into exactly one group, the first that matches. The ranges compare enumerator
// values, so moving or inserting a MonsterPower can shift powers between groups. Those outside the
// ranges are named singly, and whatever is left falls to `other`.
PowerGroup power_group(MonsterPower power) {
    const auto is_in = [power](MonsterPower first, MonsterPower last) { return power >= first && power <= last; };
    if (is_summoning_power(power)) return PowerGroup::summoning;
    if (is_in(MonsterPower::breathe_acid, MonsterPower::breathe_mana) || power == MonsterPower::breathe_radiation ||
        power == MonsterPower::breathe_disintegration) {
        return PowerGroup::breath;
    }
    if (is_in(MonsterPower::acid_bolt, MonsterPower::magic_missile) || power == MonsterPower::arrow ||
        power == MonsterPower::rocket) {
        return PowerGroup::bolt;
    }
    if (is_in(MonsterPower::acid_ball, MonsterPower::darkness_storm) || power == MonsterPower::radiation_ball ||
        power == MonsterPower::chaos_ball) {
        return PowerGroup::ball;
    }
    return PowerGroup::other;
}

// Powers and traits share one numbering, offset by first_monster_power_trait. A power without
// trait data gets an empty name.
std::string power_name(int power) {
    const int trait = first_monster_power_trait + power;
    return creature_flag_info.contains(trait) ? creature_flag_info[trait].name : "";
}

constexpr int max_magic_line_bytes = 75;
constexpr int max_magic_lines = 60;
constexpr std::string_view power_indent = "       ";

// Keeps the lines in memory so that the last one can still be changed; nothing reaches the file
// before write().
class MagicLines {
public:
    void start(std::string_view text) {
        // When max_magic_lines are held, a further line is dropped and last() stays on the one
        // before.
        if (lines_.size() < max_magic_lines) lines_.emplace_back(text);
    }
    // Needs an earlier start(), as there is no last line in an empty list.
    std::string& last() { return lines_.back(); }
    void write(File& file) const {
        for (const std::string& line : lines_) file.write(line);
    }

private:
    std::vector<std::string> lines_;
};

void dump_learned_powers(File& file, const creature_record& creature) {
    MagicLines lines;
    lines.start("\n\n  [学習済みの青魔法]\n");
    for (const auto& [group, heading] : power_group_headings) {
        lines.start(heading);
        lines.start(power_indent);
        bool any = false;
        for (int power = 0; power < monster_power_count; ++power) {
            if (power_group(static_cast<MonsterPower>(power)) != group || !creature.has_learned_power(power)) continue;
            const std::string name = power_name(power);
            if (text_width(lines.last()) + text_width(name) >= max_magic_line_bytes) {
                lines.last() += "\n";
                lines.start(power_indent);
            }
            lines.last() += name + ", ";
            any = true;
        }
        if (any) {
            // Cuts the ", " after the group's last name. It must not run for a group without
            // names, where it would eat into the indent. Lines broken earlier keep their comma.
            lines.last().resize(lines.last().size() - 2);
        } else {
            lines.last() += "なし";
        }
        lines.last() += "\n";
    }
    lines.write(file);
}

struct DeviceShelf {
    Tval tval;
    const char* heading;
};

// The row's position is part of the index given to absorbed_device_count: staffs take 0 to 35,
// wands 36 to 71 and rods 72 to 107. Reordering the rows would print counts under the wrong
// heading.
constexpr DeviceShelf device_shelves[] = {
    {Tval::staff, "\n[杖]\n"},
    {Tval::wand, "\n[魔法棒]\n"},
    {Tval::rod, "\n[ロッド]\n"},
};
constexpr int svals_per_shelf = 36;
constexpr int entries_per_row = 3;

void dump_absorbed_devices(File& file, const creature_record& creature) {
    file.write("\n\n  [取り込んだ魔法道具]\n");
    for (int shelf = 0; shelf < static_cast<int>(std::size(device_shelves)); ++shelf) {
        file.write(device_shelves[shelf].heading);
        int entries = 0;
        for (int sval = 0; sval < svals_per_shelf; ++sval) {
            const int count = creature.absorbed_device_count(shelf * svals_per_shelf + sval);
            // Zero stands both for a device that is not held and for an sval without an object
            // kind, so one test skips both.
            const int kind = count > 0 ? lookup_object_kind(device_shelves[shelf].tval, sval) : 0;
            if (kind == 0) continue;
            file.print("%23s (%2d)", k_info[kind].name, count);
            ++entries;
            file.write(entries % entries_per_row == 0 ? "\n" : "    ");
        }
        if (entries == 0) {
            file.write("  (なし)\n");
        } else if (entries % entries_per_row != 0) {
            // Ends a row that is still open. After 4 entries the remainder is 1 and a newline is
            // due; after 3 the loop has already written it.
            file.write("\n");
        }
    }
}

struct PetCommandLine {
    PetOption option;
    const char* format;
};

constexpr PetCommandLine pet_command_lines[] = {
    {PetOption::open_doors, "\n ドアを開ける:                       %s"},
    {PetOption::pick_up_items, "\n アイテムを拾う:                     %s"},
    {PetOption::teleport, "\n テレポート系魔法を使う:             %s"},
    {PetOption::attack_spells, "\n 攻撃魔法を使う:                     %s"},
    {PetOption::summon_spells, "\n 召喚魔法を使う:                     %s"},
    {PetOption::area_spells, "\n プレイヤーを巻き込む範囲魔法を使う: %s"},
};

constexpr std::string_view two_handed_text = "(武器を両手持ち)";

// With a two-handed grip, the hand opposite an armed one shows the grip text instead of its own
// object. For slots other than the two hands other_hand_armed stays false, so they are described
// as usual.
std::string equipment_line(const creature_record& creature, int which) {
    const bool other_hand_armed = (which == slot::first_hand && is_melee_weapon_in_slot(creature, slot::second_hand)) ||
                                  (which == slot::second_hand && is_melee_weapon_in_slot(creature, slot::first_hand));
    if (other_hand_armed && creature.two_handed_grip) return std::string(two_handed_text);
    return describe_object(creature, creature.inventory[which]);
}

} // namespace

void dump_class_magic(File& file, const creature_record& creature) {
    if (creature.class_index == Class::blue_mage) dump_learned_powers(file, creature);
    if (creature.class_index == Class::magic_eater) dump_absorbed_devices(file, creature);
}

void dump_pets(File& file, const creature_record& creature) {
    bool any_pet = false;
    bool any_listed = false;
    for (int index = monster_list_end - 1; index >= 1; --index) {
        const creature_record& monster = monster_list[index];
        if (monster.species == 0 || !monster.is_pet()) continue;
        any_pet = true;
        // Unnamed pets are left out unless ridden. They have already set any_pet, so the orders
        // below are printed even when no pet is listed.
        if (monster.pet_name_index == 0 && index != creature.mount_index) continue;
        // The heading waits for the first pet to be listed, so it never stands over an empty list.
        if (!any_listed) file.write("\n\n  [主なペット]\n\n");
        any_listed = true;
        file.print("%s\n", describe_creature(monster, describe_for_record));
    }
    if (!any_pet) return;
    file.write("\n\n  [ペットへの命令]\n");
    for (const auto& [option, format] : pet_command_lines) {
        file.print(format, creature.pet_option_flags.has(option) ? "ON" : "OFF");
    }
    file.write("\n");
}

void dump_equipment_and_pack(File& file, const creature_record& creature) {
    if (creature.equip_count != 0) {
        file.write("  [キャラクタの装備]\n\n");
        for (int which = slot::first_equipment; which < slot::count; ++which) {
            // A hand, head or tail that the body lacks has no letter of its own.
            if (!creature_has_body_slot(which, creature)) continue;
            // Empty slots are listed too, as the loop does not ask whether an object exists.
            file.print("%c) %s\n", slot_letter(which, creature), equipment_line(creature, which));
        }
        file.write("\n\n");
    }
    file.write("  [キャラクタの持ち物]\n\n");
    // Stops at the first empty slot, so the pack must be filled from slot 0 without gaps; an
    // object behind a gap would not be listed.
    for (int which = 0; which < slot::pack_size && creature.inventory[which].exists(); ++which) {
        file.print("%c) %s\n", slot_letter(which, creature), describe_object(creature, creature.inventory[which]));
    }
    file.write("\n\n");
}
