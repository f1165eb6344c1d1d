/*
 * Gathers sentences about an object and shows them page by page over the current screen.
 * show_object_details has collect_details build the whole list before it draws anything, so it can
 * still decline when the list is empty or trivial. Sentences come from the object's description,
 * from rules for particular kinds and egos, and from the shared describers of abilities and
 * curses. The heading is drawn once, and the pages change beneath it.
 */
#include "object/describe/object_details.h"

#include <string>
#include <vector>

#include "core/format.h"
#include "core/key_input.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/artifact.h"
#include "model/artifact_id.h"
#include "model/ego_id.h"
#include "model/object_kind.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "object/depicted_species.h"
#include "object/describe/ability_sentences.h"
#include "object/describe/activation_text.h"
#include "object/describe/curse_text.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"
#include "object/predicates.h"
#include "term/screen.h"

namespace {

constexpr int description_width = 62;
// The rows above this one belong to the heading. page_through erases from here down, so the
// heading stays from page to page.
constexpr int first_entry_row = 2;

// Entries in display order, along with a verdict on the whole list. One entry that is not trivial
// makes it notable, and nothing added later takes that back.
struct Details {
    std::vector<std::string> entries;
    /// Some entry is worth a screen by itself.
    bool is_notable = false;

    void add(std::string entry, bool is_trivial = false) {
        entries.push_back(std::move(entry));
        is_notable = is_notable || !is_trivial;
    }

