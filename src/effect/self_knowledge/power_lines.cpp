/*
 * Turns form, race, class and level into sentences about the powers a creature can use, appended
 * to the caller's list. The plain cases live in two tables, keyed by race and by class, and
 * add_lines tells the rows whose level has been passed. Cases that a threshold cannot express,
 * such as a form that takes the place of the race or a power that depends on the realm, are
 * handled in code around the tables. Damage and cost are worked out or written here, apart from
 * the powers themselves, so both places have to be kept in step.
 */
#include "effect/self_knowledge/power_lines.h"

#include <algorithm>
#include <functional>

#include "core/format.h"
#include "model/character_class.h"
#include "model/creature.h"
#include "model/race.h"
#include "model/realm.h"

namespace {

/// A power that is told once the creature's level is above `above`: a fixed text, or one with numbers.
struct PowerLine {
    // Exclusive: 4 means from level 5 on, and -1 lets even level 0 pass.
    int above;
    // May be null only when with_numbers is set, as a std::string cannot be built from a null
    // pointer.
    const char* text;
    std::string (*with_numbers)(int level) = nullptr;

    std::string for_level(int level) const { return with_numbers != nullptr ? with_numbers(level) : text; }
};

struct RacePowers {
    Race race;
    std::vector<PowerLine> lines;
};

// Built on the first call and shared by reference afterwards. Demon, balrog and imp have no row,
// because add_racial_power_lines deals with them before it searches.
const std::vector<RacePowers>& race_powers() {
    static const std::vector<RacePowers> table = {
        {Race::dwarf, {{4, "あなたは罠とドアと階段を感知できる。(5 MP)"}}},
        {Race::nibelung, {{4, "あなたは罠とドアと階段を感知できる。(5 MP)"}}},
        {Race::hobbit, {{14, "あなたは食料を生成できる。(10 MP)"}}},
        {Race::gnome,
         {{4, nullptr,
           [](int level) {
               // At level 5, the first to pass the threshold, this reads range 6 for 6 MP; at
               // level 30 it reads range 31 for 11 MP.
               return format_text("あなたは範囲 %d 以内にテレポートできる。(%d MP)", level + 1, level / 5 + 5);
           }}}},
        {Race::barbarian, {{7, "あなたは狂暴化することができる。(10 MP) "}}},
        {Race::amberite,
         {{29, "あなたはシャドウシフトすることができる。(50 MP)"},
          {39, "あなたは「パターン」を心に描いて歩くことができる。(75 MP)"}}},
        {Race::dark_elf,
         {{1, nullptr,
           [](int level) {
               // Grows by one for every five levels counted from level 1: 3 at levels 2 to 5, 4 at
               // level 6, 5 at level 11.
               return format_text("あなたは %d ダメージのマジック・ミサイルの呪文を使える。(2 MP)",
                                  3 + (level - 1) / 5);
           }}}},
        {Race::kobold,
         {{11, nullptr,
           [](int level) { return format_text("あなたは %d ダメージの毒矢を投げることができる。(8 MP)", level); }}}},
        {Race::sprite, {{11, "あなたは敵を眠らせる魔法の粉を投げることができる。(12 MP)"}}},
        {Race::orc, {{2, "あなたは恐怖を除去できる。(5 MP)"}}},
        {Race::troll, {{9, "あなたは狂暴化することができる。(12 MP) "}}},
        {Race::ogre, {{24, "あなたは爆発のルーンを仕掛けることができる。(35 MP)"}}},
        {Race::giant, {{19, "あなたは石の壁を壊すことができる。(10 MP)"}}},
        {Race::cyclops,
         {{19, nullptr,
           [](int level) {
               return format_text("あなたは %d ダメージの岩石を投げることができる。(15 MP)", 3 * level);
           }}}},
        {Race::titan, {{34, "あなたはモンスターをスキャンすることができる。(20 MP)"}}},
        {Race::yeek, {{14, "あなたは恐怖を呼び起こす叫び声を発することができる。(15 MP)"}}},
        {Race::klackon,
         {{8, nullptr,
           [](int level) { return format_text("あなたは %d ダメージの酸を吹きかけることができる。(9 MP)", level); }}}},
        {Race::mind_flayer,
         {{14, nullptr,
           [](int level) { return format_text("あなたは %d ダメージの精神攻撃をすることができる。(12 MP)", level); }}}},
        {Race::draconian,
         {{-1, nullptr,
           [](int level) {
               return format_text("あなたは %d ダメージのブレスを吐くことができる。(%d MP)", 2 * level, level);
           }}}},
        {Race::kutar, {{19, "あなたは d20+30 ターンの間横に伸びることができる。(15 MP)"}}},
    };
    return table;
}

// Has no threshold of its own, so its callers tell it at any level. Level 30 gives 90 damage for
// 20 MP.
std::string hellfire_breath(int level) {
    return format_text("あなたは %d ダメージの地獄か火炎のブレスを吐くことができる。(%d MP)", 3 * level,
                       level / 3 + 10);
}

std::string drain_life(int level) {
    // Level 35 gives a multiple of 3, hence 38-140 HP for 12 MP. The lower bound of 1 matters
    // below level 10: level 5 reads 6-10, where a multiple of 0 would read 5-5.
    const int multiple = std::max(level / 10, 1);
    return format_text("あなたは敵から %d-%d HP の生命力を吸収できる。(%d MP)", level + multiple,
                       level * (multiple + 1), level / 3 + 1);
}

// The ball takes the place of the bolt from level 30 on. Two table rows could not do this, since
// add_lines would tell both.
void add_imp_line(int level, std::vector<std::string>& lines) {
    if (level > 29) {
        lines.push_back(format_text("あなたは %d ダメージのファイア・ボールの呪文を使える。(15 MP)", level));
    } else if (level > 8) {
        lines.push_back(format_text("あなたは %d ダメージのファイア・ボルトの呪文を使える。(15 MP)", level));
    }
}

// Rows are tested independently, so a higher power joins the lower ones: an amberite has one line
// at level 30 and two at level 40.
void add_lines(const std::vector<PowerLine>& powers, int level, std::vector<std::string>& lines) {
    for (const PowerLine& power : powers) {
        if (level > power.above) lines.push_back(power.for_level(level));
    }
}

bool first_realm_is_holy(const creature_record& creature) {
    return creature.first_realm == Realm::life || creature.first_realm == Realm::crusade;
}

// Used by two rows of class_powers and by the high mage case, so that the three read alike.
constexpr const char* absorb_magic_line = "あなたはアイテムの魔力を吸収することができる。(1 MP)";

struct ClassPowers {
    Class class_index;
    std::vector<PowerLine> lines;
};

// A class with a row here does not reach add_class_lines_by_realm. Giving the high mage, priest or
// paladin a row would silence its case there.
const std::vector<ClassPowers>& class_powers() {
    static const std::vector<ClassPowers> table = {
        {Class::warrior, {{39, "あなたはランダムな方向に対して数回攻撃することができる。(75 MP)"}}},
        {Class::mage, {{24, absorb_magic_line}}},
        {Class::sorcerer, {{24, absorb_magic_line}}},
        {Class::rogue, {{7, "あなたは攻撃して即座に逃げることができる。(12 MP)"}}},
        {Class::ranger, {{14, "あなたは怪物を調査することができる。(20 MP)"}}},
        {Class::warrior_mage,
         {{24, "あなたはＨＰをＭＰに変換することができる。(0 MP)"},
          {24, "あなたはＭＰをＨＰに変換することができる。(0 MP)"}}},
        {Class::chaos_warrior, {{39, "あなたは周囲に怪物を惑わす光を発生させることができる。(50 MP)"}}},
        {Class::monk,
         {{24, "あなたは構えることができる。(0 MP)"}, {29, "あなたは通常の2倍の攻撃を行うことができる。(30 MP)"}}},
        {Class::mindcrafter, {{14, "あなたは精神を集中してＭＰを回復させることができる。(0 MP)"}}},
        {Class::forcetrainer, {{14, "あなたは精神を集中してＭＰを回復させることができる。(0 MP)"}}},
        {Class::tourist,
         {{-1, "あなたは写真を撮影することができる。(0 MP)"},
          {24, "あなたはアイテムを完全に鑑定することができる。(20 MP)"}}},
        {Class::imitator, {{29, "あなたは怪物の特殊攻撃をダメージ2倍でまねることができる。(100 MP)"}}},
        {Class::beastmaster,
         {{-1, "あなたは1体の生命のあるモンスターを支配することができる。(レベル/4 MP)"},
          {29, "あなたは視界内の生命のあるモンスターを支配することができる。((レベル+20)/2 MP)"}}},
        {Class::magic_eater, {{-1, "あなたは杖/魔法棒/ロッドの魔力を自分のものにすることができる。"}}},
        {Class::red_mage, {{47, "あなたは1ターンに2回魔法を唱えることができる。(20 MP)"}}},
        {Class::samurai,
         {{-1, "あなたは精神を集中して気合いを溜めることができる。"}, {24, "あなたは特殊な型で構えることができる。"}}},
        {Class::blue_mage, {{-1, "あなたは相手に使われた魔法を学ぶことができる。"}}},
        {Class::cavalry, {{9, "あなたはモンスターに乗って無理矢理ペットにすることができる。"}}},
        {Class::berserker, {{9, "あなたは街とダンジョンの間を行き来することができる。"}}},
        {Class::mirror_master,
         {{-1, "あなたは鏡を作り出すことができる。(2 MP)"}, {-1, "あなたは鏡を割ることができる。(0 MP)"}}},
        {Class::ninja, {{19, "あなたは素早く移動することができる。"}}},
    };
    return table;
}

void add_class_lines_by_realm(const creature_record& creature, std::vector<std::string>& lines) {
    const int level = creature.level;
    switch (creature.class_index) {
    case Class::high_mage:
        // A high mage whose first realm is hex gets no class line at all.
        if (creature.first_realm != Realm::hex && level > 24) lines.emplace_back(absorb_magic_line);
        break;
    case Class::priest:
        // The realm picks the power and with it the threshold: level 35 for the holy realms, level
        // 42 for the others.
        if (first_realm_is_holy(creature) && level > 34) {
            lines.emplace_back("あなたは武器を祝福することができる。(70 MP)");
        } else if (!first_realm_is_holy(creature) && level > 41) {
            lines.emplace_back("あなたは周りのすべてのモンスターを攻撃することができる。(40 MP)");
        }
        break;
    case Class::paladin:
        if (level > 29)
            lines.emplace_back(first_realm_is_holy(creature)
                                   ? "あなたは聖なる槍を放つことができる。(30 MP)"
                                   : "あなたは生命力を減少させる槍を放つことができる。(30 MP)");
        break;
    default: break;
    }
}

} // namespace

