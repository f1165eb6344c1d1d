/*
 * Draws the names of the running status effects in the middle of the bottom line. A constant table
 * pairs two spellings and a colour with a test, and the small templates turn a member, a flag or a
 * chant into such a test at compile time. The drawing function goes through the table once to
 * collect the active effects and measure both spellings, then settles for long names, short names
 * with gaps or short names without. The order of the table is the order on the screen.
 */
#include <functional>
#include <vector>

#include "core/screen_text.h"
#include "core/text.h"
#include "creature/status_display.h"
#include "model/creature.h"
#include "term/screen.h"

namespace {

using Self = creature_record;

/// The rest of the bottom row belongs to speed, study and depth.
constexpr int right_margin = 26;

/// A counter that runs, or a question that the record answers with yes.
template <auto Member>
bool has(const Self& creature) {
    // std::invoke reads a data member and calls a member function alike, so counters and yes-or-no
    // questions share this one template.
    return std::invoke(Member, creature) != 0;
}

// The bit is a template argument rather than a function argument so that the result has the plain
// signature that StatusEffect::is_active takes.
template <DefenceBit Bit>
bool defends(const Self& creature) {
    return creature.defence_bits.has(Bit);
}

template <AttackBit Bit>
bool attacks(const Self& creature) {
    return creature.attack_bits.has(Bit);
}

template <Hex Chant>
bool chants(const Self& creature) {
    return creature.chants(Chant);
}

template <DelayedHex Kind>
bool awaits(const Self& creature) {
    // The kind is compared only while turns remain, so a wait that has run out lights nothing.
    return creature.first_realm == Realm::hex && creature.delayed_hex_turns() != 0 &&
           creature.delayed_hex_kind() == Kind;
}

// Lets one table entry stand for several sources, so that its name appears once even when more
// than one of them is active. The tests run from the left and stop at the first that holds.
template <auto... Tests>
bool any_of(const Self& creature) {
    return (Tests(creature) || ...);
}

struct StatusEffect {
    std::string_view short_name;
    std::string_view long_name;
    Colour colour;
    // A plain function pointer keeps the table constant, so a test can hold no state of its own
    // and must find everything in the creature.
    bool (*is_active)(const Self&);
};

// A new effect needs nothing but a row here, placed where it should appear. Rows are tested
// independently, so an acid immunity and a passing resistance show side by side. Several rows
// share a short name, such as 酸 for immunity, resistance and brand, and then the colour alone
// tells them apart. One chant may also light two rows, as Hex::demonic_aura does for the fire aura
// and for recovery.
constexpr StatusEffect status_effect_names[] = {
    {"つ", "つよし", Colour::yellow, has<&Self::timed_joke_strength>},
    {"幻", "幻覚", Colour::violet, has<&Self::timed_hallucinating>},
    {"盲", "盲目", Colour::light_dark, has<&Self::timed_blind>},
    {"痺", "麻痺", Colour::red, has<&Self::timed_paralyzed>},
    {"乱", "混乱", Colour::violet, has<&Self::timed_confused>},
    {"毒", "毒", Colour::green, has<&Self::timed_poisoned>},
    {"恐", "恐怖", Colour::blue, has<&Self::timed_afraid>},
    {"浮", "浮遊", Colour::light_blue, has<&Self::timed_levitation>},
    {"反", "反射", Colour::slate, has<&Self::timed_reflection>},
    {"壁", "壁抜け", Colour::slate, has<&Self::timed_pass_wall>},
    {"幽", "幽体", Colour::light_dark, has<&Self::timed_wraith_form>},
    {"邪", "防邪", Colour::slate, has<&Self::timed_protection_from_evil>},
    {"変", "変わり身", Colour::violet, defends<DefenceBit::substitution>},
    {"魔", "魔法鎧", Colour::yellow, has<&Self::timed_magic_defence>},
    {"伸", "伸び", Colour::light_umber, has<&Self::timed_stretched>},
    {"石", "石肌", Colour::white, has<&Self::timed_stone_skin>},
    {"分", "分身", Colour::light_blue, has<&Self::timed_multi_shadow>},
    {"防", "魔法防御", Colour::slate, has<&Self::timed_magic_resistance>},
    {"究", "究極", Colour::yellow, has<&Self::timed_resist_all>},
    {"無", "無敵", Colour::yellow, has<&Self::is_invulnerable>},
    {"酸", "酸免疫", Colour::light_green, defends<DefenceBit::immune_acid>},
    {"酸", "耐酸", Colour::green, has<&Self::opposes_acid>},
    {"電", "電免疫", Colour::light_blue, defends<DefenceBit::immune_elec>},
    {"電", "耐電", Colour::blue, has<&Self::opposes_elec>},
    {"火", "火免疫", Colour::light_red, defends<DefenceBit::immune_fire>},
    {"火", "耐火", Colour::red, has<&Self::opposes_fire>},
    {"冷", "冷免疫", Colour::white, defends<DefenceBit::immune_cold>},
    {"冷", "耐冷", Colour::slate, has<&Self::opposes_cold>},
    {"毒", "耐毒", Colour::green, has<&Self::opposes_poison>},
    {"獄", "耐地獄", Colour::light_dark, has<&Self::timed_resist_nether>},
    {"時", "耐時間", Colour::light_blue, has<&Self::timed_resist_time>},
    {"鏡", "鏡オーラ", Colour::light_dark, has<&Self::timed_mirror_aura>},
    {"オ", "火オーラ", Colour::light_red, any_of<has<&Self::timed_fire_aura>, chants<Hex::demonic_aura>>},
    {"闘", "闘気", Colour::white, has<&Self::timed_force_aura>},
    {"聖", "聖オーラ", Colour::white, has<&Self::timed_holy_aura>},
    {"目", "目には目", Colour::violet, any_of<has<&Self::timed_eye_for_eye>, chants<Hex::eye_for_eye>>},
    {"祝", "祝福", Colour::white, has<&Self::is_blessed>},
    {"勇", "勇", Colour::white, has<&Self::is_heroic>},
    {"狂", "狂乱", Colour::red, has<&Self::timed_berserk>},
    {"火", "魔剣火", Colour::light_red, attacks<AttackBit::brand_fire>},
    {"冷", "魔剣冷", Colour::white, attacks<AttackBit::brand_cold>},
    {"電", "魔剣電", Colour::light_blue, attacks<AttackBit::brand_elec>},
    {"酸", "魔剣酸", Colour::slate, attacks<AttackBit::brand_acid>},
    {"毒", "魔剣毒", Colour::light_green, attacks<AttackBit::brand_poison>},
    {"乱", "混乱打撃", Colour::red, any_of<attacks<AttackBit::glowing_hands>, chants<Hex::confusing_hands>>},
    {"視", "透明視", Colour::light_blue, has<&Self::timed_see_invisible>},
    {"テ", "テレパシ", Colour::orange, has<&Self::has_timed_telepathy>},
    {"回", "回復", Colour::light_blue, any_of<has<&Self::timed_regeneration>, chants<Hex::demonic_aura>>},
    {"赤", "赤外", Colour::light_red, has<&Self::timed_infravision>},
    {"隠", "隠密", Colour::umber, has<&Self::is_stealthy>},
    {"隠", "超隠密", Colour::yellow, defends<DefenceBit::shadow>},
    {"帰", "帰還", Colour::white, has<&Self::recall_countdown>},
    {"現", "現実変容", Colour::white, has<&Self::alter_reality_countdown>},
    {"オ", "氷オーラ", Colour::white, chants<Hex::armour_of_ice>},
    {"オ", "電オーラ", Colour::blue, chants<Hex::cloak_of_shock>},
    {"オ", "影オーラ", Colour::light_dark, chants<Hex::cloak_of_shadows>},
    {"腕", "腕力強化", Colour::yellow, chants<Hex::extra_might>},
    {"肉", "肉体強化", Colour::red, chants<Hex::bodily_strength>},
    {"殖", "反増殖", Colour::light_dark, chants<Hex::anti_multiplying_barrier>},
    {"テ", "反テレポ", Colour::orange, chants<Hex::anti_teleport_barrier>},
    {"魔", "反魔法", Colour::red, chants<Hex::anti_magic_barrier>},
    {"我", "我慢", Colour::slate, awaits<DelayedHex::endurance>},
    {"宣", "宣告", Colour::slate, awaits<DelayedHex::revenge>},
    {"剣", "魔剣化", Colour::light_dark, chants<Hex::darkened_blade>},
    {"吸", "吸血打撃", Colour::red, chants<Hex::vampiric_blade>},
    {"回", "回復", Colour::white,
     any_of<chants<Hex::cure_light_wounds>, chants<Hex::cure_serious_wounds>, chants<Hex::cure_critical_wounds>>},
    {"感", "邪悪感知", Colour::light_dark, chants<Hex::sense_evil>},
};

} // namespace

