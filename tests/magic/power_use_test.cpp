#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/command_state.h"
#include "core/message_log.h"
#include "data/terrain_tags.h"
#include "magic/power/mutation.h"
#include "magic/power/mutation_table.h"
#include "magic/power/special_power.h"
#include "model/object_flag.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "monster/pet/pets.h"
#include "support/game_test.h"
#include "world/current_dungeon.h"

namespace {

constexpr int plenty = 30000;
constexpr Pos start = {3, 8};
constexpr Pos east = {3, 9};

/// Whether a logged message holds the text.
bool said_text(const char* text) {
    std::string log;
    for (int age = message_count() - 1; age >= 0; --age) log += get_recent_message(age);
    return log.find(text) != std::string::npos;
}

struct PowerCase;

class PowerUseTest : public GameTest {
public:
    /// A pack of two swords, one of them cursed.
    void carry_a_cursed_item() {
        empty_inventory();
        plain_slot = give(Tval::sword, 1);
        cursed_slot = give(Tval::sword, 2);
        player.inventory[cursed_slot].cursed |= CURSED;
    }
    int plain_slot = 0;
    int cursed_slot = 0;

    /// Uses the named power of a level-30 character through the command: refused below its level, then used next to
    /// a tough monster. Checks the time and the mana it takes.
    void check_use(Character character, std::string_view name, const std::vector<std::string>& more, int energy,
                   const std::function<void()>& setup) {
        character.level = mortal_level;
        become_strong(character);
        build_floor({
            "##################",
            "#................#",
            "#................#",
            "#.......@........#",
            "#................#",
            "#................#",
            "##################",
        });
        add_tough_monster(east, plenty);
        // The new floor counts its pets afresh, as the level loop does: the earlier cases may have charmed some.
        pet_upkeep();
        if (setup) setup();
        const std::string letter = letter_of(name);
        ASSERT_NE(letter, "?");
        const power_entry entry = powers()[letter[0] - 'a'];
        player.mana = player.max_mana;
        if (entry.level > 1) expect_refused_below_level(letter, entry.level);
        // The powers above the mortal limit are there for the divine.
        player.level = static_cast<std::int16_t>(std::max(entry.level, mortal_level));
        player.hp = player.max_hp;
        const std::optional<int> paid = use_until_it_works(answers_after(letter, more));
        EXPECT_EQ(command_energy, energy);
        if (energy == 0) {
            EXPECT_EQ(paid, 0);
        } else if (entry.cost > 0 && paid) {
            EXPECT_GE(*paid, entry.cost / 2 + 1);
            EXPECT_LE(*paid, entry.cost);
        }
    }

    /// Gives a level-30 mage the mutation and uses its power through the command: refused below its level, then paid
    /// within its cost and seen to work.
    void check_mutation_power(const PowerCase& test);

protected:
    static std::vector<power_entry> powers() { return special_power_list(player_creature); }

    /// Becomes the character with every stat at 18/100.
    void become_strong(const Character& character) {
        become(character);
        for (const Stat stat : all_stats) player.stat_current[stat] = 18 + 100;
        settle();
    }

    /// The menu letter followed by the answers to the power's own questions.
    static std::vector<std::string> answers_after(const std::string& letter, const std::vector<std::string>& more) {
        std::vector<std::string> answers = {letter};
        answers.insert(answers.end(), more.begin(), more.end());
        return answers;
    }

    /// Uses the power one level below its own: it is refused, takes no time and costs no mana.
    void expect_refused_below_level(const std::string& letter, int level) {
        const int mana = player.mana;
        player.level = static_cast<std::int16_t>(level - 1);
        use_power({letter});
        EXPECT_TRUE(said_text("この能力を使用するにはレベル"));
        EXPECT_EQ(command_energy, 0);
        EXPECT_EQ(player.mana, mana);
    }

    /// The menu letter of the row with this name.
    static std::string letter_of(std::string_view name) {
        const std::vector<power_entry> list = powers();
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (list[index].name == name) return std::string(1, static_cast<char>('a' + index));
        }
        return "?";
    }

    /// Runs the command as the key 'U' does, answering each question in turn.
    void use_power(std::vector<std::string> answers) {
        answer_in_turn(std::move(answers));
        use_special_power();
    }

