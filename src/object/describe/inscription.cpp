/*
 * Turns an object's flags into short codes and expands the marks in an inscription for display.
 * The tables pair a flag with its code in two languages, and abbreviate_object_flags hands them in
 * a fixed order to one writer, which filters the entries, puts an opener before them and gathers
 * the result. expand_inscription walks the player's text and calls that function where it meets a
 * "%", so the player decides where the codes land. How much the player knows of the object decides
 * whether marks are expanded at all.
 */
#include "object/describe/inscription.h"

#include <span>

#include "core/string_pool.h"
#include "core/text.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"

namespace {

using enum ObjectFlag;

// An entry is written when the object has `flag` and has none of the flags in `hidden_by`. With
// `hidden_by` left empty, `flag` alone decides.
struct Abbreviation {
    const char* japanese;
    const char* english;
    ObjectFlag flag;
    ObjectFlags hidden_by = {};
};

constexpr Abbreviation pval_abilities[] = {
    {"攻", "At", blows},  {"速", "Sp", speed}, {"腕", "St", str},    {"知", "In", int_},          {"賢", "Wi", wis},
    {"器", "Dx", dex},    {"耐", "Cn", con},   {"魅", "Ch", chr},    {"道", "Md", magic_mastery}, {"隠", "Sl", stealth},
    {"探", "Sr", search}, {"赤", "If", infra}, {"掘", "Dg", tunnel},
};

constexpr Abbreviation immunities[] = {
    {"酸", "Ac", im_acid},
    {"電", "El", im_elec},
    {"火", "Fi", im_fire},
    {"冷", "Co", im_cold},
};

// An immunity hides the resistance to the same element. An object with both im_fire and res_fire
// gets "Fi" among the immunities and nothing here.
constexpr Abbreviation resistances[] = {
    {"酸", "Ac", res_acid, {im_acid}},
    {"電", "El", res_elec, {im_elec}},
    {"火", "Fi", res_fire, {im_fire}},
    {"冷", "Co", res_cold, {im_cold}},
    {"毒", "Po", res_pois},
    {"閃", "Li", res_lite},
    {"暗", "Dk", res_dark},
    {"破", "Sh", res_shards},
    {"盲", "Bl", res_blind},
    {"乱", "Cf", res_conf},
    {"轟", "So", res_sound},
    {"獄", "Nt", res_nether},
    {"因", "Nx", res_nexus},
    {"沌", "Ca", res_chaos},
    {"劣", "Di", res_disen},
    {"恐", "Fe", res_fear},
};

constexpr Abbreviation other_abilities[] = {
    {"易", "Es", easy_spell}, {"減", "Dm", dec_mana},   {"投", "Th", throw_},    {"反", "Rf", reflect},
    {"麻", "Fa", free_act},   {"視", "Si", see_invis},  {"経", "Hl", hold_life}, {"遅", "Sd", slow_digest},
    {"活", "Rg", regen},      {"浮", "Lv", levitation}, {"明", "Lu", lite},      {"警", "Wr", warning},
    {"倍", "Xm", xtra_might}, {"射", "Xs", xtra_shots}, {"瞬", "Te", teleport},  {"怒", "Ag", aggravate},
    {"祝", "Bs", blessed},    {"忌", "Fc", foul_curse},
};

// The same letters recur from group to group, so the opener tells them apart: "T" is no_tele
// behind "[", slay_troll behind "/" and esp_troll behind "~".
constexpr Abbreviation auras_and_bans[] = {
    {"炎", "F", sh_fire}, {"電", "E", sh_elec}, {"冷", "C", sh_cold}, {"魔", "M", no_magic}, {"瞬", "T", no_tele},
};

constexpr Abbreviation brands[] = {
    {"酸", "A", brand_acid}, {"電", "E", brand_elec},   {"焼", "F", brand_fire}, {"凍", "Co", brand_cold},
    {"毒", "P", brand_pois}, {"沌", "Ca", chaotic},     {"吸", "V", vampiric},   {"震", "Q", impact},
    {"切", "S", vorpal},     {"理", "M", force_weapon},
};

constexpr Abbreviation kills[] = {
    {"邪", "*", kill_evil},   {"善", "#", kill_good},   {"人", "p", kill_human}, {"龍", "D", kill_dragon},
    {"オ", "o", kill_orc},    {"ト", "T", kill_troll},  {"巨", "P", kill_giant}, {"デ", "U", kill_demon},
    {"死", "L", kill_undead}, {"動", "Z", kill_animal},
};

// The stronger kill flag hides the slay: with both kill_dragon and slay_dragon the English text is
// "/XD", without a "/D" after it.
constexpr Abbreviation slays[] = {
    {"邪", "*", slay_evil, {kill_evil}},     {"善", "#", slay_good, {kill_good}},
    {"人", "p", slay_human, {kill_human}},   {"竜", "D", slay_dragon, {kill_dragon}},
    {"オ", "o", slay_orc, {kill_orc}},       {"ト", "T", slay_troll, {kill_troll}},
    {"巨", "P", slay_giant, {kill_giant}},   {"デ", "U", slay_demon, {kill_demon}},
    {"死", "L", slay_undead, {kill_undead}}, {"動", "Z", slay_animal, {kill_animal}},
};

constexpr Abbreviation broad_senses[] = {
    {"感", "Tele", telepathy},     {"邪", "Evil", esp_evil},   {"善", "Good", esp_good},
    {"無", "Nolv", esp_nonliving}, {"個", "Uniq", esp_unique},
};

constexpr Abbreviation narrow_senses[] = {
    {"人", "p", esp_human}, {"竜", "D", esp_dragon}, {"オ", "o", esp_orc},    {"ト", "T", esp_troll},
    {"巨", "P", esp_giant}, {"デ", "U", esp_demon},  {"死", "L", esp_undead}, {"動", "Z", esp_animal},
};

constexpr Abbreviation sustains[] = {
    {"腕", "St", sust_str}, {"知", "In", sust_int}, {"賢", "Wi", sust_wis},
    {"器", "Dx", sust_dex}, {"耐", "Cn", sust_con}, {"魅", "Ch", sust_chr},
};

/// Writes groups of abbreviations, each behind the sign that opens it.
class AbbreviationWriter {
public:
    AbbreviationWriter(const ObjectFlags& flags, bool japanese) : flags_(flags), japanese_(japanese) {}

