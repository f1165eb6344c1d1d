/*
 * Runs the hex realm, whose spells may go on working turn after turn while the caster chants.
 * hex_realm_spell is the one entry: it picks a row by spell number and then returns a text, casts,
 * ends or carries on the hex according to the mode. A running chant is recorded on the caster in
 * two places, a flag for the hex and a count of chants, which must rise and fall together.
 * Restoring life and the shadow cloak can end themselves during upkeep, so they undo that record
 * on their own.
 */
#include "magic/realm/hex.h"

#include <algorithm>
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "creature/action.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "effect/area/in_view.h"
#include "effect/area/surroundings.h"
#include "effect/item/charges.h"
#include "magic/device/item_commands.h"
#include "magic/realm/hex_steps.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_info.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/slot.h"

namespace {

// Only a `chant` is flagged and counted by cast_hex. For the other two kinds its work ends with
// the row's own cast function.
enum class HexKind : std::uint8_t { chant, once, delayed };

/// One hex. A chant shows `started` when cast and `ended` when it stops, unless `quiet` says the effect lives on in
/// a timed counter of its own.
struct HexSpell {
    // Must be set in each row, because hex_realm_spell builds a std::string from it and from the
    // description without a null test.
    const char* name;
    const char* description;
    HexKind kind = HexKind::chant;
    // Null gives an empty info text.
    std::string (*info)(const creature_record& caster) = nullptr;
    const char* started = nullptr;
    const char* ended = nullptr;
    // When this is null and there is an upkeep, cast_hex runs the upkeep at once, so the first
    // effect comes with the cast. When both are set, the cast function alone acts on that turn.
    bool (*cast)(creature_record& caster) = nullptr; ///< False when cancelled or refused.
    void (*upkeep)(creature_record& caster) = nullptr;
    // Silences both the starting and the ending message while it returns true.
    bool (*quiet)(const creature_record& caster) = nullptr;
};

bool blessing_runs(const creature_record& caster) {
    // With a timed blessing still running, the caster remains blessed when the chant stops, so the
    // chant's messages would mislead.
    return caster.timed_blessed != 0;
}

std::string light_healing_info(const creature_record&) {
    return spell_info_dice("回復:", 1, 10);
}

void cure_light_wounds(creature_record& caster) {
    heal_hit_points(caster, roll_die(10));
    set_timed_cut(caster, caster.timed_cut - 10);
}

int mist_sides(const creature_record& caster) {
    // One die size for the poison mist, the vampiric mist and their info text: level 30 rolls
    // 1d20.
    return caster.level / 2 + 5;
}

std::string mist_info(const creature_record& caster) {
    return spell_info_dice("損傷:", 1, mist_sides(caster));
}

void stinking_mist(creature_record& caster) {
    // Rolled once per turn for the whole view, so all monsters in sight face the same strength.
    project_all_in_view(GF_POIS, roll_die(mist_sides(caster)));
}

std::string sense_info(const creature_record&) {
    return spell_info_range(20);
}

std::string endurance_info(const creature_record& caster) {
    // Twice the stored damage, shown up to 200 at most: 80 stored shows 160, while 130 stored
    // shows 200.
    return spell_info_damage(0, 0, std::min(2 * caster.revenge_damage(), 200));
}

std::string serious_healing_info(const creature_record&) {
    return spell_info_dice("回復:", 2, 10);
}

void cure_serious_wounds(creature_record& caster) {
    heal_hit_points(caster, roll_dice(2, 10));
    // Halves the cut before taking off 10, so a cut of 50 drops to 15, where cure_light_wounds
    // would leave 40.
    set_timed_cut(caster, caster.timed_cut / 2 - 10);
}

bool inhale_potion(creature_record& caster) {
    // The flag is up only while the quaff command runs, marking that potion as inhaled. It is
    // lowered again here because this hex is of the `once` kind: cast_hex neither flags nor counts
    // it, and nothing else in its row would clear it.
    caster.set_chant(Hex::inhale_potion, true);
    command_quaff(caster);
    caster.set_chant(Hex::inhale_potion, false);
    return true;
}

void vampiric_mist(creature_record& caster) {
    project_all_in_view(GF_OLD_DRAIN, roll_die(mist_sides(caster)));
}

std::string barrier_info(const creature_record& caster) {
    return spell_info_power(caster.level * 3 / 2);
}

std::string critical_healing_info(const creature_record&) {
    return spell_info_dice("回復:", 4, 10);
}

void cure_critical_wounds(creature_record& caster) {
    heal_hit_points(caster, roll_dice(4, 10));
    set_timed_stun(caster, 0);
    set_timed_cut(caster, 0);
    set_timed_poisoned(caster, 0);
}

std::string recharge_info(const creature_record& caster) {
    return spell_info_power(caster.level * 2);
}

bool recharging(creature_record& caster) {
    // Passes on the result of the recharge, so a false there makes cast_hex treat the hex as not
    // cast.
    return recharge_device(caster, caster.level * 2);
}

void raise_the_dead(creature_record& caster) {
    // No creature is named as the raiser, whereas animate_dead of the death realm names the
    // caster.
    animate_dead_around(nullptr, caster.pos());
}

bool wears_cursed_cloak(const creature_record& caster) {
    const object_record& cloak = caster.inventory[slot::cloak];
    return cloak.exists() && cloak.is_cursed();
}

bool put_on_shadows(creature_record& caster) {
    // Tests the same two conditions as wears_cursed_cloak, but one by one, so that the player
    // learns which is missing. Refusing here keeps cast_hex from starting the chant.
    const object_record& cloak = caster.inventory[slot::cloak];
    if (!cloak.exists()) {
        show_message("クロークを身につけていない！");
        return false;
    }
    if (!cloak.is_cursed()) {
        show_message("クロークは呪われていない！");
        return false;
    }
    show_message("影のオーラを身にまとった。");
    return true;
}

/// A chant that can no longer go on ends of itself.
void end_own_chant(creature_record& caster, Hex hex) {
    // Flag and count are lowered together, mirroring what cast_hex raised. The caster's action is
    // left alone, so whoever calls this must reset it when no chant remains.
    caster.set_chant(hex, false);
    --caster.chant_count();
}

void keep_shadows(creature_record& caster) {
    // Checked on each upkeep, as the cloak may have been taken off or lost its curse since the
    // cast.
    if (wears_cursed_cloak(caster)) return;
    // Calls back into the entry function for the ending message and the update requests. The stop
    // mode changes neither flag nor count, which is why end_own_chant follows.
    hex_realm_spell(caster, index_of(Hex::cloak_of_shadows), spell_mode::stop);
    end_own_chant(caster, Hex::cloak_of_shadows);
    // Other hexes may still be running, and then the caster goes on chanting.
    if (caster.chant_count() == 0) set_creature_action(caster, Action::none);
}

int pain_sides(const creature_record& caster) {
    return caster.level * 3 / 2;
}

std::string pain_info(const creature_record& caster) {
    return spell_info_dice("損傷:", 1, pain_sides(caster));
}

void pain_to_mana(creature_record& caster) {
    project_all_in_view(GF_PSI_DRAIN, roll_die(pain_sides(caster)));
}

std::string stun_info(const creature_record& caster) {
    return spell_info_power(caster.level * 4);
}

void word_of_stun(creature_record& caster) {
    // No roll is made: level 30 gives a strength of 120 each turn, the same figure that stun_info
    // shows.
    project_all_in_view(GF_STUN, caster.level * 4);
}

std::string revenge_info(const creature_record& caster) {
    return spell_info_damage(0, 0, caster.revenge_damage());
}

// Rows must stand in the order of the Hex values, because cast_hex turns the spell number straight
// into a Hex and index_of is used to find rows. A row left out at the end would still compile,
// with a null name. Rows with neither cast nor upkeep only have their chant flag set by cast_hex,
// so their effect rests on code that reads the flag.
constexpr std::array<HexSpell, spells_per_realm> hex_spells = {{
    {"邪なる祝福", "詠唱のあいだ、闇の加護で当てやすく、守りも固くなる。", HexKind::chant, nullptr,
     "高潔な気分になった！", "高潔な気分が消え失せた。", nullptr, nullptr, blessing_runs},
    {"軽傷の治癒", "詠唱のあいだ、毎ターン傷を少し癒し、出血を和らげる。", HexKind::chant, light_healing_info,
     "気分が良くなってくる。", nullptr, nullptr, cure_light_wounds},
    {"悪魔のオーラ", "詠唱のあいだ、炎の衣をまとい、傷の治りも早まる。", HexKind::chant, nullptr,
     "体が炎のオーラで覆われた。", "炎のオーラが消え去った。"},
    {"悪臭霧", "詠唱のあいだ、見えている怪物をみな毒の霧で包み続ける。", HexKind::chant, mist_info, nullptr, nullptr,
     nullptr, stinking_mist},
    {"腕力強化", "詠唱のあいだ、腕力が増し、攻撃の回数も増えやすくなる。", HexKind::chant, nullptr,
     "何だか力が湧いて来る。"},
    {"武器呪縛", "身につけた武器一つに呪いをかける。呪われた武器は別の力を帯びることがある。", HexKind::once, nullptr,
     nullptr, nullptr, curse_weapon},
    {"邪悪感知", "詠唱のあいだ、周りにいる邪悪な怪物の心を感じ取る。", HexKind::chant, sense_info,
     "邪悪な生物の存在を感じ取ろうとした。"},
    {"我慢", "しばらく受けた傷を溜め込み、耐えきった時にその倍を周りへ叩き返す。", HexKind::delayed, endurance_info,
     nullptr, nullptr, begin_endurance, keep_enduring},
    {"氷の鎧", "詠唱のあいだ、冷気の鎧をまとい、守りが大きく固くなる。", HexKind::chant, nullptr,
     "体が氷の鎧で覆われた。", "氷の鎧が消え去った。"},
    {"重傷の治癒", "詠唱のあいだ、毎ターン傷をかなり癒し、出血を和らげる。", HexKind::chant, serious_healing_info,
     "気分が良くなってくる。", nullptr, nullptr, cure_serious_wounds},
    {"薬品吸入", "詠唱を続けたまま、薬を一つ吸い込む。", HexKind::once, nullptr, nullptr, nullptr, inhale_potion},
    {"吸血霧", "詠唱のあいだ、見えている怪物をみな命を吸う霧で包み続ける。", HexKind::chant, mist_info, nullptr,
     nullptr, nullptr, vampiric_mist},
    {"魔剣化", "詠唱のあいだ、武器が黒く輝き、よく斬れるようになる。武器の呪いが強いほど威力が増す。", HexKind::chant,
     nullptr, "あなたの武器が黒く輝いた。", "武器の輝きが消え去った。"},
    {"混乱の手", "詠唱のあいだ、手が赤く輝く。", HexKind::chant, nullptr, "あなたの手が赤く輝き始めた。",
     "手の輝きがなくなった。"},
    {"肉体強化", "詠唱のあいだ、腕力、器用さ、耐久力が増す。", HexKind::chant, nullptr, "身体が強くなった気がした。"},
    {"反テレポート結界", "詠唱のあいだ、周りの怪物が瞬間移動で逃げるのを呪いで妨げる。", HexKind::chant, barrier_info,
     "テレポートを防ぐ呪いをかけた。"},
    {"衝撃のクローク", "詠唱のあいだ、稲妻の衣をまとい、動きも速くなる。", HexKind::chant, nullptr,
     "体が稲妻のオーラで覆われた。", "稲妻のオーラが消え去った。"},
    {"致命傷の治癒", "詠唱のあいだ、毎ターン傷を大きく癒し、朦朧、出血、毒を治す。", HexKind::chant,
     critical_healing_info, "気分が良くなってくる。", nullptr, nullptr, cure_critical_wounds},
    {"呪力封入", "魔法の道具一つに、呪いの力を注ぎ込んで充填する。", HexKind::once, recharge_info, nullptr, nullptr,
     recharging},
    {"死者復活", "詠唱のあいだ、周りの死者を呼び起こし続ける。", HexKind::chant, nullptr, "死者への呼びかけを始めた。",
     nullptr, nullptr, raise_the_dead},
    {"防具呪縛", "身につけた防具一つに呪いをかける。呪われた防具は別の力を帯びることがある。", HexKind::once, nullptr,
     nullptr, nullptr, curse_armour},
    {"影のクローク", "呪われたクロークを着ているあいだ、殴りかかってきた相手を影が打ち返す。", HexKind::chant, nullptr,
     nullptr, "影のオーラが消え去った。", put_on_shadows, keep_shadows},
    {"苦痛を魔力に", "詠唱のあいだ、見えている怪物の苦痛を自分の魔力に変え続ける。", HexKind::chant, pain_info, nullptr,
     nullptr, nullptr, pain_to_mana},
    {"目には目を", "詠唱のあいだ、受けた傷と同じだけの痛みを相手に返す。", HexKind::chant, nullptr,
     "復讐したい欲望にかられた。"},
    {"反増殖結界", "詠唱のあいだ、周りの怪物が増えるのを呪いで妨げる。", HexKind::chant, nullptr,
     "増殖を阻止する呪いをかけた。"},
    {"生命力復活", "詠唱のあいだ、失った経験と下がった能力を少しずつ取り戻す。戻すものがなくなれば止む。",
     HexKind::chant},
    {"呪力吸収", "身につけた品の呪いから魔力を吸い取る。呪いが消えることもある。", HexKind::once, nullptr, nullptr,
     nullptr, drain_curse},
    {"吸血の刃", "詠唱のあいだ、武器が血を欲する。", HexKind::chant, nullptr, "あなたの武器が血を欲している。",
     "武器の渇望が消え去った。"},
    {"朦朧の言葉", "詠唱のあいだ、見えている怪物をみな朦朧とさせ続ける。", HexKind::chant, stun_info, nullptr, nullptr,
     nullptr, word_of_stun},
    {"影移動", "選んだ場所の近くへ影を伝って移る。そばに怪物がいなければしくじりやすい。", HexKind::once, nullptr,
     nullptr, nullptr, shadow_shift},
    {"反魔法結界", "詠唱のあいだ、周りの怪物が唱える魔法を呪いでかき消す。", HexKind::chant, barrier_info,
     "魔法を防ぐ呪いをかけた。"},
    {"復讐の宣告", "数ターン後、それまでに受けた傷をそのまま狙った相手に叩き返す。", HexKind::delayed, revenge_info,
     nullptr, nullptr, declare_revenge, await_revenge},
}};

/// Restoring life goes on while something is still to be restored; then it stops of itself.
bool restore_life(creature_record& caster, spell_mode mode) {
    bool restored = false;
    const int missing = caster.exp_max - caster.exp;
    if (missing > 0) {
        // Adds a twentieth of the present experience, or goes straight to the maximum when less
        // than that is missing. With 1000 points, a maximum of 2000 gives 1050 and a maximum of
        // 1030 gives 1030.
        caster.exp = missing < caster.exp / 20 ? caster.exp_max : caster.exp + caster.exp / 20;
        check_experience_level(caster);
        restored = true;
    }
    for (const Stat stat : all_stats) {
        std::int16_t& value = caster.stat_current[stat];
        const std::int16_t most = caster.stat_undrained[stat];
        if (value >= most) continue;
        // Below 18 a stat rises by 1, from 18 on by 10, and not past its undrained value: 17
        // becomes 18, then 28. The explicit int is needed because the sum is an int while the
        // limit is 16 bits wide.
        value = static_cast<std::int16_t>(std::min<int>(value < 18 ? value + 1 : value + 10, most));
        caster.update_word |= Update::bonuses;
        restored = true;
    }
    // The turn that restores the last point still returns true. The chant ends on the next call,
    // which finds nothing to do.
    if (restored) return true;

    show_message_formatted("%sの呪文の詠唱をやめた。", hex_spells[index_of(Hex::restore_life)].name);
    caster.set_chant(Hex::restore_life, false);
    // On a cast the count has not been raised yet, since cast_hex runs only after this function
    // succeeds. Lowering it then would take away another hex's count.
    if (mode == spell_mode::upkeep) --caster.chant_count();
    if (caster.chant_word() == 0) caster.action = Action::none;
    // Requested here because hex_realm_spell returns early when this function gives false and
    // skips its usual requests.
    caster.update_word |= Update::bonuses | Update::hit_points | Update::mana | Update::spells;
    redraw_word |= Redraw::extras;
    return false;
}

void show_unless_quiet(const HexSpell& hex, const char* message, const creature_record& caster) {
    // A null message shows nothing, and a null `quiet` lets the message through.
    if (message != nullptr && (hex.quiet == nullptr || !hex.quiet(caster))) show_message(message);
}

/// A cast: false when it was cancelled or refused, and nothing is spent.
bool cast_hex(creature_record& caster, int spell) {
    // The index is not checked here; hex_realm_spell has already refused numbers out of range.
    const HexSpell& hex = hex_spells[spell];
    // Comes before any message, flag or count, so a refusal leaves no trace of a chant.
    if (hex.cast != nullptr && !hex.cast(caster)) return false;
    show_unless_quiet(hex, hex.started, caster);
    if (hex.cast == nullptr && hex.upkeep != nullptr) hex.upkeep(caster);
    if (hex.kind != HexKind::chant) return true;

    ++caster.chant_count();
    // The cast to the underlying type is needed because braces do not allow an int to be narrowed.
    caster.set_chant(Hex{static_cast<std::uint8_t>(spell)}, true);
    // A second hex joins the chanting already under way without setting the action again.
    if (caster.action != Action::chanting) set_creature_action(caster, Action::chanting);
    return true;
}

/// What every cast, failure, ending and turn of a hex asks to be worked out again.
void request_chant_updates(creature_record& caster) {
    caster.update_word |= Update::bonuses | Update::hit_points | Update::mana | Update::spells;
    redraw_word |= Redraw::hit_points | Redraw::mana | Redraw::extras;
}

} // namespace