    /// Uses the power until its roll succeeds; a failed roll is paid too. Gives the mana paid by the last use.
    /// What mana could not pay came out of the hit points. None when the power had the mana recomputed, which
    /// hides what was paid.
    std::optional<int> use_until_it_works(const std::vector<std::string>& answers) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            settle();
            const int full = player.mana = player.max_mana;
            const int hp = player.hp;
            const int count = message_count();
            const std::string last = message_count() > 0 ? get_recent_message(0) : "";
            use_power(answers);
            const bool new_message = message_count() != count || get_recent_message(0) != last;
            if (new_message && get_recent_message(0).starts_with("充分に集中できなかった。")) continue;
            if (player.max_mana != full) return std::nullopt;
            return full - player.mana + (player.mana == 0 ? hp - player.hp : 0);
        }
        ADD_FAILURE() << "the roll never succeeded";
        return 0;
    }
};

struct PowerCase {
    Trait trait;
    const char* name;
    int level;
    int cost; ///< At level 30.
    std::vector<std::string> answers;
    /// Sets the scene; by default a tough monster east of the player.
    bool monster = true;
    std::function<bool(PowerUseTest& test)> done;
    std::function<void(PowerUseTest& test)> setup = nullptr;
};

bool monster_hurt(PowerUseTest&) {
    for (const creature_record& monster : living_monsters()) {
        if (monster.hp < plenty) return true;
    }
    return false;
}

bool moved(PowerUseTest&) {
    return player_creature.pos() != start;
}

/// A power of a class or a race, with what using it should take and show.
struct PowerUse {
    Character character;
    const char* name;
    std::vector<std::string> answers;
    int energy; ///< What the command takes: 0 for a cancelled prompt.
    std::function<bool(PowerUseTest& test)> done;
    std::function<void()> setup = nullptr;
};

bool nothing_to_see(PowerUseTest&) {
    return true;
}

auto said_text_of(const char* text) {
    return [text](PowerUseTest&) { return said_text(text); };
}

/// Finds the power in the list of a level-30 character, refuses it below its level, uses it and checks the payment
/// and the effect.
void check_power_use(PowerUseTest& fixture, const PowerUse& test) {
    SCOPED_TRACE(test.name);
    fixture.check_use(test.character, test.name, test.answers, test.energy, test.setup);
    EXPECT_TRUE(test.done(fixture));
}

void PowerUseTest::check_mutation_power(const PowerCase& test) {
    SCOPED_TRACE(test.name);
    // The highest level that a mortal reaches.
    become_strong({.class_index = Class::mage, .first_realm = Realm::arcane, .level = mortal_level});
    ASSERT_EQ(player.level, mortal_level);
    player.mana = player.max_mana;
    // Dark floor, with a wall north of the player to eat.
    build_floor({
        "##################",
        "#                #",
        "#       #        #",
        "#       @.       #",
        "#                #",
        "#                #",
        "##################",
    });
    player.mutation_words = {};
    set_mutation(player, test.trait, true);
    if (test.monster) add_tough_monster(east, plenty);
    if (test.setup) test.setup(*this);
    const std::string letter = letter_of(test.name);
    const std::vector<power_entry> list = powers();
    ASSERT_NE(letter, "?");
    const power_entry& entry = list[letter[0] - 'a'];
    EXPECT_EQ(entry.level, test.level);
    EXPECT_EQ(entry.cost, test.cost);

    if (test.level > 1) {
        expect_refused_below_level(letter, test.level);
        player.level = mortal_level;
    }

    player.food = 5000;
    const std::optional<int> paid = use_until_it_works(answers_after(letter, test.answers));
    EXPECT_EQ(command_energy, normal_action_energy);
    ASSERT_TRUE(paid);
    EXPECT_GE(*paid, test.cost / 2 + 1);
    EXPECT_LE(*paid, test.cost);
    EXPECT_TRUE(test.done(*this));
}

