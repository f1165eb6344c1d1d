/*
 * Defines the music realm: its table of spells and the functions behind them. Spells come in two
 * kinds, those that act once and those that start a lasting song through `begin_song`, which
 * records the song's code and number. A lasting song may have a function repeated while it is kept
 * up, a function run when it stops, or both. A new attempt at a music spell first ends the song in
 * play. Two tables, `song_starts` and `music_spells`, are both indexed by spell number and must
 * stay in the same order.
 */
#include "magic/realm/song.h"

#include <array>

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/earthquake.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/projection/projection.h"
#include "effect/teleport/level_teleport.h"
#include "effect/wards.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "world/sight/mapping.h"

namespace {

/// How each song begins: its code, by which its lasting effect is known, and its start message.
struct SongStart {
    Song code = Song::none;
    // Stays null for spells that act once, so `begin_song` must not be called with their numbers.
    const char* message = nullptr;
};

// The position is the spell number. Number 7, for instance, is the battle song both here and in
// `music_spells`.
constexpr std::array<SongStart, spells_per_realm> song_starts = {{
    {Song::slowness, "ゆっくりとしたメロディを口ずさみ始めた．．．"},
    {Song::blessing, "厳かなメロディを奏で始めた．．．"},
    {}, // acts once
    {Song::stunning, "眩惑させるメロディを奏で始めた．．．"},
    {Song::life, "歌を通して体に活気が戻ってきた．．．"},
    {}, // acts once
    {Song::fear, "おどろおどろしいメロディを奏で始めた．．．"},
    {Song::heroism, "激しい戦いの歌を歌った．．．"},
    {Song::detection, "静かな音楽が感覚を研ぎ澄まさせた．．．"},
    {Song::soul, "精神を捻じ曲げる歌を歌った．．．"},
    {Song::knowledge, "この世界の知識が流れ込んできた．．．"},
    {Song::stealth, "あなたの姿が景色にとけこんでいった．．．"},
    {Song::confusion, "辺り一面に幻影が現れた．．．"},
    {Song::doom, "轟音が響いた．．．"},
    {}, // acts once
    {Song::fellowship, "安らかなメロディを奏で始めた．．．"},
    {Song::disintegration, "粉砕するメロディを奏で始めた．．．"},
    {Song::resistance, "元素の力に対する忍耐の歌を歌った。"},
    {Song::speed, "軽快な歌を口ずさみ始めた．．．"},
    {}, // acts once
    {Song::dispelling, "耐えられない不協和音が敵を責め立てた．．．"},
    {Song::charm, "優しく、魅力的な歌を口ずさみ始めた．．．"},
    {}, // acts once
    {}, // acts once
    {Song::destruction, "破壊的な歌が響きわたった．．．"},
    {Song::stasis, "ゆっくりとしたメロディを奏で始めた．．．"},
    {}, // acts once
    {Song::great_heroism, "英雄の歌を口ずさんだ．．．"},
    {Song::great_life, "歌を通して体に活気が戻ってきた．．．"},
    {}, // acts once
    {}, // acts once
    {Song::invulnerability, "フィンゴルフィンの冥王への挑戦を歌った．．．"},
}};

// Shows the message and records the song, but does not end an earlier one; `music_realm_spell` has
// done that before any cast gets here.
void begin_song(creature_record& bard, int spell) {
    show_message(song_starts[spell].message);
    start_song(bard, song_starts[spell].code, spell);
}

// The cast for songs that do nothing more at the start. The template argument must equal the row
// in `music_spells` where it stands.
template <int spell>
bool cast_song(creature_record& bard) {
    begin_song(bard, spell);
    return true;
}

void slow_in_view(creature_record& bard) {
    slow_all_in_view(bard);
}

void blessing_fades(creature_record& bard) {
    // A timed blessing may outlast the song. The message then has to wait, because the caster is
    // still blessed; the other fading functions test their timers for the same reason.
    if (bard.timed_blessed == 0) show_message("高潔な気分が消え失せた。");
}

// Starts at four dice and gains one at levels 6, 11, 16 and so on: 13 dice at level 50. The info
// text and the bolt both use it, so what is shown and what is rolled agree.
int shatter_dice(const creature_record& bard) {
    return 4 + (bard.level - 1) / 5;
}

std::string shatter_info(const creature_record& bard) {
    return spell_info_dice("損傷:", shatter_dice(bard), 4);
}

void shatter(creature_record& bard, int direction) {
    aim_bolt_from_player(direction, bolt_flags, GF_SOUND, roll_dice(shatter_dice(bard), 4));
}

// One die per ten levels: level 35 shows 3d2, a strength of 3 to 6. `stun_in_view` rolls the same
// formula written out again, so change both together.
std::string stun_info(const creature_record& bard) {
    return format_text("効力:%dd%d", bard.level / 10, 2);
}

void stun_in_view(creature_record& bard) {
    project_all_in_view(GF_STUN, roll_dice(bard.level / 10, 2));
}

std::string life_info(const creature_record&) {
    return spell_info_dice("回復:", 2, 6);
}

void flow_of_life(creature_record& bard) {
    heal_hit_points(bard, roll_dice(2, 6));
}

std::string sun_info(const creature_record& bard) {
    return spell_info_dice("損傷:", 2, bard.level / 2);
}

bool cast_sun_song(creature_record& bard) {
    show_message("光り輝く歌が辺りを照らした。");
    // At level 30 this is 2d15 damage in a radius of 4. The dice are repeated in `sun_info`.
    light_surroundings(bard, roll_dice(2, bard.level / 2), bard.level / 10 + 1);
    return true;
}

void fear_in_view(creature_record& bard) {
    project_all_in_view(GF_TURN_ALL, bard.level);
}

/// The heroic songs lift the spirit at once.
void take_heart(creature_record& bard) {
    heal_hit_points(bard, 10);
    set_timed_afraid(bard, 0);
    // Asks for the hit points to be worked out again now that the heroic song is on;
    // `heroism_fades` asks once more when it ends.
    bard.update_word |= Update::hit_points;
}

bool cast_battle_song(creature_record& bard) {
    // The literal is this spell's own row number. The song is recorded before the hit point update
    // is requested.
    begin_song(bard, 7);
    take_heart(bard);
    return true;
}

void heroism_fades(creature_record& bard) {
    // While a timed heroism still runs nothing has changed for the bard, so neither the message
    // nor the recalculation is due.
    if (bard.timed_hero != 0) return;
    show_message("ヒーローの気分が消え失せた。");
    bard.update_word |= Update::hit_points;
}

void speed_fades(creature_record& bard) {
    if (bard.timed_fast == 0) show_message("動きの素早さがなくなったようだ。");
}

/// The longer the song is heard, the more it reveals; how far it goes depends on the bard's level.
void detection_stage(creature_record& bard) {
    constexpr int range = default_detection_range;
    // Read once, so all the tests below see the same stage and one call raises it by one step at
    // most.
    const int stage = bard.detection_song_stage();
    const int level = bard.level;
    // Raises the stage if the bard has the level `reached` and the stage is still under `below`. A
    // bard short of the level stays at the stage where the next step fails.
    const auto advance_while = [&](int reached, int below) {
        if (level >= reached && stage < below) bard.detection_song_stage() = stage + 1;
    };
    // The searches add up: a high stage also runs all those of the lower ones. Starting from stage
    // 0, a bard of level 40 or more gets here on the twentieth call.
    if (stage >= 19) light_whole_level(bard, false);
    if (stage >= 11) {
        map_surroundings(bard, range);
        // The last climb, from 11 to 19, needs level 40. Between 25 and 39 the song goes as far as
        // the map and stays there.
        advance_while(40, 19);
    }
    if (stage >= 6) {
        reveal_gold(bard, range);
        reveal_floor_objects(bard, range);
        advance_while(25, 11);
    }
    if (stage >= 3) {
        reveal_invisible_monsters(bard, range);
        reveal_monsters(bard, range);
        // At levels 15 to 19 the song stops at stage 3, with monsters shown but no gold or
        // objects; level 20 lets it go on to stage 6.
        advance_while(20, 6);
    }
    reveal_traps(bard, range);
    reveal_doors(bard, range);
    reveal_stairs(bard, range);
    // Below level 15 the stage never leaves 0, so only traps, doors and stairs are shown.
    advance_while(15, 3);
}

bool cast_detection_song(creature_record& bard) {
    begin_song(bard, 8);
    // Each new singing starts from the narrowest search again, however far the last one had come.
    bard.detection_song_stage() = 0;
    return true;
}

std::string soul_info(const creature_record& bard) {
    return spell_info_dice("損傷:", 1, bard.level * 3 / 2);
}

void psi_in_view(creature_record& bard) {
    // A single die of one and a half times the level, as `soul_info` states: 1 to 45 at level 30.
    project_all_in_view(GF_PSI, random_below(bard.level * 3 / 2) + 1);
}

void identify_around(creature_record& bard) {
    // Radius 1 takes in the bard's grid and those next to it. The zero is the damage, and only
    // objects are affected.
    launch_projection(&bard, 1, bard.pos(), 0, GF_IDENTIFY, PROJ_AFFECT_OBJECTS);
}

bool cast_knowledge_song(creature_record& bard) {
    begin_song(bard, 10);
    // Runs the effect at once, so that the bard need not wait for the first upkeep.
    identify_around(bard);
    return true;
}

void stealth_fades(creature_record& bard) {
    if (bard.timed_stealth == 0) show_message("姿がはっきりと見えるようになった。");
}

std::string illusion_info(const creature_record& bard) {
    return spell_info_power(bard.level * 2);
}

void confuse_in_view(creature_record& bard) {
    project_all_in_view(GF_OLD_CONF, bard.level * 2);
}

// Ten dice plus one for every five levels: 20d7 at level 50. Shared by the info text and the
// attack.
int doom_dice(const creature_record& bard) {
    return bard.level / 5 + 10;
}

std::string doom_info(const creature_record& bard) {
    return spell_info_dice("損傷:", doom_dice(bard), 7);
}

void sound_in_view(creature_record& bard) {
    project_all_in_view(GF_SOUND, roll_dice(doom_dice(bard), 7));
}

bool cast_resurrection_theme(creature_record& bard) {
    show_message("生命と復活のテーマを奏で始めた．．．");
    animate_dead_around(nullptr, bard.pos());
    return true;
}

// Gains a die only at levels 15, 30 and 45: 12d6 at level 30, a charm strength of 12 to 72.
int fellowship_dice(const creature_record& bard) {
    return bard.level / 15 + 10;
}

std::string fellowship_info(const creature_record& bard) {
    return format_text("効力:%dd%d", fellowship_dice(bard), 6);
}

void charm_in_view(creature_record& bard) {
    project_all_in_view(GF_CHARM, roll_dice(fellowship_dice(bard), 6));
}

void disintegrate_underfoot(creature_record& bard) {
    // Radius 0 confines it to the grid the bard stands on, and `PROJ_NO_DRAW` keeps the repeated
    // effect off the screen.
    launch_projection(&bard, 0, bard.pos(), 0, GF_DISINTEGRATE,
                      PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES | PROJ_NO_DRAW);
}

bool cast_disintegration_song(creature_record& bard) {
    begin_song(bard, 16);
    // Treats the starting grid right away; upkeep repeats the same call wherever the bard then
    // stands.
    disintegrate_underfoot(bard);
    return true;
}

void resistance_fades(creature_record& bard) {
    // Pairs each element's timer with its message, so that every element is judged on its own. If
    // only the acid timer still runs, the other four messages appear.
    const std::pair<std::int16_t, const char*> elements[] = {
        {bard.timed_resist_acid, "酸への耐性が薄れた気がする。"},
        {bard.timed_resist_elec, "電撃への耐性が薄れた気がする。"},
        {bard.timed_resist_fire, "火への耐性が薄れた気がする。"},
        {bard.timed_resist_cold, "冷気への耐性が薄れた気がする。"},
        {bard.timed_resist_poison, "毒への耐性が薄れた気がする。"},
    };
    for (const auto& [turns, message] : elements) {
        if (turns == 0) show_message(message);
    }
}

// One grid, and one more at levels 15, 30 and 45.
int warp_radius(const creature_record& bard) {
    return bard.level / 15 + 1;
}

std::string warp_info(const creature_record& bard) {
    return spell_info_radius(warp_radius(bard));
}

bool cast_world_contortion(creature_record& bard) {
    show_message("歌が空間を歪めた．．．");
    // Affects only creatures. At level 30 the strength is 91 and the radius 3.
    centred_ball(bard, GF_AWAY_ALL, bard.level * 3 + 1, warp_radius(bard), PROJ_AFFECT_CREATURES);
    return true;
}

// Shows two dice because the song strikes twice, the second time with an element meant for evil
// monsters only. At level 30 each die has 90 sides.
std::string dispelling_info(const creature_record& bard) {
    return format_text("%s1d%d+1d%d", "損傷:", bard.level * 3, bard.level * 3);
}

void dispel_in_view(creature_record& bard) {
    dispel_twice_in_view(GF_DISP_ALL, GF_DISP_EVIL, bard.level * 3);
}

void lull_in_view(creature_record& bard) {
    slow_all_in_view(bard);
    sleep_all_in_view(bard);
}

// Fifteen dice at level 1 and one more at every second level, up to 39 at level 50.
int storm_dice(const creature_record& bard) {
    return 15 + (bard.level - 1) / 2;
}

std::string storm_info(const creature_record& bard) {
    return spell_info_dice("損傷:", storm_dice(bard), 10);
}

void sound_storm(creature_record& bard, int direction) {
    // Uses the beam flags where `shatter` uses the bolt flags, so the sound goes on through a line
    // of monsters instead of stopping at the first.
    aim_bolt_from_player(direction, beam_flags, GF_SOUND, roll_dice(storm_dice(bard), 10));
}

bool cast_another_world(creature_record& bard) {
    show_message("周囲が変化し始めた．．．");
    schedule_reality_shift(bard);
    return true;
}

std::string quake_info(const creature_record&) {
    return spell_info_radius(10);
}

void quake_around(creature_record& bard) {
    // The radius of 10 is written again in `quake_info`; keep the two equal.
    quake_area(&bard, bard.pos(), 10);
}

std::string stasis_info(const creature_record& bard) {
    return spell_info_power(bard.level * 4);
}

void stasis_in_view(creature_record& bard) {
    // The strength is four times the level, the figure that `stasis_info` shows.
    project_all_in_view(GF_STASIS, bard.level * 4);
}

bool cast_protection_song(creature_record& bard) {
    show_message("歌が神聖な場を作り出した．．．");
    inscribe_warding_glyph(bard);
    return true;
}

std::string heroic_ballad_info(const creature_record& bard) {
    return spell_info_dice("損傷:", 1, bard.level * 3);
}

bool cast_heroic_ballad(creature_record& bard) {
    // Row 27. Like the battle song it adds the healing and the courage at once, while the attack
    // on monsters in view is left to upkeep.
    begin_song(bard, 27);
    take_heart(bard);
    return true;
}

void ballad_in_view(creature_record& bard) {
    project_all_in_view(GF_DISP_ALL, random_below(bard.level * 3) + 1);
}

// This song gives both heroism and speed, so both endings are checked, each against its own timer.
void heroic_ballad_fades(creature_record& bard) {
    heroism_fades(bard);
    speed_fades(bard);
}

std::string great_life_info(const creature_record&) {
    return spell_info_dice("回復:", 15, 10);
}

// Heals 15 to 150 points and clears stunning and bleeding every time it runs, so neither can build
// up for long during the song.
void great_life(creature_record& bard) {
    heal_hit_points(bard, roll_dice(15, 10));
    set_timed_stun(bard, 0);
    set_timed_cut(bard, 0);
}

bool cast_restoration(creature_record& bard) {
    show_message("暗黒の中に光と美をふりまいた。体が元の活力を取り戻した。");
    for (const Stat stat : all_stats) restore_stat(bard, stat);
    restore_experience_level(bard);
    return true;
}

// At level 50 this makes 100 dice of 10 sides, 100 to 1000 damage.
int sauron_dice(const creature_record& bard) {
    return bard.level + 50;
}

std::string sauron_info(const creature_record& bard) {
    return spell_info_dice("損傷:", sauron_dice(bard), 10);
}

void sauron_sorcery(creature_record& bard, int direction) {
    // Radius 0 keeps the ball to a single grid.
    launch_ball(bard, direction, GF_SOUND, roll_dice(sauron_dice(bard), 10), 0);
}

/// Invulnerability changes how the bard and the monsters around are drawn.
void redraw_for_invulnerability(creature_record& bard) {
    redraw_word |= Redraw::map;
    bard.update_word |= Update::monsters;
    window_word |= Window::overhead | Window::dungeon_view;
}

bool cast_challenge(creature_record& bard) {
    begin_song(bard, 31);
    // Called here and again in `challenge_fades`, so the picture changes at both ends of the song.
    redraw_for_invulnerability(bard);
    return true;
}

void challenge_fades(creature_record& bard) {
    // Leaves early while a timed invulnerability remains: the bard is still protected and looks
    // the same.
    if (bard.timed_invulnerable != 0) return;
    show_message("無敵ではなくなった。");
    redraw_for_invulnerability(bard);
}

// After the name and description come the info text and the cast. The sixth value holds the
// functions for a song's end and the seventh those repeated during it; spells that act once leave
// them out. `aimed` turns a function that needs a direction into a cast.
constexpr RealmSpells music_spells = {{
    {"遅鈍の歌", "見えている怪物をみな、歌のあいだ遅くし続ける。", level_power_info, cast_song<0>, nullptr, nullptr,
     slow_in_view},
    {"祝福の歌", "歌のあいだ、加護を受けて当てやすく、守りも固くなる。", nullptr, cast_song<1>, nullptr,
     blessing_fades},
    {"崩壊の音色", "轟く音の矢を一本放つ。", shatter_info, aimed<shatter>},
    {"朦朧の旋律", "見えている怪物をみな、歌のあいだ朦朧とさせ続ける。", stun_info, cast_song<3>, nullptr, nullptr,
     stun_in_view},
    {"生命の流れ", "歌のあいだ、少しずつ傷が癒え続ける。", life_info, cast_song<4>, nullptr, nullptr, flow_of_life},
    {"太陽の歌", "光の歌で辺りを照らし、部屋なら部屋全体を明るくする。", sun_info, cast_sun_song},
    {"恐怖の歌", "見えている怪物をみな、歌のあいだ怯えさせ続ける。", level_power_info, cast_song<6>, nullptr, nullptr,
     fear_in_view},
    {"戦いの歌", "歌のあいだ戦意が高まり、恐れを知らない。歌い始めに少し傷も癒える。", nullptr, cast_battle_song,
     nullptr, heroism_fades},
    {"霊的知覚", "歌い続けるほど、罠や扉から怪物、品物、地形、階全体へと、わかることが広がる。", detection_radius_info,
     cast_detection_song, nullptr, nullptr, detection_stage},
    {"魂の歌", "見えている怪物をみな、歌のあいだ精神の力で傷つけ続ける。", soul_info, cast_song<9>, nullptr, nullptr,
     psi_in_view},
    {"知識の歌", "歌のあいだ、自分の周りにある品物の正体を次々と見極める。", radius_one_info, cast_knowledge_song,
     nullptr, nullptr, identify_around},
    {"隠遁の歌", "歌のあいだ、姿が景色に溶け込み、気配を悟られにくくなる。", nullptr, cast_song<11>, nullptr,
     stealth_fades},
    {"幻影の旋律", "見えている怪物をみな、歌のあいだ幻で惑わせ続ける。", illusion_info, cast_song<12>, nullptr, nullptr,
     confuse_in_view},
    {"破滅の叫び", "見えている怪物をみな、歌のあいだ轟音で打ち続ける。", doom_info, cast_song<13>, nullptr, nullptr,
     sound_in_view},
    {"フィリエルの歌", "周りの死体や骨を蘇らせ、味方として従わせる。", nullptr, cast_resurrection_theme},
    {"旅の仲間", "見えている怪物をみな、歌のあいだ友にしようと誘い続ける。", fellowship_info, cast_song<15>, nullptr,
     nullptr, charm_in_view},
    {"分解音波", "歌のあいだ、歩く先の壁を音で砕きながら進める。", nullptr, cast_disintegration_song, nullptr, nullptr,
     disintegrate_underfoot},
    {"元素耐性", "歌のあいだ、酸、電撃、炎、冷気、毒に耐える体になる。", nullptr, cast_song<17>, nullptr,
     resistance_fades},
    {"ホビットのメロディ", "歌のあいだ、軽やかに素早く動ける。", nullptr, cast_song<18>, nullptr, speed_fades},
    {"歪んだ世界", "歌で周りの空間を歪め、近くの怪物をどこかへ飛ばす。", warp_info, cast_world_contortion},
    {"退散の歌", "見えている怪物をみな、歌のあいだ傷つけ続ける。邪悪な者はさらに痛めつける。", dispelling_info,
     cast_song<20>, nullptr, nullptr, dispel_in_view},
    {"サルマンの甘言", "見えている怪物をみな、歌のあいだ遅くし、眠りへ誘い続ける。", level_power_info, cast_song<21>,
     nullptr, nullptr, lull_in_view},
    {"嵐の音色", "轟音の光線を放ち、並んだ敵をまとめて打つ。", storm_info, aimed<sound_storm>},
    {"もう一つの世界", "少し後、今いる階がまるごと作り変わる。", delay_info, cast_another_world},
    {"破壊の旋律", "歌のあいだ、周りの大地を揺らし続ける。", quake_info, cast_song<24>, nullptr, nullptr, quake_around},
    {"停滞の歌", "見えている怪物をみな、歌のあいだその場に縛りつけ続ける。", stasis_info, cast_song<25>, nullptr,
     nullptr, stasis_in_view},
    {"守りの歌", "足元に、怪物を寄せつけない守りの紋を描く。", nullptr, cast_protection_song},
    {"英雄の詩", "歌のあいだ英雄の力を得て素早く動き、見えている敵を打ち続ける。", heroic_ballad_info,
     cast_heroic_ballad, nullptr, heroic_ballad_fades, ballad_in_view},
    {"ヤヴァンナの助け", "歌のあいだ、大きく傷が癒え、朦朧と出血も治り続ける。", great_life_info, cast_song<28>,
     nullptr, nullptr, great_life},
    {"再生の歌", "下がった能力と経験値をすべて元に戻す。", nullptr, cast_restoration},
    {"サウロンの魔術", "狙った一体に、途方もない音の力を叩きつける。", sauron_info, aimed<sauron_sorcery>},
    {"フィンゴルフィンの挑戦", "歌のあいだ、ほとんどの攻撃を受けつけない。", nullptr, cast_challenge, nullptr,
     challenge_fades},
}};

} // namespace

SpellResult music_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    // Only real attempts count. Asking for a name or info must not silence the bard, and the stop
    // mode is itself sent by `end_song`, so ending the song for it would call back into the same
    // work.
    const bool tries = mode == spell_mode::cast || mode == spell_mode::failed;
    // The old song ends before the new spell is tried, so it is gone even if the attempt fails or
    // is cancelled. A number outside the realm leaves it playing.
    if (tries && spell >= 0 && spell < spells_per_realm) end_song(creature);
    return answer_spell_mode(music_spells, creature, spell, mode);
}