SpellResult hex_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    // An unknown number gives an empty text in any mode, not the nullopt that marks a cancelled
    // cast.
    if (spell < 0 || spell >= spells_per_realm) return std::string();
    const HexSpell& hex = hex_spells[spell];
    const bool restores = spell == index_of(Hex::restore_life);
    switch (mode) {
    case spell_mode::name: return std::string(hex.name);
    case spell_mode::description: return std::string(hex.description);
    case spell_mode::info: return hex.info != nullptr ? hex.info(creature) : std::string();
    case spell_mode::cast:
        if (restores) {
            show_message("生命力が戻り始めた。");
            // With nothing to restore, the answer is an empty string, so the hex counts as cast
            // although no chant begins. Otherwise the first step of restoring happens here, as the
            // row has no upkeep of its own.
            if (!restore_life(creature, mode)) return std::string();
        }
        if (!cast_hex(creature, spell)) return std::nullopt;
        break;
    case spell_mode::failed: break;
    // Only the message belongs to this mode; clearing the flag and the count is left to the
    // caller, as keep_shadows does.
    case spell_mode::stop: show_unless_quiet(hex, hex.ended, creature); break;
    case spell_mode::upkeep:
        // Returning early avoids a second request for updates after the chant has ended itself.
        if (restores && !restore_life(creature, mode)) return std::string();
        if (hex.upkeep != nullptr) hex.upkeep(creature);
        break;
    }
    // Reached after a successful cast, a failure, a stop or an upkeep. The modes that only return
    // text leave before it.
    request_chant_updates(creature);
    return std::string();
}