// Each power of the first group: listed at its level and cost, refused below its level, and used through the
// command: the mana is paid and the effect is seen.
TEST_F(PowerUseTest, EachMutationPowerIsUsedThroughTheCommand) {
    const std::vector<PowerCase> cases = {
        {Trait::mut_acid_spit, "酸の唾", 9, 9, {"6"}, true, monster_hurt},
        {Trait::breathes_fire, "炎のブレス", 20, 30, {"6"}, true, monster_hurt},
        {Trait::mut_charming_gaze,
         "催眠睨み",
         12,
         12,
         {"6"},
         true,
         [](auto&) { return said_text("あなたの目は幻惑的になった..."); }},
        {Trait::mut_fetch_object, "念動力", 9, 9, {"6"}, false, [](auto&) { return said_text("集中している..."); }},
        {Trait::mut_teleport_at_will, "テレポート", 7, 7, {}, false, moved},
        {Trait::mut_psychic_bolt, "精神攻撃", 5, 3, {"6"}, true, monster_hurt},
        {Trait::mut_radiation_burst, "放射能", 15, 15, {}, true, monster_hurt},
        {Trait::mut_draining_bite, "吸血ドレイン", 2, 11, {"6"}, true, monster_hurt},
        {Trait::mut_sniff_treasure, "金属嗅覚", 3, 2, {}, false, [](auto&) { return true; }},
        {Trait::mut_sniff_monsters, "敵臭嗅覚", 5, 4, {}, false, [](auto&) { return true; }},
        {Trait::mut_short_teleport, "ショート・テレポート", 3, 3, {}, false, moved},
        {Trait::mut_devour_walls, "岩食い", 8, 12, {"8"}, false, [](auto&) { return player_creature.food > 10000; }},
        {Trait::mut_trade_places, "位置交換", 15, 12, {"6"}, true, [](auto&) { return player_creature.pos() == east; }},
        {Trait::piercing_scream, "叫び", 20, 14, {}, true, monster_hurt},
        {Trait::mut_light_area, "照明", 3, 2, {}, false, [](auto&) { return cell_at(start).is_glowing_undimmed(); }},
        {Trait::mut_sense_curses,
         "呪い感知",
         7,
         14,
         {},
         false,
         [](auto& test) {
             const object_record& cursed = player_creature.inventory[test.cursed_slot];
             return cursed.feeling == Feeling::cursed &&
                    player_creature.inventory[test.plain_slot].feeling == Feeling::none;
         },
         [](auto& test) { test.carry_a_cursed_item(); }},
        {Trait::mut_rage_at_will, "狂戦士化", 8, 8, {}, false, [](auto&) { return player_creature.timed_berserk > 0; }},
        {Trait::mut_sprout_molds,
         "カビ発生",
         1,
         6,
         {},
         false,
         [](auto&) {
             int pets = 0;
             for (const creature_record& monster : living_monsters()) pets += monster.is_pet();
             return pets > 0;
         }},
        {Trait::mut_harden_to_elements,
         "エレメント耐性",
         10,
         12,
         {},
         false,
         [](auto&) {
             const creature_record& p = player_creature;
             return p.timed_resist_acid + p.timed_resist_elec + p.timed_resist_fire + p.timed_resist_cold +
                        p.timed_resist_poison >
                    20;
         }},
        {Trait::mut_cause_quake,
         "地震",
         12,
         12,
         {},
         false,
         [](auto&) {
             // The room was all floor but for one wall.
             const FeatureId floor = *find_terrain_by_tag("FLOOR");
             int changed = 0;
             for (int y = 1; y <= 5; ++y) {
                 for (int x = 1; x <= 16; ++x) changed += cell_at({y, x}).f_idx != floor;
             }
             return changed > 1;
         }},
        {Trait::mut_sense_own_effects, "魔力感知", 6, 6, {" "}, false, [](auto&) { return true; }},
        {Trait::mut_stop_breeding,
         "増殖阻止",
         12,
         23,
         {},
         false,
         [](auto&) { return said_text("突然頭が痛くなった！") && player_creature.hp < player_creature.max_hp; }},
        {Trait::mut_strike_and_flee,
         "ヒット＆アウェイ",
         10,
         12,
         {"6"},
         true,
         [](auto& test) { return monster_hurt(test) || said_text("うまく逃げられなかった。") || moved(test); }},
        {Trait::mut_bewildering_flash,
         "眩惑",
         7,
         15,
         {},
         true,
         [](auto&) {
             const creature_record* monster = monster_at(east);
             return monster == nullptr || monster->timed_confused > 0 || monster->timed_stun > 0;
         }},
        {Trait::mut_eye_beam, "レーザー・アイ", 7, 10, {"6"}, true, monster_hurt},
        {Trait::mut_return_at_will,
         "帰還",
         17,
         50,
         {},
         false,
         [](auto&) { return player_creature.recall_countdown > 0; }},
        {Trait::mut_expel_evil,
         "邪悪消滅",
         25,
         25,
         {"6"},
         true,
         [](auto&) { return said_text("祈りは効果がなかった！"); }},
        {Trait::mut_freezing_hand, "凍結の手", 2, 2, {"6"}, true, monster_hurt},
    };
    for (const PowerCase& test : cases) check_mutation_power(test);
}