    /// Writes nothing, and gives false, when the object has no ability of the group.
    bool write(std::span<const Abbreviation> group, std::string_view opener) {
        // The codes are gathered before the opener is written, so a group with nothing to show
        // leaves no stray sign behind.
        std::string words;
        for (const Abbreviation& entry : group) {
            if (flags_.has(entry.flag) && !flags_.has_any(entry.hidden_by))
                words += japanese_ ? entry.japanese : entry.english;
        }
        if (words.empty()) return false;

        // A semicolon only parts a group from what came before.
        if (text_.empty() && opener.starts_with(';')) opener.remove_prefix(1);
        text_.append(opener).append(words);
        return true;
    }

    const std::string& text() const { return text_; }

private:
    // Held by value, so a writer may be built from a temporary set of flags.
    ObjectFlags flags_;
    bool japanese_;
    std::string text_;
};

// Removes the prefix from the front of `text` when it is there. Otherwise `text` stays as it was,
// so the next option can be tried at the same place.
bool take_prefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Expands a "%" and takes its options, a second "%" for English and "all", from the text that follows it.
std::string expand_percent_sign(const object_record& object, std::string_view& rest) {
    // The "%" must be tried before "all": "%%all" asks for all flags in English. In "%all%" the
    // last "%" is not an option, but stays in `rest` and is expanded on its own in Japanese.
    const bool english = take_prefix(rest, "%");
    const bool all = take_prefix(rest, "all");
    const std::string abbreviations = abbreviate_object_flags(object, !english, all);
    // A mark with nothing to list still leaves a space, so "a%b" is shown as "a b".
    return abbreviations.empty() ? " " : abbreviations;
}

} // namespace

// The order of the writes is the order of the groups in the text. The English resistances open
// with ";", which the writer drops at the very start: "St" and "Fi" together give "St;Fi", but
// "Fi" alone stays "Fi".
std::string abbreviate_object_flags(const object_record& object, bool japanese, bool all) {
    AbbreviationWriter writer(all ? object_flag_words(object) : unusual_object_flags(object), japanese);
    writer.write(pval_abilities, japanese ? "+" : "");
    writer.write(immunities, japanese ? "*" : ";*");
    writer.write(resistances, japanese ? "r" : ";");
    writer.write(other_abilities, ";");
    writer.write(auras_and_bans, "[");
    writer.write(brands, "|");
    writer.write(kills, "/X");
    writer.write(slays, "/");
    // In Japanese the narrow senses carry on behind the "~" of the broad ones, as in "~邪竜". In
    // English they open again, as in "~Evil~D", which keeps the words apart from the single
    // letters.
    const bool senses_opened = writer.write(broad_senses, "~");
    writer.write(narrow_senses, japanese && senses_opened ? "" : "~");
    writer.write(sustains, "(");
    return writer.text();
}

std::string expand_inscription(const object_record& object) {
    std::string_view rest = get_shared_string(object.inscription);
    // What follows the "#" is cut off here because it serves as a name: known_affixes shows it for
    // a plain object.
    rest = rest.substr(0, find_char_sjis(rest, '#').value_or(rest.size()));
    // Until the object is fully known, a "%" stays as typed, so expanding it cannot give away
    // hidden abilities.
    if (!object.is_fully_known()) return std::string(rest);

    std::string text;
    while (!rest.empty()) {
        // Whole characters are taken, so that a byte inside a wider character is not mistaken for
        // a "%".
        const std::string_view character = character_at(rest, 0);
        rest.remove_prefix(character.size());
        if (character != "%") {
            text += character;
        } else if (text_width(text) < max_description_length) {
            // The width is tested before the expansion, not after it, so the last one may carry
            // the text past max_description_length. Later marks then add no abbreviations.
            text += expand_percent_sign(object, rest);
        }
    }
    return text;
}
