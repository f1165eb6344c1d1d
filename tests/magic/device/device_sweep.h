#pragma once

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
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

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
        build_room_with_target(30000);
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