// The form goes before the race. A demon or vampire form returns early, so the powers of the race
// are not told while it lasts, and a vampire form at level 1 or below adds nothing.
void add_racial_power_lines(const creature_record& creature, std::vector<std::string>& lines) {
    const int level = creature.level;
    switch (creature.shape_kind) {
    case Shape::demon:
    case Shape::demon_lord: return lines.push_back(hellfire_breath(level));
    case Shape::vampire:
        if (level > 1) lines.push_back(drain_life(level));
        return;
    case Shape::none: break;
    }
    if (creature.race1 == Race::demon || creature.race1 == Race::balrog) return lines.push_back(hellfire_breath(level));
    if (creature.race1 == Race::imp) return add_imp_line(level, lines);
    const auto& table = race_powers();
    const auto found = std::ranges::find(table, creature.race1, &RacePowers::race);
    // A race without a row adds nothing, which is no error.
    if (found != table.end()) add_lines(found->lines, level, lines);
}

void add_class_power_lines(const creature_record& creature, std::vector<std::string>& lines) {
    const auto& table = class_powers();
    const auto found = std::ranges::find(table, creature.class_index, &ClassPowers::class_index);
    if (found != table.end()) return add_lines(found->lines, creature.level, lines);
    add_class_lines_by_realm(creature, lines);
}
