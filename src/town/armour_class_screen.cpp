/*
 * Shows what the player's armour class is worth: the share of damage it stops, and for foes of
 * level 0 to 100 the chance to evade and the damage to expect from a 100-point blow. The figures
 * are worked out in whole percentages, so each division rounds down before the next step uses its
 * result.
 */
#include <algorithm>
#include <string>

#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "town/indoors.h"
#include "town/item_services.h"

namespace {

/// Armour stops at most 60% of a blow's damage, reached at armour class 150.
constexpr int reduction_cap_class = 150;
// The labels fill columns 0 to 16, as a Japanese character takes two. The widest figure, such as
// "95%" padded to four, leaves one blank within a step of five.
constexpr int first_level_column = 18;
constexpr int level_column_step = 5;
constexpr int text_width = 70;

constexpr std::string_view explanation =
    "ダメージ軽減率とは、敵の攻撃が当たった時そのダメージを\n何パーセント軽減するかを示します。\n"
    "ダメージ軽減は通常の直接攻撃(種類が「攻撃する」と「粉砕する」の物)\nに対してのみ効果があります。\n \n"
    "敵のレベルとは、その敵が通常何階に現れるかを示します。\n \n"
    "回避率は敵の直接攻撃を何パーセントの確率で避けるかを示し、\n敵のレベルとあなたのACによって決定されます。\n \n"
    "ダメージ期待値とは、敵の１００ポイントの通常攻撃に対し、\n"
    "回避率とダメージ軽減率を考慮したダメージの期待値を示します。\n";

/// In percent of a blow's damage.
int damage_reduction(int armour_class) {
    // Armour class 100 gives 100 * 100 / 250 = 40; 150 and above give 60, and negative values 0.
    return std::clamp(armour_class, 0, reduction_cap_class) * 100 / 250;
}

/// In percent of a foe's blows.
int evasion(int armour_class, int monster_level) {
    // For armour class 100 and level 20: 75 * 100 / 120 = 62, which the next line turns into 563 /
    // 10 + 5 = 61. From armour class 0 upwards the result stays between 5 and 95.
    const int dodge = std::min(100, armour_class * 3 / 4 * 100 / (60 + 3 * monster_level));
    return (dodge * 9 + 5) / 10 + 5;
}

void show_level_table(int armour_class, int reduction) {
    put_text_at_default(0, 5, "敵のレベル      :");
    put_text_at_default(0, 6, "回避率          :");
    put_text_at_default(0, 7, "ダメージ期待値  :");
    for (int step = 0; step <= 10; ++step) {
        const int level = step * 10;
        const int column = first_level_column + step * level_column_step;
        const int evaded = evasion(armour_class, level);
        put_text_at_default(column, 5, format_text("%3d", level));
        put_text_at_default(column, 6, format_text("%3d%%", evaded));
        // With 61% evaded and 40% stopped, 39 * 60 / 100 gives 23.
        put_text_at_default(column, 7, format_text("%3d", (100 - evaded) * (100 - reduction) / 100));
    }
}

void show_explanation() {
    int row = 9;
    for (const std::string& line : split_text_into_lines(text_width + 1, explanation)) {
        put_text_at_default(4, row++, line);
    }
}

} // namespace

bool armour_class_info_action(int armour_class) {
    const int reduction = damage_reduction(armour_class);
    show_message();
    const SavedScreen saved;
    clear_building_rows(0, 22);
    put_text_at_default(0, 2, format_text("あなたの現在のAC: %3d", std::max(armour_class, 0)));
    put_text_at_default(0, 3, format_text("ダメージ軽減率  : %3d%%", reduction));
    show_level_table(armour_class, reduction);
    show_explanation();
    clear_line_and_put_text(0, 0, "現在のあなたの装備からすると、あなたの防御力はこれくらいです:");
    discard_keys_pending = true;
    // Holds the table on the screen until a key is pressed, while `saved` is still in scope.
    read_key();
    return true;
}
