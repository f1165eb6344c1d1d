/*
 * Writes two text lists of artifacts that share one table of item groups: the fixed artifacts go
 * to artifact.spo, and the random artifacts the player wears or carries go to randifact.txt. Both
 * walk the table row by row and scan their source again for each tval. An entry starts as an
 * ArtifactAnalysis made from an object; the fixed list then adds the extra text, and both lists
 * set the closing line before the entry is printed. A fixed artifact has no object to start from,
 * so one is built from its table row first.
 */
#include <optional>
#include <string>

#include "debug/object_spoilers.h"
#include "debug/spoilers/artifact_analysis.h"
#include "debug/spoilers/spoiler_file.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/slot.h"
#include "object/make/kind_choice.h"
#include "object/weight_text.h"

namespace {

/// A row without a title lists its artifacts under the heading before it.
struct ArtifactGroupRow {
    Tval tval;
    const char* title;
};

// The row order is the order of both lists, and an artifact whose tval has no row here appears in
// neither. A row with nullptr has to stay right behind its group: hard and dragon armour come out
// under the heading of soft armour.
constexpr ArtifactGroupRow artifact_spoiler_groups[] = {
    {Tval::sword, "刀剣"},
    {Tval::polearm, "槍/斧"},
    {Tval::hafted, "鈍器"},
    {Tval::digger, "シャベル/つるはし"},
    {Tval::launcher, "飛び道具"},
    {Tval::arrow, "矢"},
    {Tval::soft_armour, "鎧"},
    {Tval::hard_armour, nullptr},
    {Tval::dragon_armour, nullptr},
    {Tval::cloak, "クローク"},
    {Tval::shield, "盾"},
    {Tval::card, nullptr},
    {Tval::wheel, nullptr},
    {Tval::helm, "兜/冠"},
    {Tval::crown, nullptr},
    {Tval::gloves, "籠手"},
    {Tval::boots, "靴"},
    {Tval::light, "光源"},
    {Tval::amulet, "アミュレット"},
    {Tval::ring, "指輪"},
};

// The third flag changes meaning with the other two. Alone it gives one ability or the other;
// beside a single sure ability it gives a one in two chance of the second as well; when both are
// sure it adds nothing. With none of the flags the text is empty.
std::string extra_ability_text(GenerationFlags flags) {
    const bool power = flags.has(GenerationFlag::xtra_power);
    const bool resistance = flags.has(GenerationFlag::xtra_h_res);
    const bool either = flags.has(GenerationFlag::xtra_res_or_power);
    if (power && resistance) return "能力and耐性";
    if (power) return either ? "能力(1/2でand耐性)" : "能力";
    if (resistance) return either ? "耐性(1/2でand能力)" : "耐性";
    if (either) return "能力or耐性";
    return {};
}

/// The artifact as an object of its kind; nothing when its row is unused or names no kind.
std::optional<object_record> make_artifact_object(int artifact) {
    // The row is read before the kind is looked up, so a nameless row never reaches the lookup. A
    // result of 0 counts as no kind, which fits the tables here being walked from 1.
    const Artifact& row = a_info[artifact];
    if (row.name.empty()) return std::nullopt;
    const int kind = lookup_object_kind(row.tval, row.sval);
    if (kind == 0) return std::nullopt;
    object_record object;
    object.kind = static_cast<std::int16_t>(kind);
    object.tval = row.tval;
    object.sval = row.sval;
    object.number = 1;
    // name1 carries the row number and marks the object as this artifact; the fields below take
    // the artifact's own numbers, not those of its base kind.
    object.name1 = static_cast<std::uint8_t>(artifact);
    object.pval = row.pval;
    object.ac = row.ac;
    object.dd = row.dice_num;
    object.ds = row.dice_sides;
    object.tohit = row.to_h;
    object.todam = row.to_d;
    object.toac = row.to_a;
    object.wgt = row.weight;
    return object;
}

void write_fixed_artifacts_of(File& file, Tval tval) {
    // Row 0 is not an artifact and is passed over. The rest come out in table order, unsorted.
    for (int artifact = 1; artifact < a_info.count(); ++artifact) {
        const Artifact& row = a_info[artifact];
        if (row.tval != tval) continue;
        const auto object = make_artifact_object(artifact);
        if (!object) continue;
        ArtifactAnalysis analysis = analyse_artifact(*object);
        // Set after the analysis, which replaces the whole struct and leaves these two fields to
        // its caller.
        analysis.extra = extra_ability_text(row.gen_flags);
        // The weight is in tenths of a kilogram, so 35 is split into 35 / 10 and 35 % 10 and shown
        // as 3.5 kg.
        const int weight = to_tenths_of_kilogram(row.weight);
        analysis.closing = format_text("レベル %u, 希少度 %u, %d.%d kg, ＄%ld", row.level, row.rarity, weight / 10,
                                       weight % 10, static_cast<long>(row.cost));
        write_artifact_entry(file, analysis);
    }
}

// Besides matching the tval, the object must be identified, or be of an easily known kind that the
// player is already aware of. Others are left out, so the list does not reveal them.
bool is_listed_random_artifact(const object_record& object, Tval tval) {
    if (!object.is_random_artifact() || object.tval != tval) return false;
    const ObjectKind& kind = k_info[object.kind];
    return object.ident.has(Ident::known) || (kind.easy_know && kind.aware);
}

void write_random_artifact(File& file, const object_record& object) {
    ArtifactAnalysis analysis = analyse_artifact(object);
    const int weight = to_tenths_of_kilogram(object.wgt);
    analysis.closing = format_text("重さ %d.%d kg", weight / 10, weight % 10);
    // Only a fully known object gets its ability blocks. Otherwise the entry is the description, a
    // line saying the rest is unknown, and the weight.
    if (object.is_fully_known()) return write_artifact_entry(file, analysis);
    file.print("%s\n", analysis.description);
    file.print("%s不明\n", "    ");
    file.print("%s%s\n\n", "    ", analysis.closing);
}

// Worn objects come before those in the pack. The two index ranges are read separately, each with
// the same test.
void write_random_artifacts_of(File& file, Tval tval) {
    const auto& inventory = player_creature.inventory;
    for (int i = slot::first_equipment; i < slot::count; ++i) {
        if (is_listed_random_artifact(inventory[i], tval)) write_random_artifact(file, inventory[i]);
    }
    for (int i = 0; i < slot::pack_size; ++i) {
        if (is_listed_random_artifact(inventory[i], tval)) write_random_artifact(file, inventory[i]);
    }
}

} // namespace

void write_artifact_spoilers() {
    File file = open_spoiler_file("artifact.spo");
    if (!file) return;
    write_underlined_title(file, format_text("Artifact Spoilers for Quellmire Version %d.%d.%d", spoiler_version[0],
                                             spoiler_version[1], spoiler_version[2]));
    for (const ArtifactGroupRow& row : artifact_spoiler_groups) {
        // The heading is written before the scan, so a group without artifacts still shows its
        // title.
        if (row.title != nullptr) {
            file.write("\n\n");
            write_underlined_title(file, row.title);
            file.write("\n");
        }
        write_fixed_artifacts_of(file, row.tval);
    }
    close_spoiler_file(file);
}

void write_random_artifact_list() {
    File file = open_spoiler_file("randifact.txt", list_file_messages);
    if (!file) return;
    write_underlined_title(file, "Random artifacts list.\r");
    // Titles are not used here; the table only supplies the order of the tvals.
    for (const ArtifactGroupRow& row : artifact_spoiler_groups) write_random_artifacts_of(file, row.tval);
    // Closed with the same messages it was opened with, in place of the default ones.
    close_spoiler_file(file, list_file_messages);
}