void draw_status_effect_bar(const creature_record& creature) {
    // At a width of 80 this gives 54 columns, 0 to 53, and the speed field begins at 56.
    const int room = term_get_size().width - right_margin;
    const int row = term_get_size().height - 1;
    // The old bar is wiped first, because the new one may be shorter, begin elsewhere or be empty.
    term_erase_cells(0, row, room);

    // The pointers lead into the constant table, so they stay valid and no effect is copied.
    std::vector<const StatusEffect*> active;
    int long_width = 0;
    int short_width = 0;
    for (const StatusEffect& effect : status_effect_names) {
        if (!effect.is_active(creature)) continue;
        active.push_back(&effect);
        // Widths are in screen columns, not bytes, since a Japanese character takes two columns.
        long_width += text_width(effect.long_name);
        short_width += text_width(effect.short_name);
    }

    // With nothing active this is -1, but then the loop below has nothing to draw.
    const int gaps = static_cast<int>(active.size()) - 1;
    // Three effects with names four columns wide need 12 + 2 = 14 columns, so at a room of 54 the
    // long names are used.
    const bool long_names = long_width + gaps <= room;
    // Short names keep their gaps while they fit. With a room of 54, 18 names give 36 + 17 - 1 =
    // 52 and stay apart, but 19 give 38 + 18 - 1 = 55 and are set without gaps. The test lets the
    // bar be one column too wide, and integer division then still makes its start 0.
    const int gap = long_names || short_width + gaps - 1 <= room ? 1 : 0;
    // Half of the columns left over go in front. The three names above leave 54 - 12 - 2 = 40, so
    // they start at 20, 25 and 30.
    int x = (room - (long_names ? long_width : short_width) - gaps * gap) / 2;
    for (const StatusEffect* effect : active) {
        const std::string_view name = long_names ? effect->long_name : effect->short_name;
        put_text_at(x, row, effect->colour, name);
        x += text_width(name) + gap;
        // A name may still start at room itself, because a short name is two columns wide and ends
        // just before the speed field.
        if (x > room) break;
    }
}
