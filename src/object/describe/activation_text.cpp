/*
 * Picks one fixed Japanese line telling what activating an object does and, as a rule, how often
 * it can be done. Each constant table pairs a number from one field of the object with a text, and
 * find_text searches the table it is handed. activation_text tries its sources in turn and the
 * first that answers ends the search, so the order of its tests decides the result when an object
 * fits several. Rings have further rules in ring_text. The numbers in the texts are plain
 * characters, not computed from the effects, so a change to an effect needs a matching change
 * here.
 */
#include "object/describe/activation_text.h"

#include <optional>
#include <span>
#include <string_view>

#include "model/artifact_id.h"
#include "model/ego_id.h"
#include "model/sval.h"
#include "object/artifact/activation_id.h"
#include "object/object_flags.h"
#include "object/smith/added_essence.h"

namespace {

// One row of a lookup table. All the tables share this type, so nothing in a row tells which kind
// of number its key is.
struct ActivationText {
    // An activation, artifact, essence, ego or sval number, depending on the table. Equal numbers
    // in two tables need not mean the same thing, so a key may be searched only in a table made
    // for its field: name1 in the artifact table, name2 in the ego tables, xtra3 in the essence
    // table.
    int key;
    std::string_view text;
};

// Shown when an object can be activated but no table or class rule knows the effect. Random
// artifacts and dragon armour have fallback words of their own.
constexpr std::string_view unknown_effect = "奇妙な光";

// Keyed by the effect stored in xtra2, not by the item, so one row serves every random artifact
// with that power. In the texts, 10+d10 means 10 plus a roll of 1 to 10, thus 11 to 20 turns. The
// word level is shown as it stands and no value is put in: for 3 * (level+10), a reader at level
// 20 has to work out the 90 turns alone.
constexpr ActivationText random_artifact_texts[] = {
    {activation_id::sunlight, "太陽光線 : 10 ターン毎"},
    {activation_id::magic_missile, "マジック・ミサイル(2d6) : 2 ターン毎"},
    {activation_id::stinking_cloud, "悪臭雲 (12), 半径 3 , 4+d4 ターン毎"},
    {activation_id::lightning_bolt, "サンダー・ボルト(4d8) : 5+d5 ターン毎"},
    {activation_id::acid_bolt, "アシッド・ボルト(5d8) : 6+d6 ターン毎"},
    {activation_id::cold_bolt, "アイス・ボルト(6d8) : 7+d7 ターン毎"},
    {activation_id::fire_bolt, "ファイア・ボルト(9d8) : 8+d8 ターン毎"},
    {activation_id::small_cold_ball, "アイス・ボール (48) : 400 ターン毎"},
    {activation_id::small_fire_ball, "ファイア・ボール (72) : 400 ターン毎"},
    {activation_id::drain_life, "生命力吸収 (100) : 100+d100 ターン毎"},
    {activation_id::cold_ball, "アイス・ボール (100) : 300 ターン毎"},
    {activation_id::lightning_ball, "サンダー・ボール (100) : 500 ターン毎"},
    {activation_id::great_drain_life, "生命力吸収(120) : 400 ターン毎"},
    {activation_id::vampiric_drain, "吸血ドレイン (3*50) : 400 ターン毎"},
    {activation_id::arrow, "矢 (150) : 90+d90 ターン毎"},
    {activation_id::great_fire_ball, "ファイア・ボール (120) : 225+d225 ターン毎"},
    {activation_id::great_cold_ball, "アイス・ボール (200) : 325+d325 ターン毎"},
    {activation_id::great_lightning_ball, "サンダー・ボール (250) : 425+d425 ターン毎"},
    {activation_id::whirlwind, "カマイタチ : 250 ターン毎"},
    {activation_id::great_vampiric_drain, "吸血ドレイン (3*100) : 400 ターン毎"},
    {activation_id::call_chaos, "混沌召来 : 350 ターン毎"},
    {activation_id::rocket, "ロケット (120+level) : 400 ターン毎"},
    {activation_id::dispel_evil, "邪悪退散 (level*5) : 300+d300 ターン毎"},
    {activation_id::element_breath, "エレメントのブレス (300) : 500 ターン毎"},
    {activation_id::dispel_good, "善良退散 (level*5) : 300+d300 ターン毎"},
    {activation_id::confuse_monster, "パニック・モンスター : 15 ターン毎"},
    {activation_id::sleep_adjacent, "周囲のモンスターを眠らせる : 55 ターン毎"},
    {activation_id::earthquake, "地震 (半径 10) : 50 ターン毎"},
    {activation_id::terror, "恐慌 : 3 * (level+10) ターン毎"},
    {activation_id::teleport_away, "テレポート・アウェイ : 150 ターン毎"},
    {activation_id::banish_evil, "邪悪消滅 : 250+d250 ターン毎"},
    {activation_id::genocide, "抹殺 : 500 ターン毎"},
    {activation_id::mass_genocide, "周辺抹殺 : 1000 ターン毎"},
    {activation_id::charm_animal, "動物魅了 : 300 ターン毎"},
    {activation_id::control_undead, "アンデッド従属 : 333 ターン毎"},
    {activation_id::charm_monster, "モンスター魅了 : 400 ターン毎"},
    {activation_id::charm_animals, "動物友和 : 500 ターン毎"},
    {activation_id::charm_monsters, "周辺魅了 : 750 ターン毎"},
    {activation_id::summon_animal, "動物召喚 : 200+d300 ターン毎"},
    {activation_id::summon_phantom, "幻霊召喚 : 200+d200 ターン毎"},
    {activation_id::summon_elemental, "エレメンタル召喚 : 750 ターン毎"},
    {activation_id::summon_demon, "悪魔召喚 : 666+d333 ターン毎"},
    {activation_id::summon_undead, "アンデッド召喚 : 666+d333 ターン毎"},
    {activation_id::cure_light_wounds, "恐怖除去 & 30 hp 回復 : 10 ターン毎"},
    {activation_id::cure_wounds, "4d8 hp & 傷回復 : 3+d3 ターン毎"},
    {activation_id::cure_poison, "恐怖除去/毒消し : 5 ターン毎"},
    {activation_id::restore_experience, "経験値復活 : 450 ターン毎"},
    {activation_id::restore_all, "全ステータスと経験値復活 : 750 ターン毎"},
    {activation_id::healing, "700 hp 回復 : 250 ターン毎"},
    {activation_id::great_healing, "1000 hp 回復 : 888 ターン毎"},
    {activation_id::telepathy, "テレパシー (期間 25+d30) : 200 ターン毎"},
    {activation_id::heroism, "士気高揚と祝福 (期間 50+d50) : 100+d100 ターン毎"},
    {activation_id::protection_from_evil, "対邪悪結界 (期間 level*3 + d25) : 225+d225 ターン毎"},
    {activation_id::resist_elements, "全耐性 (期間 40+d40) : 200 ターン毎"},
    {activation_id::haste, "加速 (期間 20+d20) : 250 ターン毎"},
    {activation_id::long_haste, "加速 (期間 75+d75) : 200+d200 ターン毎"},
    {activation_id::wraith_form, "幽体化 (期間 level/2 + d(level/2)) : 1000 ターン毎"},
    {activation_id::invulnerability, "無敵化 (期間 8+d8) : 1000 ターン毎"},
    {activation_id::light, "周辺照明 (ダメージ 2d15) : 10+d10 ターン毎"},
    {activation_id::light_and_map, "周辺照明 (ダメージ 2d15) & 周辺マップ : 50+d50 ターン毎"},
    {activation_id::detect_all, "全感知 : 55+d55 ターン毎"},
    {activation_id::detect_and_identify, "全感知、探索、*鑑定* : 1000 ターン毎"},
    {activation_id::full_identify, "*鑑定* : 750 ターン毎"},
    {activation_id::identify, "鑑定 : 10 ターン毎"},
    {activation_id::explosive_rune, "爆発のルーン : 200 ターン毎"},
    {activation_id::warding_glyph, "守りのルーン : 400 ターン毎"},
    {activation_id::satisfy_hunger, "空腹充足 : 200 ターン毎"},
    {activation_id::destroy_doors, "ドア破壊 : 10 ターン毎"},
    {activation_id::stone_to_mud, "岩石溶解 : 5 ターン毎"},
    {activation_id::recharge, "魔力充填 : 70 ターン毎"},
    {activation_id::alchemy, "錬金術 : 500 ターン毎"},
    {activation_id::dimension_door, "次元の扉 : 100 ターン毎"},
    {activation_id::teleport, "テレポート (range 100) : 45 ターン毎"},
    {activation_id::recall, "帰還の詔 : 200 ターン毎"},
};

// Keyed by the artifact itself, compared with name1. Artifacts that share a power each need their
// own row, as terror_gear, warrior_mask and vampire_mask do with the same text. An artifact
// without a row is not an error: the search goes on to the later sources and may end at the text
// for its class.
constexpr ActivationText fixed_artifact_texts[] = {
    {artifact_id::light_phial, "イルミネーション : 10+d10 ターン毎"},
    {artifact_id::mapping_star, "魔法の地図と光 : 50+d50 ターン毎"},
    {artifact_id::judgement_jewel, "体力と引き替えに千里眼と帰還 : 20+d20 ターン毎"},
    {artifact_id::protection_amulet, "対邪悪結界 : 225+d225 ターン毎"},
    {artifact_id::protection_whip, "対邪悪結界 : 225+d225 ターン毎"},
    {artifact_id::dispel_evil_amulet, "邪悪退散(x5) : 200+d200 ターン毎"},
    {artifact_id::dispel_evil_mirror, "邪悪退散(x5) : 200+d200 ターン毎"},
    {artifact_id::strangling_cord, "窒息攻撃(100) : 100+d100 ターン毎"},
    {artifact_id::haste_ring, "スピード(75+d75ターン) : 100+d100 ターン毎"},
    {artifact_id::fire_ball_ring, "巨大ファイア・ボール(300) : 225+d225 ターン毎"},
    {artifact_id::cold_ball_ring, "巨大アイス・ボール(400) : 325+d325 ターン毎"},
    {artifact_id::lightning_ball_ring, "巨大サンダー・ボール(500) : 425+d425 ターン毎"},
    {artifact_id::lightning_ball_sword, "巨大サンダー・ボール(500) : 425+d425 ターン毎"},
    {artifact_id::verse_ring, "信じ難いこと : 450+d450 ターン毎"},
    {artifact_id::aura_ring, "信じ難いこと : 450+d450 ターン毎"},
    {artifact_id::unique_finder, "この階にいるユニークモンスターを表示 : 200ターン毎"},
    {artifact_id::rocket_launcher, "ファイア！ : 15 ターン毎"},
    {artifact_id::secrets_stone, "危険を伴う鑑定 : いつでも"},
    {artifact_id::pest_sweeper, "害虫の駆除 : 55+d55ターン毎"},
    {artifact_id::healing_armour, "体力回復(1000) : 888 ターン毎"},
    {artifact_id::heavenly_song, "回復 (777)、癒し、士気高揚 : 300 ターン毎"},
    {artifact_id::genocide_armour, "抹殺 : 500 ターン毎"},
    {artifact_id::door_breaking_armour, "ドア/トラップ粉砕 : 10 ターン毎"},
    {artifact_id::terror_gear, "全方向への恐怖の光線 : 3*(レベル+10) ターン毎"},
    {artifact_id::warrior_mask, "全方向への恐怖の光線 : 3*(レベル+10) ターン毎"},
    {artifact_id::vampire_mask, "全方向への恐怖の光線 : 3*(レベル+10) ターン毎"},
    {artifact_id::detection_helm, "全感知 : 55+d55 ターン毎"},
    {artifact_id::healing_crown, "体力回復(700) : 250 ターン毎"},
    {artifact_id::resistance_cloak, "全耐性(20+d20ターン) : 111 ターン毎"},
    {artifact_id::resistance_armour, "全耐性(20+d20ターン) : 111 ターン毎"},
    {artifact_id::sleep_cloak, "スリープ(II) : 55 ターン毎"},
    {artifact_id::recharging_cloak, "魔力充填 : 70 ターン毎"},
    {artifact_id::teleport_cloak, "テレポート : 45 ターン毎"},
    {artifact_id::restore_experience_cloak, "経験値復活 : 450 ターン毎"},
    {artifact_id::missile_gloves, "マジック・ミサイル(2d6) : 2 ターン毎"},
    {artifact_id::fire_gauntlets, "ファイア・ボルト(9d8) : 8+d8 ターン毎"},
    {artifact_id::fire_dagger, "ファイア・ボルト(9d8) : 8+d8 ターン毎"},
    {artifact_id::lightning_gauntlets, "サンダー・ボルト(4d8) : 5+d5 ターン毎"},
    {artifact_id::lightning_dagger, "サンダー・ボルト(4d8) : 5+d5 ターン毎"},
    {artifact_id::acid_gauntlets, "アシッド・ボルト(5d8) : 6+d6 ターン毎"},
    {artifact_id::spiked_cestus, "魔法の矢(150) : 90+d90 ターン毎"},
    {artifact_id::haste_boots, "スピード(20+d20ターン) : 200 ターン毎"},
    {artifact_id::curing_boots, "恐怖除去/毒消し : 5 ターン毎"},
    {artifact_id::cold_dagger, "アイス・ボルト(6d8) : 7+d7 ターン毎"},
    {artifact_id::cold_gauntlets, "アイス・ボルト(6d8) : 7+d7 ターン毎"},
    {artifact_id::poison_dagger, "悪臭雲(12) : 4+d4 ターン毎"},
    {artifact_id::cold_ball_dagger, "アイス・ボール(48) : 5+d5 ターン毎"},
    {artifact_id::cold_ball_sword, "アイス・ボール(100) : 200 ターン毎"},
    {artifact_id::fire_ball_sword, "ファイア・ボール(72) : 400 ターン毎"},
    {artifact_id::escape_gear, "逃走 : 35 ターン毎"},
    {artifact_id::second_escape_gear, "逃走 : 35 ターン毎"},
    {artifact_id::draining_axe, "生命力吸収(120) : 400 ターン毎"},
    {artifact_id::lightning_spear, "サンダー・ボール (100) : 200 ターン毎"},
    {artifact_id::stone_to_mud_spear, "岩石溶解 : 5 ターン毎"},
    {artifact_id::mass_genocide_axe, "周辺抹殺 : 1000 ターン毎"},
    {artifact_id::curing_axe, "傷の治癒(4d8) : 3+d3 ターン毎"},
    {artifact_id::banishing_trident, "テレポート・アウェイ : 150 ターン毎"},
    {artifact_id::recall_scythe, "帰還の詔 : 200 ターン毎"},
    {artifact_id::recall_jewel, "帰還の詔 : 200 ターン毎"},
    {artifact_id::maiden_cloak, "帰還の詔 : 200 ターン毎"},
    {artifact_id::dawn_summoner, "暁の師団召喚 : 500+d500 ターン毎"},
    {artifact_id::confusing_flail, "パニック・モンスター : 15 ターン毎"},
    {artifact_id::fire_morning_star, "巨大ファイア・ボール(72) : 100 ターン毎"},
    {artifact_id::haste_mace, "スピード(20+d20ターン) : 100+d100 ターン毎"},
    {artifact_id::identify_quarterstaff, "鑑定 : 10 ターン毎"},
    {artifact_id::insight_staff, "調査、全感知、全鑑定 : 100 ターン毎"},
    {artifact_id::draining_hammer, "生命力吸収(90) : 70 ターン毎"},
    {artifact_id::fire_brand_crossbow, "刃先のファイア・ボルト : 999 ターン毎"},
    {artifact_id::second_fire_brand_crossbow, "刃先のファイア・ボルト : 999 ターン毎"},
    {artifact_id::humming_ward, "対邪悪結界 : 200+d200 ターン毎"},
    {artifact_id::star_ball_armour, "スター・ボール(150) : 1000 ターン毎"},
    {artifact_id::element_breath_armour, "エレメントのブレス (300), 士気高揚、祝福、耐性"},
    {artifact_id::mana_bolt_robe, "魔力の矢(120) : 120+d120 ターン毎"},
    {artifact_id::heroic_haste_gear, "士気高揚, スピード(50+d50ターン) : 100+d200 ターン毎"},
    {artifact_id::dazzling_shield, "眩しい光 : 250 ターン毎"},
    {artifact_id::recharging_card, "魔力充填 : 200 ターン毎"},
    {artifact_id::terror_horn, "モンスター恐慌 : 40+d40ターン毎"},
    {artifact_id::samurai_sword, "腕力の上昇 : 確率50%で壊れる"},
    {artifact_id::mana_storm_stone, "魔力の嵐(400) : 250+d250ターン毎"},
    {artifact_id::fetching_whip, "物体を引き寄せる(重量25kgまで) : 25+d25ターン毎"},
    {artifact_id::light_ball_spear, "巨大スター・ボール(200) : 200+d200 ターン毎"},
    {artifact_id::hound_summoner, "ハウンド召喚 : 300+d150ターン毎"},
    {artifact_id::companion_summoner, "例のアレ : 150+d150 ターン毎"},
    {artifact_id::wooden_clappers, "拍子木を打ちならす : いつでも"},
    {artifact_id::heroism_gear, "士気高揚 : 30+d30ターン毎"},
    {artifact_id::returning_heroism_weapon, "士気高揚 : 30+d30ターン毎"},
    {artifact_id::cold_bolt_sword, "アイス・ボルト(12d8) : 50 ターン毎"},
    {artifact_id::curing_gear, "癒し : 100ターン毎"},
    {artifact_id::cold_ball_spear, "アイス・ボール (100) : 200 ターン毎"},
    {artifact_id::animal_charmer, "動物魅了 : 200ターン毎"},
    {artifact_id::far_teleport_gear, "テレポート : 25 ターン毎"},
    {artifact_id::fickle_scythe, "属性変更 : 3333 ターン毎"},
    {artifact_id::water_spear, "ウォーター・ボール(200) : 250 ターン毎"},
    {artifact_id::wrestler_gear, "四股踏み : 100+d100ターン毎"},
    {artifact_id::resist_cold_cloak, "冷気の耐性 : 40+d40ターン毎"},
    {artifact_id::stone_to_mud_pick, "岩石溶解 : 2 ターン毎"},
    {artifact_id::fire_whip, "巨大ファイア・ボール(120) : 15 ターン毎"},
    {artifact_id::octopus_summoner, "蛸の大群召喚 : 300+d150ターン毎"},
    {artifact_id::dispel_evil_iron_ball, "邪悪退散(x5) : 100+d100 ターン毎"},
    {artifact_id::darkness_amulet, "暗黒の嵐(250) : 150+d150 ターン毎"},
    {artifact_id::darkness_collar, "暗黒の嵐(250) : 150+d150 ターン毎"},
    {artifact_id::truth_necklace, "*解呪*と調査: いつでも"},
    {artifact_id::mana_pendant, "魔力復活: 777 ターン毎"},
    {artifact_id::restoration_staff, "全ステータスと経験値復活 : 750 ターン毎"},
};

// Keyed by xtra3. A match here is not enough on its own; the caller also requires
// has_added_essence.
constexpr ActivationText essence_texts[] = {
    {added_essence::earthquake, "地震 : 100+d100 ターン毎"},
    {added_essence::activate_resist_acid, "酸への耐性 : 50+d50ターン毎"},
    {added_essence::activate_resist_lightning, "電撃への耐性 : 50+d50ターン毎"},
    {added_essence::activate_resist_fire, "火への耐性 : 50+d50ターン毎"},
    {added_essence::activate_resist_cold, "冷気への耐性 : 50+d50ターン毎"},
};

// Egos that are looked up before the class of the object is considered. A row here therefore holds
// for any class and would hide a row for the same ego in the ring or amulet table.
constexpr ActivationText ego_texts[] = {
    {ego_id::unstable, "テレポート : 50+d50 ターン毎"},
    {ego_id::light_illumination, "イルミネーション : 10+d10 ターン毎"},
    {ego_id::earthquake, "地震 : 100+d100 ターン毎"},
    {ego_id::short_teleport, "ショート・テレポート : 10+d10 ターン毎"},
};

// Reached only through ring_text, with name2 as the key. The two breath rows, with 250 turns, do
// not apply when the ring's own sval is of the same element, since ring_text answers those pairs
// earlier with 200 turns.
constexpr ActivationText ring_ego_texts[] = {
    {ego_id::ring_heroism, "士気高揚 : 100+d100ターン毎"},
    {ego_id::ring_magic_missile, "マジック・ミサイル(2d6) : 2 ターン毎"},
    {ego_id::ring_fire_bolt, "ファイア・ボルト(9d8) : 8+d8 ターン毎"},
    {ego_id::ring_cold_bolt, "アイス・ボルト(6d8) : 7+d7 ターン毎"},
    {ego_id::ring_lightning_bolt, "サンダー・ボルト(4d8) : 5+d5 ターン毎"},
    {ego_id::ring_acid_bolt, "アシッド・ボルト(5d8) : 6+d6 ターン毎"},
    {ego_id::ring_mana_bolt, "魔力の矢(120) : 120+d120 ターン毎"},
    {ego_id::ring_fire_ball, "ファイア・ボール (100) : 80+d80 ターン毎"},
    {ego_id::ring_cold_ball, "アイス・ボール (100) : 80+d80 ターン毎"},
    {ego_id::ring_lightning_ball, "サンダー・ボール (100) : 80+d80 ターン毎"},
    {ego_id::ring_acid_ball, "アシッド・ボール (100) : 80+d80 ターン毎"},
    {ego_id::ring_mana_ball, "魔力の嵐 (250) : 300 ターン毎"},
    {ego_id::ring_haste, "スピード(15+d30ターン) : 100 ターン毎"},
    {ego_id::ring_berserk, "狂戦士化(25+d25ターン) : 75+d75 ターン毎"},
    {ego_id::ring_detect_monsters, "全モンスター感知 : 150 ターン毎"},
    {ego_id::ring_teleport_other, "テレポート・アウェイ : 150 ターン毎"},
    {ego_id::ring_ultimate_resistance, "士気高揚、祝福、究極の耐性 : 777 ターン毎"},
    {ego_id::ring_fire_breath, "火炎のブレス (200) : 250 ターン毎"},
    {ego_id::ring_cold_breath, "冷気のブレス (200) : 250 ターン毎"},
};

// Keyed by the ring's sval and used when its ego has no row above. A fire ring without such an ego
// gets the ball and resistance text with 50+d50, thus 51 to 100 turns.
constexpr ActivationText ring_texts[] = {
    {sval::ring::acid, "アシッド・ボール (100) と酸への耐性 : 50+d50 ターン毎"},
    {sval::ring::fire, "ファイア・ボール (100) と火への耐性 : 50+d50 ターン毎"},
    {sval::ring::cold, "アイス・ボール (100) と冷気への耐性 : 50+d50 ターン毎"},
    {sval::ring::lightning, "サンダー・ボール (100) と電撃への耐性 : 50+d50 ターン毎"},
};

// Keyed by name2. Amulets have no table by sval, so one whose ego is not listed here gets
// unknown_effect.
constexpr ActivationText amulet_ego_texts[] = {
    {ego_id::amulet_identify, "鑑定 : 10 ターン毎"},
    {ego_id::amulet_charm, "モンスター魅了 : 200 ターン毎"},
    {ego_id::amulet_short_teleport, "ショート・テレポート : 10+d10 ターン毎"},
    {ego_id::amulet_teleport, "テレポート : 50+d50 ターン毎"},
    {ego_id::amulet_dimension_door, "次元の扉 : 200 ターン毎"},
    {ego_id::amulet_resist_fire, "火炎への耐性 : 50+d50ターン毎"},
    {ego_id::amulet_resist_cold, "冷気への耐性 : 50+d50ターン毎"},
    {ego_id::amulet_resist_lightning, "電撃への耐性 : 50+d50ターン毎"},
    {ego_id::amulet_resist_acid, "酸への耐性 : 50+d50ターン毎"},
    {ego_id::amulet_detection, "全感知 : 55+d55ターン毎"},
};

// Keyed by sval. An armour without a row gets the fallback text given where the table is searched,
// so a new sval would show that text until it has a row here.
constexpr ActivationText dragon_armour_texts[] = {
    {sval::dragon_armour::acid, "酸のブレス(130) : 150+d150 ターン毎"},
    {sval::dragon_armour::lightning, "稲妻のブレス(100) : 150+d150 ターン毎"},
    {sval::dragon_armour::cold, "冷気のブレス(110) : 150+d150 ターン毎"},
    {sval::dragon_armour::fire, "火炎のブレス(200) : 200+d200 ターン毎"},
    {sval::dragon_armour::poison, "毒のガスのブレス(150) : 180+d180 ターン毎"},
    {sval::dragon_armour::many_hued, "万色のブレス(250) : 200+d200 ターン毎"},
    {sval::dragon_armour::light_and_dark, "閃光/暗黒のブレス(200) : 200+d200 ターン毎"},
    {sval::dragon_armour::sound_and_shards, "轟音/破片のブレス(230) : 200+d200 ターン毎"},
    {sval::dragon_armour::confusion, "混乱のブレス(120) : 180+d180 ターン毎"},
    {sval::dragon_armour::sound, "轟音のブレス(130) : 180+d180 ターン毎"},
    {sval::dragon_armour::chaos, "カオス/劣化のブレス(220) : 200+d200 ターン毎"},
    {sval::dragon_armour::balance, "バランスのブレス (250) 200+d200 ターン毎"},
    {sval::dragon_armour::elements, "エレメントのブレス(300) : 200+d200 ターン毎"},
};

// Walks the table from the start and returns the first match, so a second row with the same key
// would never be seen. The rows need no sorting. An empty result lets the caller choose between
// trying the next source and using its own fallback. The view points at a string literal and stays
// valid after the call.
std::optional<std::string_view> find_text(std::span<const ActivationText> table, int key) {
    for (const ActivationText& row : table) {
        if (row.key == key) return row.text;
    }
    return std::nullopt;
}

// Settles a ring by three steps: a breath ego on a ring of the same element, then the ego alone,
// then the sval alone. The caller has already ruled out a matching artifact, essence or general
// ego.
std::string_view ring_text(const object_record& ring) {
    // Both the ego and the sval must fit, as the text joins the breath of the one with the
    // resistance of the other. The test has to precede the ego table, which also holds
    // ring_fire_breath and would answer with 250 turns and no resistance.
    if (ring.name2 == ego_id::ring_fire_breath && ring.sval == sval::ring::fire) {
        return "火炎のブレス (200) と火への耐性 : 200 ターン毎";
    }
    // The same pairing for cold. A cold breath ego on a fire ring fails both tests and takes the
    // plain 250 turn row.
    if (ring.name2 == ego_id::ring_cold_breath && ring.sval == sval::ring::cold) {
        return "冷気のブレス (200) と冷気への耐性 : 200 ターン毎";
    }
    // The ego outranks the sval: an acid ring with ring_haste is described by its speed, and its
    // acid ball is not mentioned.
    if (const auto text = find_text(ring_ego_texts, ring.name2)) return *text;
    return find_text(ring_texts, ring.sval).value_or(unknown_effect);
}

// Runs from the tests on single fields down to the class of the object. Each return is final, so
// moving a test changes the text of objects that fit more than one. The tests before the switch
// apply to rings, amulets and dragon armour as well.
std::string_view activation_text(const object_record& object) {
    // Has to come first. The later tests look at identity and not at the flag, so an object that
    // cannot be activated could otherwise be given the text of its class.
    if (!object_has_flag(object, ObjectFlag::activate)) return "なし";
    // xtra2 is read as an activation number only under all of these conditions. If the object is a
    // fixed artifact or an ego, or xtra1 is not 0, xtra2 is ignored and the search goes on below.
    if (!object.is_fixed_artifact() && !object.is_ego() && object.xtra1 == 0 && object.xtra2 != 0) {
        // This branch always answers. A number without a row gives the fallback at once, and
        // neither the essence nor the class of the object is looked at.
        return find_text(random_artifact_texts, object.xtra2).value_or("未定義");
    }
    // Comes before the class rules so that an artifact ring or dragon armour shows its own power
    // instead of that of its base item.
    if (const auto text = find_text(fixed_artifact_texts, object.name1)) return *text;
    // Tests class and sval together, because other polearms have no activation of their own here.
    // It stands after the artifact table, so a fishing rod listed there keeps its artifact text.
    if (object.is(Tval::polearm, sval::polearm::fishing_rod)) return "釣りをする : いつでも";
    // xtra3 may hold a number equal to one of the keys without an essence having been added, so a
    // match counts only if has_added_essence agrees. If it does not, the text is dropped and the
    // search continues. An object with both a listed essence and a listed ego is described by the
    // essence.
    if (const auto text = find_text(essence_texts, object.xtra3); text && has_added_essence(object)) return *text;
    if (const auto text = find_text(ego_texts, object.name2)) return *text;

    // What is left depends on the class. Every case returns, so nothing falls through.
    switch (object.tval) {
    case Tval::ring: return ring_text(object);
    // Uses the ego table alone, whereas a ring may still fall back on its sval.
    case Tval::amulet: return find_text(amulet_ego_texts, object.name2).value_or(unknown_effect);
    case Tval::whistle: return "ペット呼び寄せ : 100+d100ターン毎";
    case Tval::capture_ball: return "モンスターを捕える、又は解放する。";
    // Its own fallback is used here, so a dragon armour never reaches unknown_effect.
    case Tval::dragon_armour: return find_text(dragon_armour_texts, object.sval).value_or("空気の息");
    default: return unknown_effect;
    }
}

} // namespace

// Copies the chosen text into a string that the caller owns. The result is never empty: an object
// without an activation gives the word for none.
std::string describe_activation(const object_record& object) {
    return std::string(activation_text(object));
}