    void add_all(const std::vector<std::string>& more, bool are_trivial = false) {
        for (const std::string& entry : more) add(entry, are_trivial);
    }
};

void add_description(Details& details, const object_record& object) {
    const std::string& text = object.is_fixed_artifact() ? a_info[object.name1].text : k_info[object.kind].text;
    // For equipment the description alone does not justify a screen, while for other objects it
    // does. The test depends on the order of Tval, from shot to card.
    const bool is_equipment = is_between(object.tval, Tval::shot, Tval::card);
    details.add_all(split_text_into_lines(description_width, text), is_equipment);
}

// Apart from easy_spell, these effects are recognised by kind, artifact or ego and not by a flag,
// so a new one of that sort needs its own line here.
void add_peculiarities(Details& details, const object_record& object) {
    if (object.tval == Tval::figurine) details.add("それは投げた時ペットに変化する。");
    if (object.name1 == artifact_id::vampire_mask) details.add("それを装備した者は吸血鬼になる。");
    if (object.is(Tval::sword, sval::sword::poison_needle)) details.add("それは相手を一撃で倒すことがある。");
    if (object.is(Tval::polearm, sval::polearm::death_scythe)) {
        details.add("それは自分自身に攻撃が返ってくることがある。");
        details.add("それは無敵のバリアを切り裂く。");
    }
    if (object.name2 == ego_id::two_weapons) details.add("それは二刀流での命中率を向上させる。");
    if (object_has_flag(object, ObjectFlag::easy_spell)) details.add("それは魔法の難易度を下げる。");
    if (object.name2 == ego_id::hard_casting) details.add("それは魔法の難易度を上げる。");
    if (object.name2 == ego_id::mighty_throw) details.add("それは物を強く投げることを可能にする。");
    if (object.name2 == ego_id::gullible) details.add("それは魔法抵抗力を下げる。");
}

// The sval is tested first, and then the idol species. Only a statue that matches neither is
// judged by whether the species it depicts is horrifying.
const char* statue_sentence(const object_record& statue) {
    if (statue.sval == sval::statue::pillow) return "それはベッドに置くと癒される。";
    if (statue.sval == sval::statue::indecent_figure) return "それは公序良俗に反している。";
    if (statue.pval == species_id::idol ||
        is_one_of(statue.sval, sval::statue::gaudy_figure, sval::statue::gaudy_poster)) {
        return "それは部屋に飾ると恥ずかしい。";
    }
    return depicted_species(statue).has(Trait::horrifying) ? "それは部屋に飾ると恐い。" : "それは部屋に飾ると楽しい。";
}

/// By radius, from 1.
constexpr const char* fuelled_light_sentences[] = {
    "それは燃料補給によって明かり(半径 1)を授ける。",
    "それは燃料補給によって明かり(半径 2)を授ける。",
    "それは燃料補給によって明かり(半径 3)を授ける。",
};
// By radius like the table above. The first entry is a placeholder that keeps the index right: a
// fixed artifact has radius 3 and an everlasting lamp at least 2, so radius 1 does not occur.
constexpr const char* everlasting_light_sentences[] = {
    "",
    "それは永遠なる明かり(半径 2)を授ける。",
    "それは永遠なる明かり(半径 3)を授ける。",
};
// By how much the radius shrinks, from 1.
constexpr const char* darkening_sentences[] = {
    "それは明かりの半径を狭める(半径に-1)。",
    "それは明かりの半径を狭める(半径に-2)。",
    "それは明かりの半径を狭める(半径に-3)。",
};

void add_light(Details& details, const object_record& light) {
    const bool is_lamp = light.sval == sval::light::everlasting_lamp;
    const int plain_radius = is_lamp || light.sval == sval::light::lantern ? 2 : 1;
    // light_shining adds 1 as a bool, so the radius runs from 1 to 3, the range that the sentence
    // tables cover. A shining lantern reaches 2 + 1 = 3.
    const int radius = light.is_fixed_artifact() ? 3 : plain_radius + (light.name2 == ego_id::light_shining);

    if (light.name2 == ego_id::light_darkness) {
        details.add("それは全く光らない。");
        // The better the light, the more it darkens: an everlasting lamp takes away 3, a lantern 2
        // and other lights 1.
        details.add(darkening_sentences[(is_lamp ? 3 : plain_radius) - 1]);
    } else if (light.is_fixed_artifact() || is_lamp) {
        details.add(everlasting_light_sentences[radius - 1]);
    } else {
        details.add(fuelled_light_sentences[radius - 1]);
    }
    if (light.name2 == ego_id::light_long_lasting) details.add("それは長いターン明かりを授ける。");
}

// These tell what an object of the kind may turn out to have, not what this one has, so
// collect_details adds them only when the object stands for its kind.
void add_random_power_notes(Details& details, const object_record& object) {
    if (object.is(Tval::ring, sval::ring::resistance)) details.add("それは幾つかのランダムな耐性を授ける。");
    if (object.is(Tval::ring, sval::ring::esp)) details.add("それはひとつの低級なESPを授ける事がある。");
    if (object.is(Tval::amulet, sval::amulet::esp)) details.add("それは最大で３つまでの低級なESPを授ける。");
    if (object.is(Tval::amulet, sval::amulet::resistance)) {
        details.add("それは毒への耐性を授ける事がある。");
        details.add("それはランダムな耐性を授ける事がある。");
    }
}

// The order of the calls is the order on the screen. Each step also settles whether its lines are
// trivial, and so whether the screen opens without DetailsMode::always.
Details collect_details(const object_record& object, bool as_kind) {
    Details details;
    add_description(details, object);
    if (object_has_flag(object, ObjectFlag::activate)) {
        details.add_all(
            {"始動したときの効果...", describe_activation(object), "...ただし装備していなければならない。"});
    }
    add_peculiarities(details, object);
    if (object.tval == Tval::statue) details.add(statue_sentence(object));
    if (object.tval == Tval::light) add_light(details, object);
    if (object_has_flag(object, ObjectFlag::riding)) {
        // Any riding weapon gets a sentence, but only that of a lance counts as notable.
        const bool made_for_riders = is_lance(object);
        details.add(made_for_riders ? "それは乗馬中は非常に使いやすい。" : "それは乗馬中でも使いやすい。",
                    !made_for_riders);
    }
    details.add_all(describe_abilities(object));
    if (object.is_cursed()) details.add(describe_curse_grade(object), !object.cursed.has(HEAVY_CURSE | DIVINE_CURSE));
    details.add_all(describe_curse_effects(object));
    if (as_kind) add_random_power_notes(details, object);
    details.add_all(describe_element_proofs(object));
    return details;
}

void draw_photograph_caption(const Species& species) {
    const std::string lead = format_text("%s: '", species.name);
    // The name is measured in screen columns, because wide characters make its length in bytes
    // misleading. After a lead of 10 columns the symbol goes to column 10 and the quote to 11.
    // With bigtile_active at 1 they move to 11 and 13, which leaves the symbol room for two cells.
    const int symbol_column = text_width(lead) + bigtile_active;
    put_text_at_default(0, 1, lead);
    term_set_cell_wide(symbol_column, 1, species.current_colour, species.current_symbol);
    put_text_at_default(symbol_column + 1 + bigtile_active, 1, "'");
}

void draw_heading(const object_record& object, bool as_kind) {
    const Flags<ObjectDesc> mode = as_kind ? ObjectDesc::name_only | ObjectDesc::as_known : Flags<ObjectDesc>{};
    clear_line_and_put_text(0, 0, describe_object(object, mode));
    // Clears what was on the screen below the name before the caption and the entries are drawn.
    erase_rows_from(1);
    if (object.is(Tval::statue, sval::statue::photograph)) {
        draw_photograph_caption(depicted_species(object));
    } else {
        put_text_at_default(0, 1, "     アイテムの能力:");
    }
}

void page_through(const std::vector<std::string>& entries) {
    int row = first_entry_row;
    for (const std::string& entry : entries) {
        // Tested before an entry is drawn, so the prompt to continue appears only when more
        // follows. On a terminal of 24 rows, rows 2 to 21 hold 20 entries and the prompt takes row
        // 22.
        if (row >= term_get_size().height - 2) {
            clear_line_and_put_text(0, row, "-- 続く --");
            read_key();
            erase_rows_from(first_entry_row);
            row = first_entry_row;
        }
        clear_line_and_put_text(0, row++, entry);
    }
    clear_line_and_put_text(0, row, "[何かキーを押すとゲームに戻ります]");
    read_key();
}

} // namespace

bool show_object_details(const object_record& object, Flags<DetailsMode> mode) {
    const bool as_kind = mode.has(DetailsMode::as_kind);
    const Details details = collect_details(object, as_kind);
    // DetailsMode::always overrides the verdict on trivial lines, but an empty list still gives
    // false. This comes before the screen is touched.
    if (details.entries.empty() || !(details.is_notable || mode.has(DetailsMode::always))) return false;

    // Must be created before the first drawing and live until page_through has read the last key,
    // since it keeps the screen that the details cover.
    const SavedScreen saved;
    draw_heading(object, as_kind);
    page_through(details.entries);
    return true;
}
