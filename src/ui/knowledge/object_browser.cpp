/*
 * Fills the shared browser screen with object kinds, sorted under headings such as potions or
 * swords. `known_objects_browser` builds a `KindContents` for one mode and hands it to
 * `run_browser`, which takes groups, rows, looks and help from it. Both the list of headings and
 * the list under a heading come from `collect_kinds_in_group`, which scans `k_info` and gets flags
 * derived from the mode. Looks are read from and written to `k_info` directly, so an edited look
 * is stored in the game's own table and not in the browser.
 */
#include <algorithm>
#include <vector>

#include "core/colour.h"
#include "core/format.h"
#include "core/message.h"
#include "core/screen_text.h"
#include "debug/object_debug.h"
#include "model/game_run.h"
#include "model/object_kind.h"
#include "object/describe/object_details.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "term/screen.h"
#include "ui/knowledge/browser_screen.h"

namespace {

struct KindGroup {
    const char* name;
    Tval tval;
};

// A group number is a row index in this table, so the order here is the order of the headings, and
// `collect_kinds_in_group` takes the same number. A new tval needs a row of its own, or its kinds
// appear under no heading.
constexpr KindGroup kind_groups[] = {
    {"キノコ", Tval::food},
    {"薬", Tval::potion},
    {"油つぼ", Tval::flask},
    {"巻物", Tval::scroll},
    {"指輪", Tval::ring},
    {"アミュレット", Tval::amulet},
    {"笛", Tval::whistle},
    {"光源", Tval::light},
    {"魔法棒", Tval::wand},
    {"杖", Tval::staff},
    {"ロッド", Tval::rod},
    {"カード", Tval::card},
    {"車輪", Tval::wheel},
    {"キャプチャー・ボール", Tval::capture_ball},
    {"羊皮紙", Tval::parchment},
    {"くさび", Tval::spike},
    {"箱", Tval::chest},
    {"人形", Tval::figurine},
    {"像", Tval::statue},
    {"ゴミ", Tval::junk},
    {"空のビン", Tval::bottle},
    {"骨", Tval::bone},
    {"死体", Tval::corpse},
    {"刀剣類", Tval::sword},
    {"鈍器", Tval::hafted},
    {"長柄武器", Tval::polearm},
    {"採掘道具", Tval::digger},
    {"飛び道具", Tval::launcher},
    {"弾", Tval::shot},
    {"矢", Tval::arrow},
    {"ボルト", Tval::bolt},
    {"軽装鎧", Tval::soft_armour},
    {"重装鎧", Tval::hard_armour},
    {"ドラゴン鎧", Tval::dragon_armour},
    {"盾", Tval::shield},
    {"クローク", Tval::cloak},
    {"籠手", Tval::gloves},
    {"ヘルメット", Tval::helm},
    {"冠", Tval::crown},
    {"ブーツ", Tval::boots},
    {"魔法書", Tval::life_book},
    {"財宝", Tval::gold},
    {"何か", Tval::none},
};

constexpr int index_column = 70;
constexpr int look_head_column = 74;

// Big tiles move the look one column to the left, from 77 to 76, which leaves more room for the
// wider picture.
int look_column() {
    return bigtile_active ? 76 : 77;
}

// The spell books share one heading: the row holding `life_book` stands for the whole range from
// `life_book` to `hex_book`. This relies on the book tvals being consecutive in `Tval`; one placed
// outside that range would be missed. Other rows match exactly one tval.
bool in_kind_group(Tval tval, const KindGroup& group) {
    if (group.tval == Tval::life_book) return tval >= Tval::life_book && tval <= Tval::hex_book;
    return tval == group.tval;
}

// One non-zero chance is enough. A kind whose chances are all zero is left out of the list unless
// the collector is given the `everything` flag.
bool has_allocation(const ObjectKind& kind) {
    return std::any_of(kind.alloc_chances.begin(), kind.alloc_chances.end(), [](int chance) { return chance != 0; });
}

bool is_flavoured(const ObjectKind& kind) {
    return kind.flavour != 0;
}

// Makes a throwaway object of the kind and marks it identified before its details are shown. When
// `show_object_details` returns false, a message says that there is nothing special about it.
void show_kind_details(int kind) {
    object_record object = make_plain_object(kind);
    mark_identified(object);
    if (!show_object_details(object, DetailsMode::as_kind | DetailsMode::always)) {
        show_message("特に変わったところはないようだ。");
    }
}

class KindContents : public BrowserContents {
public:
    explicit KindContents(BrowseMode mode) : mode_(mode) {}

    std::string title(BrowseMode mode) const override {
        return format_text("%s - アイテム", mode == BrowseMode::viewing ? "知識" : "表示");
    }

    std::vector<std::string> group_names() const override {
        std::vector<std::string> names;
        for (const KindGroup& group : kind_groups) names.emplace_back(group.name);
        return names;
    }

