/*
 * Sends the study, browse and cast commands to the routine that suits the player's class. Classes
 * without a case of their own fall through to the general command. Casting alone is checked
 * beforehand, by can_cast_now, which also explains a refusal.
 */
#include "game/loop/class_commands.h"

#include "core/message.h"
#include "magic/device/absorbed_device.h"
#include "magic/mind/mind_power.h"
#include "magic/monster_power/imitation.h"
#include "magic/monster_power/learned_power.h"
#include "magic/power/sniper.h"
#include "magic/realm/spell_commands.h"
#include "magic/realm/technique_commands.h"
#include "model/class_magic.h"
#include "model/creature.h"
#include "model/location.h"
#include "object/smith/smithing.h"
#include "world/current_dungeon.h"

namespace {

// Words the anti-magic message. Classes without a named art are told apart by their book kind:
// life books make it prayer, others magic.
const char* name_of_art(Class which) {
    switch (which) {
    case Class::mindcrafter: return "超能力";
    case Class::imitator: return "ものまね";
    case Class::samurai: return "必殺剣";
    case Class::mirror_master: return "鏡魔法";
    case Class::ninja: return "忍術";
    default: return m_info[class_row(which)].book_kind == Tval::life_book ? "祈り" : "魔法";
    }
}

/// Says why, when the player cannot.
bool can_cast_now(const creature_record& player) {
    const Class which = player.class_index;
    // Berserkers and smiths are exempt from both the dungeon's and the barrier's block on magic.
    const bool uses_magic = !is_one_of(which, Class::berserker, Class::smith);
    // The first reason that applies is the one shown. These three classes are refused whatever
    // their state.
    if (is_one_of(which, Class::warrior, Class::archer, Class::cavalry)) {
        show_message("呪文を唱えられない！");
    } else if (uses_magic && current_level != 0 && dungeon_has(DungeonFlag::no_magic)) {
        // Needs a level other than 0, so the dungeon's flag has no effect at level 0.
        show_message("ダンジョンが魔法を吸収した！");
        show_message();
    } else if (uses_magic && player.anti_magic) {
        show_message_formatted("反魔法バリアが%sを邪魔した！", name_of_art(which));
    } else if (player.timed_berserk != 0 && which != Class::berserker) {
        // A berserker can still use his powers in this state. A smith cannot, although the magic
        // blocks above pass him by.
        show_message("狂戦士化していて頭が回らない！");
    } else {
        return true;
    }
    return false;
}

} // namespace

void study_by_class() {
    switch (player_creature.class_index) {
    case Class::sorcerer:
    case Class::red_mage: show_message("呪文を学習する必要はない！"); break;
    case Class::samurai: command_learn_technique(); break;
    // Absorbs magic from devices in place of learning spells.
    case Class::magic_eater: absorb_device_magic(); break;
    default: study_command(); break;
    }
}

void browse_by_class() {
    switch (player_creature.class_index) {
    case Class::mindcrafter:
    case Class::berserker:
    case Class::ninja:
    case Class::mirror_master: browse_mind_powers(); break;
    // The same routine serves casting; true is passed for browsing here and false in
    // cast_by_class. The magic eater's routine works the same way.
    case Class::smith: command_smithing(true); break;
    case Class::magic_eater: command_use_absorbed_device(true); break;
    case Class::sniper: show_sniper_techniques(); break;
    default: browse_command(); break;
    }
}

void cast_by_class() {
    if (!can_cast_now(player_creature)) return;
    switch (player_creature.class_index) {
    case Class::mindcrafter:
    case Class::berserker:
    case Class::ninja:
    case Class::mirror_master: command_mind_power(); break;
    case Class::imitator: command_imitate(false); break;
    case Class::magic_eater: command_use_absorbed_device(false); break;
    case Class::samurai: command_use_technique(); break;
    case Class::blue_mage: command_cast_learned_spell(); break;
    case Class::smith: command_smithing(false); break;
    case Class::sniper: command_sniper_technique(); break;
    // Sorcerers and red mages, who have nothing to study, cast through the general command.
    default: cast_command(); break;
    }
}
