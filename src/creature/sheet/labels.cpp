/*
 * Keeps the place and caption of each value on the main page in one table and writes values there.
 * A label's position in the enumeration is its index in the table, so both lists must keep the
 * same order. Some places coincide, such as those of the first hand and bare hands, or of the
 * alignment line and the good axis; such labels are alternatives, and whatever is written later
 * covers the earlier text.
 */
#include "creature/sheet/labels.h"

#include "core/format.h"
#include "core/screen_text.h"
#include "core/text.h"

namespace {

// Negative, so that it cannot be mistaken for a real width. The value then takes just its own
// width, directly after the label.
constexpr int any_width = -1;

// A fixed width must be at least that of the caption, because the value gets what is left of it.
struct LabelPlace {
    int x;
    int y;
    int width; ///< Of the label and the value together.
    std::string_view text;
};

// Looked up by index, so a row has to be inserted at the same position as its enumerator. The
// names at the ends of the rows are only a reading aid and are not checked.
constexpr LabelPlace sheet_labels[] = {
    {1, 11, 30, "格闘"},                // bare_hands
    {1, 11, 30, "武器１"},              // both_hands
    {1, 11, 30, "武器１"},              // first_hand
    {1, 11, 30, "武器１"},              // first_hand_mirrored
    {1, 12, 30, "武器２"},              // second_hand
    {1, 12, 30, "武器２"},              // second_hand_mirrored
    {1, 13, 30, ""},                    // stance
    {1, 15, 30, "射撃"},                // shooting
    {1, 16, 30, "投擲"},                // throwing
    {16, 19, 12, "加速 "},              // speed
    {1, 19, 14, "ＡＣ"},                // armour
    {1, 6, 13, "レベル"},               // level
    {33, 10, 21, "経験値"},             // experience
    {33, 11, 21, "最大経験"},           // max_experience
    {33, 12, 21, "次レベル"},           // next_level
    {33, 13, 21, "所持金"},             // gold
    {57, 10, 21, "日付"},               // date
    {1, 7, 17, "ＨＰ"},                 // hit_points
    {19, 7, 13, "ＭＰ"},                // mana
    {57, 11, 21, "プレイ時間"},         // play_time
    {33, 15, any_width, "打撃攻撃  :"}, // melee_skill
    {33, 16, any_width, "射撃攻撃  :"}, // shooting_skill
    {33, 17, any_width, "頑健度    :"}, // toughness
    {33, 18, any_width, "回避能力  :"}, // evasion
    {33, 19, any_width, "意志力    :"}, // willpower
    {33, 20, any_width, "隠密能力  :"}, // stealth
    {57, 15, any_width, "索敵力    :"}, // searching
    {57, 16, any_width, "観察力    :"}, // perception
    {57, 17, any_width, "解除能力　:"}, // disarming
    {57, 18, any_width, "魔法道具  :"}, // devices
    {1, 12, 25, "打撃回数"},            // blows
    {1, 17, 25, "射撃回数"},            // shots
    {1, 13, 25, "平均ダメージ"},        // average_damage
    {57, 20, any_width, "赤外線視力:"}, // infravision
    {1, 1, any_width, "名前: "},        // name
    {1, 3, any_width, ""},              // sex
    {1, 2, any_width, "種族: "},        // race
    {1, 3, any_width, "職業: "},        // class_title
    {1, 5, any_width, ""},              // realms
    {1, 4, any_width, "主神: "},        // patron
    {43, 6, 14, "年齢"},                // age
    {58, 1, 21, ""},                    // height
    {58, 2, 15, ""},                    // weight
    {34, 6, 8, "身分"},                 // social_class
    {1, 8, 51, "属性"},                 // alignment
    {29, 14, 21, "強化度"},             // android_strength
    {29, 16, 21, "次レベル"},           // android_next_level
    {34, 7, 23, "体格"},                // body
    {16, 6, 17, "神格 "},               // divine_rank
    {57, 19, any_width, "掘削能力  :"}, // digging
    {1, 8, 9, "善"},                    // good
    {12, 8, 9, "悪"},                   // evil
    {23, 8, 9, "秩序"},                 // order
    {34, 8, 9, "混沌"},                 // chaos
    {47, 8, 9, "天秤"},                 // balance
    {1, 5, any_width, "権能: "},        // authority
};
// Compares the number of rows alone: two swapped rows still compile and put values under the wrong
// captions. It also relies on authority being the last label, so a new last one has to be named
// here.
static_assert(std::ssize(sheet_labels) == index_of(SheetLabel::authority) + 1);

} // namespace

void print_sheet_label_value(SheetLabel label, std::string_view text, Colour colour) {
    const LabelPlace& place = sheet_labels[index_of(label)];
    const int label_width = text_width(place.text);
    // The level has width 13 and a caption of 6 cells, which leaves 7, so "12/30" is set behind
    // two blanks. Width and precision both get this number: a short value is padded on the left
    // and a long one is cut, so it stays out of the neighbouring place.
    const int room = place.width == any_width ? text_width(text) : place.width - label_width;
    put_text_at_default(place.x, place.y, place.text);
    put_text_at(place.x + label_width, place.y, colour, format_text("%*.*s", room, room, text));
}