    // Runs the collector with `first_only` added, so the scan of a group stops at its first match:
    // only whether the list is empty matters here. The other flags are those of `entries_of`, so a
    // heading is listed exactly when it has entries.
    std::vector<int> listed_groups() const override {
        std::vector<int> listed;
        const std::uint8_t flags = entry_collector_flags(mode_) | static_cast<std::uint8_t>(CollectFlag::first_only);
        for (int group = 0; group < static_cast<int>(std::size(kind_groups)); ++group) {
            if (!collect_kinds_in_group(group, flags).empty()) listed.push_back(group);
        }
        return listed;
    }

    std::vector<int> entries_of(int group) const override {
        return collect_kinds_in_group(group, entry_collector_flags(mode_));
    }

    void draw_heads(int) const override {
        if (wizard_mode || mode_ == BrowseMode::visual) put_text_at_default(index_column, 4, "Idx");
        put_text_at_default(look_head_column, 4, "文字");
    }

    void draw_entry(int row, int entry, bool is_cursor, int name_column, bool) const override {
        const ObjectKind& kind = k_info[entry];
        Colour colour = is_cursor ? Colour::light_blue : Colour::white;
        // In viewing mode a kind the character is not aware of is drawn darker: slate instead of
        // white, and blue instead of light blue under the cursor.
        if (mode_ == BrowseMode::viewing && !kind.aware) colour = is_cursor ? Colour::blue : Colour::slate;
        put_text_at(name_column, row, colour, entry_name(entry));
        if (wizard_mode || mode_ == BrowseMode::visual)
            put_text_at(index_column, row, colour, format_text("%d", entry));
        draw_look(look_column(), row, look(entry));
    }

    std::string help(bool editing, bool clipboard_full) const override {
        return entry_browser_help(mode_, editing, clipboard_full, ", 'r'で詳細を見る");
    }

    EditedLook look(int entry) const override {
        const ObjectKind& kind = k_info[shown_kind(entry)];
        return {static_cast<std::uint8_t>(kind.current_colour), static_cast<std::uint8_t>(kind.current_symbol)};
    }

    // Goes through `shown_kind` just as `look` does, so a look that is set is the one read back
    // for the same entry. Writing to `k_info[entry]` directly would break that pairing for
    // flavoured kinds in viewing mode.
    void set_look(int entry, EditedLook look) override {
        ObjectKind& kind = k_info[shown_kind(entry)];
        kind.current_colour = static_cast<Colour>(look.colour);
        kind.current_symbol = static_cast<char>(look.symbol);
    }

    // Takes only 'r' and 'R', and only in viewing mode; false leaves the key unused here.
    bool viewing_key(int key, int entry) override {
        if (mode_ != BrowseMode::viewing || (key != 'r' && key != 'R')) return false;
        show_kind_details(entry);
        return true;
    }

private:
    /// Whose look the list shows: in viewing mode a flavoured kind looks like its flavour.
    int shown_kind(int entry) const {
        const ObjectKind& kind = k_info[entry];
        // In visual mode the entry stands for itself, flavoured or not, so the kind's own look is
        // shown and edited.
        return mode_ == BrowseMode::viewing && is_flavoured(kind) ? kind.flavour : entry;
    }

    std::string entry_name(int entry) const {
        const ObjectKind& kind = k_info[entry];
        // The flavour name is used in visual mode and for flavoured kinds the character is not
        // aware of, so the real name is not given away. A kind without a flavour goes by its
        // stripped kind name in both modes.
        const bool by_flavour = is_flavoured(kind) && (mode_ == BrowseMode::visual || !kind.aware);
        return by_flavour ? k_info[kind.flavour].flavour_name : strip_kind_name(entry);
    }

    BrowseMode mode_;
};

} // namespace

// Gives kind numbers in ascending order; nothing is sorted afterwards. `group` must be a valid row
// of `kind_groups`, as it is not checked. Number 0 and kinds with an empty name are skipped
// whatever the flags say.
std::vector<int> collect_kinds_in_group(int group, std::uint8_t flags) {
    std::vector<int> list;
    const KindGroup& row = kind_groups[group];
    const bool everything = (flags & static_cast<std::uint8_t>(CollectFlag::everything)) != 0;
    for (int number = 1; number < k_info.count(); ++number) {
        const ObjectKind& kind = k_info[number];
        if (kind.name.empty()) continue;
        if (!everything) {
            // Outside wizard mode a kind needs both a flavour and awareness. A plain sword has no
            // flavour and so is not listed, while a potion the character has learnt is. Wizard
            // mode lifts this test but not the allocation test after it.
            if (!wizard_mode && !(is_flavoured(kind) && kind.aware)) continue;
            if (!has_allocation(kind)) continue;
        }
        if (!in_kind_group(kind.tval, row)) continue;
        list.push_back(number);
        if ((flags & static_cast<std::uint8_t>(CollectFlag::first_only)) != 0) break;
    }
    return list;
}

void known_objects_browser(bool& changed, BrowseMode mode, int kind) {
    KindContents contents(mode);
    run_browser(contents, mode, kind, changed);
}