// Powers whose question or item prompt is left: no time passes and nothing is paid.
TEST_F(PowerUseTest, DeclinedPowersCostNothing) {
    struct Case {
        Trait trait;
        const char* name;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {Trait::mut_reshape_self, "変身", {"n"}},          {Trait::mut_item_to_gold, "ミダスの手", {"\033"}},
        {Trait::mut_absorb_magic, "魔力食い", {"\033"}},   {Trait::mut_hurl_object, "アイテム投げ", {"\033"}},
        {Trait::mut_eye_beam, "レーザー・アイ", {"\033"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        become_strong({.class_index = Class::commoner, .level = mortal_level});
        player.mutation_words = {};
        set_mutation(player, test.trait, true);
        const std::string letter = letter_of(test.name);
        ASSERT_NE(letter, "?");
        const creature_record before = player;
        EXPECT_EQ(use_until_it_works(answers_after(letter, test.answers)), 0);
        EXPECT_EQ(command_energy, 0);
        EXPECT_EQ(player.hp, before.hp);
        EXPECT_EQ(player.race1, before.race1);
    }
}

// Each class's powers: found at their level, refused below it, and used through the command with what they cost.
// A power whose prompt is left takes neither time nor mana; powers that only change the way of acting take no time.
TEST_F(PowerUseTest, EachClassUsesItsPowers) {
    const auto nothing = nothing_to_see;
    const std::vector<PowerUse> cases = {
        {{.class_index = Class::warrior},
         "剣の舞い",
         {},
         100,
         [](auto& test) { return monster_hurt(test) || said_text("攻撃が空をきった。"); }},
        {{.class_index = Class::mage, .first_realm = Realm::sorcery}, "魔力食い", {"\033"}, 0, nothing},
        {{.class_index = Class::sorcerer}, "魔力食い", {"\033"}, 0, nothing},
        {{.class_index = Class::high_mage, .first_realm = Realm::hex},
         "詠唱をやめる",
         {},
         0,
         said_text_of("呪文を詠唱していません。")},
        {{.class_index = Class::priest, .first_realm = Realm::life}, "武器祝福", {"\033"}, 0, nothing},
        {{.class_index = Class::priest, .first_realm = Realm::death}, "召魂", {}, 100, monster_hurt},
        {{.class_index = Class::rogue, .first_realm = Realm::sorcery},
         "ヒット＆アウェイ",
         {"6"},
         100,
         [](auto& test) { return monster_hurt(test) || moved(test); }},
        {{.class_index = Class::ranger, .first_realm = Realm::nature},
         "クリーチャー調査",
         {" "},
         100,
         said_text_of("敵を調査した...")},
        {{.class_index = Class::sniper}, "クリーチャー調査", {" "}, 100, said_text_of("敵を調査した...")},
        {{.class_index = Class::paladin, .first_realm = Realm::life}, "ホーリー・ランス", {"6"}, 100, monster_hurt},
        {{.class_index = Class::paladin, .first_realm = Realm::death}, "ヘル・ランス", {"6"}, 100, monster_hurt},
        {{.class_index = Class::warrior_mage, .first_realm = Realm::arcane},
         "変換: ＨＰ→ＭＰ",
         {},
         100,
         [](auto&) { return player_creature.hp < player_creature.max_hp; }},
        {{.class_index = Class::chaos_warrior, .first_realm = Realm::chaos},
         "幻惑の光",
         {},
         100,
         said_text_of("辺りを睨んだ...")},
        {{.class_index = Class::monk}, "構える", {"\033"}, 0, nothing},
        {{.class_index = Class::monk}, "連撃", {"6"}, 100, monster_hurt},
        {{.class_index = Class::mindcrafter}, "明鏡止水", {}, 100, said_text_of("少し頭がハッキリした。")},
        {{.class_index = Class::forcetrainer}, "明鏡止水", {}, 100, said_text_of("少し頭がハッキリした。")},
        {{.class_index = Class::tourist}, "写真撮影", {"6"}, 100, nothing},
        {{.class_index = Class::tourist}, "真・鑑定", {"\033"}, 0, nothing},
        {{.class_index = Class::beastmaster}, "生物支配", {"6"}, 100, nothing},
        {{.class_index = Class::beastmaster}, "真・生物支配", {}, 100, nothing},
        {{.class_index = Class::archer}, "弾/矢の製造", {"\033"}, 0, nothing},
        {{.class_index = Class::magic_eater}, "魔力の取り込み", {"\033"}, 0, nothing},
        {{.class_index = Class::bard}, "歌を止める", {}, 0, nothing},
        {{.class_index = Class::samurai},
         "気合いため",
         {},
         100,
         [](auto&) {
             return said_text("精神を集中して気合いを溜めた。") && player_creature.mana > player_creature.max_mana;
         }},
        {{.class_index = Class::samurai}, "型", {"\033"}, 0, nothing},
        {{.class_index = Class::blue_mage},
         "ラーニング",
         {},
         0,
         [](auto&) { return player_creature.action == Action::learning; }},
        {{.class_index = Class::berserker},
         "帰還",
         {},
         100,
         [](auto&) { return player_creature.recall_countdown > 0; }},
        {{.class_index = Class::smith}, "目利き", {"\033"}, 0, nothing},
        {{.class_index = Class::mirror_master}, "鏡割り", {}, 100, nothing},
        {{.class_index = Class::imitator}, "倍返し", {"\033"}, 0, nothing},
        // The double cast is paid even when both casts are left at their book prompt.
        {{.class_index = Class::red_mage}, "連続魔", {"\033", "\033"}, 100, nothing},
        {{.class_index = Class::cavalry}, "荒馬ならし", {"6"}, 100, nothing},
        {{.class_index = Class::mirror_master}, "静水", {}, 100, nothing},
        {{.class_index = Class::ninja},
         "速駆け",
         {},
         0,
         [](auto&) { return player_creature.action == Action::fast_walking; }},
    };
    for (const PowerUse& test : cases) check_power_use(*this, test);
}

// Each race with a power, as a commoner: the same checks as for the classes.
TEST_F(PowerUseTest, EachRaceUsesItsPower) {
    const auto as = [](Race race) { return Character{.class_index = Class::commoner, .race = race}; };
    const auto nothing = nothing_to_see;
    const auto berserk = [](auto&) { return player_creature.timed_berserk > 0; };
    const std::vector<PowerUse> cases = {
        {as(Race::dwarf), "ドアと罠 感知", {}, 100, nothing},
        {as(Race::nibelung), "ドアと罠 感知", {}, 100, nothing},
        {as(Race::hobbit), "食糧生成", {}, 100, nothing},
        {as(Race::gnome), "ショート・テレポート", {}, 100, moved},
        {as(Race::barbarian), "狂戦士化", {}, 100, berserk},
        {as(Race::troll), "狂戦士化", {}, 100, berserk},
        {as(Race::amberite),
         "シャドウ・シフト",
         {},
         100,
         [](auto&) { return player_creature.alter_reality_countdown > 0; }},
        {as(Race::amberite), "パターン・ウォーク", {}, 100, nothing},
        {as(Race::dark_elf), "マジック・ミサイル", {"6"}, 100, monster_hurt},
        {as(Race::kobold), "毒のダーツ (ダメージ 30)", {"6"}, 100, monster_hurt},
        {as(Race::sprite), "眠り粉", {}, 100, nothing},
        {as(Race::orc),
         "恐怖除去",
         {},
         100,
         [](auto&) { return player_creature.timed_afraid == 0; },
         [] { player_creature.timed_afraid = 20; }},
        {as(Race::ogre), "爆発のルーン", {}, 100, nothing},
        {as(Race::giant),
         "岩石溶解",
         {"4"},
         100,
         [](auto&) {
             return cell_at(start + Pos{0, -1}).f_idx == *find_terrain_by_tag("FLOOR");
         },
         [] {
             cell_at(start + Pos{0, -1}).f_idx = *find_terrain_by_tag("GRANITE");
         }},
        {as(Race::cyclops), "岩石投げ（ダメージ 45）", {"6"}, 100, monster_hurt},
        {as(Race::titan), "敵調査", {" "}, 100, nothing},
        {as(Race::yeek), "モンスター恐慌", {"6"}, 100, nothing},
        {as(Race::klackon), "酸の唾", {"6"}, 100, monster_hurt},
        {as(Race::mind_flayer), "精神攻撃", {"6"}, 100, monster_hurt},
        {as(Race::draconian), "ブレス", {"6"}, 100, monster_hurt},
        {as(Race::kutar), "横に伸びる", {}, 100, [](auto&) { return player_creature.timed_stretched > 0; }},
        {as(Race::imp), "ファイア・ボルト/ボール", {"6"}, 100, monster_hurt},
        {as(Race::demon), "地獄/火炎のブレス (ダメージ 90)", {"6"}, 100, monster_hurt},
        {as(Race::balrog), "地獄/火炎のブレス (ダメージ 90)", {"6"}, 100, monster_hurt},
    };
    for (const PowerUse& test : cases) check_power_use(*this, test);
}

} // namespace
