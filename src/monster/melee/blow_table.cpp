/*
 * Holds the fixed data of natural blows: how a method is worded, heard and marked, and how an
 * effect changes the hit roll and which projection it becomes. Both tables are indexed directly by
 * their enum through the small accessors at the end. The melee code reads the marks to decide on
 * dodge messages, touch auras, cuts and stuns, and the armour formula here serves plain blows.
 */
#include "monster/melee/blow_table.h"

#include <algorithm>

#include "core/enum_array.h"

namespace {

// The forms take attacker, target and verb in that order, as describe_blow passes them. They
// differ in the particle after the target, so a new verb has to be paired with the form that suits
// its grammar.
constexpr const char* as_object = "%^sは%sを%s";
constexpr const char* onto = "%^sは%sに%s";
constexpr const char* as_owner = "%^sは%sの%s";
constexpr const char* toward = "%^sは%sに向け%s";

constexpr Flags<BlowMark> striking = BlowMark::touches | BlowMark::dodged;
constexpr Flags<BlowMark> cutting = striking | BlowMark::cuts;
constexpr Flags<BlowMark> stunning = striking | BlowMark::stuns;

// Rows are found by position and must follow the order of BlowMethod. The hit row carries both the
// cut and the stun mark; cut_or_stun then picks one of them for the hit.
constexpr EnumArray<BlowMethod, BlowMethodInfo, blow_method_count> methods = {{{
    {nullptr, "", Sound::none},
    {as_object, "殴った。", Sound::hit, cutting | stunning},
    {onto, "触れた。", Sound::touch, striking},
    {as_object, "パンチした。", Sound::hit, stunning},
    {as_object, "蹴った。", Sound::hit, stunning},
    {as_object, "引っ掻いた。", Sound::claw, cutting},
    {as_object, "噛んだ。", Sound::bite, cutting},
    {as_object, "刺した。", Sound::sting, striking},
    {as_object, "斬った。", Sound::claw, cutting},
    {as_object, "角で突いた。", Sound::hit, stunning},
    {onto, "体当たりした。", Sound::crush, stunning},
    {onto, "請求書をよこした。", Sound::buy, striking},
    {as_owner, "体の上を這い回った。", Sound::slime, BlowMark::touches},
    {onto, "よだれをたらした。", Sound::slime},
    {toward, "唾を吐きかけた。", Sound::slime},
    {toward, "XXX4 を発射した。", Sound::none},
    {onto, "金をせがんだ。", Sound::moan},
    {as_owner, nullptr, Sound::moan}, // insult
    {as_owner, nullptr, Sound::moan}, // moan
    {nullptr, nullptr, Sound::show},  // show
    {nullptr, "", Sound::none},       // shoot
    {as_object, "飲み込んだ。", Sound::crush, striking},
    {nullptr, "は爆発した。", Sound::none},
    {as_object, "にらんだ。", Sound::none},
    {toward, "泣き叫んだ。", Sound::wail},
    {toward, "胞子を飛ばした。", Sound::slime},
}}};

struct BlowEffectInfo {
    int power;
    // Used by the rows below that name no projection.
    effect_type type = GF_MISSILE;
};

// Also in enum order. Power is added to three times the attacker's level: at level 10, hurt rolls
// up to 60 + 30 = 90, but poison up to 5 + 30 = 35.
constexpr EnumArray<BlowEffect, BlowEffectInfo, blow_effect_count> effects = {{{
    {0, GF_NONE},        // none
    {60},                // hurt
    {5, GF_POIS},        // poison
    {20, GF_DISENCHANT}, // un_bonus
    {15},                // un_power
    {5},                 // eat_gold
    {5},                 // eat_item
    {5},                 // eat_food
    {5},                 // eat_lite
    {0, GF_ACID},        // acid
    {10, GF_ELEC},       // elec
    {10, GF_FIRE},       // fire
    {10, GF_COLD},       // cold
    {2},                 // blind
    {10, GF_CONFUSION},  // confuse
    {10},                // terrify
    {2},                 // paralyze
    {0},                 // lose_str
    {0},                 // lose_int
    {0},                 // lose_wis
    {0},                 // lose_dex
    {0},                 // lose_con
    {0},                 // lose_chr
    {2},                 // lose_all
    {60, GF_ROCKET},     // shatter
    {5},                 // exp_10
    {5},                 // exp_20
    {5},                 // exp_40
    {5},                 // exp_80
    {5, GF_POIS},        // disease
    {5, GF_TIME},        // time
    {5},                 // exp_vamp
    {5, GF_MANA},        // dr_mana
    {60},                // superhurt
}}};

} // namespace

const BlowMethodInfo& blow_method_info(BlowMethod method) {
    return methods[method];
}

int blow_effect_power(BlowEffect effect) {
    return effects[effect].power;
}

effect_type blow_effect_type(BlowEffect effect) {
    return effects[effect].type;
}

// Armour counts up to 150, which takes off three fifths. With damage 100, armour 100 leaves 60,
// and armour 150 or 400 leaves 40. The division rounds the reduction down, so damage 1 stays 1.
int blow_damage_after_armour(int damage, int armour) {
    return damage - damage * std::min(armour, 150) / 250;
}
