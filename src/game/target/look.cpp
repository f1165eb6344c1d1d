/*
 * Describes one grid on the top screen line, waiting for a key after each line.
 * `GridDescription::run` goes from the monster and what it carries to the objects and then the
 * feature, and stops early when a key ends the description. `subject_`, `place_` and `verb_` are
 * shared between the steps: each step leaves them set so that the next line reads on from it.
 * `last_key_` serves both as the answer to return and as the sign that something has already been
 * said. A hallucinating viewer gets a single vague line instead.
 */
#include "game/target/look.h"

#include <optional>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/pending.h"
#include "data/map_file.h"
#include "game/target/candidates.h"
#include "model/building.h"
#include "model/dungeon.h"
#include "model/fixed_features.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/town.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/recall.h"
#include "object/describe/describe_object.h"
#include "object/object_list.h"
#include "object/prompt/item_filter.h"
#include "object/prompt/item_lists.h"
#include "world/disturb.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

const char* pronoun_subject(const creature_record& monster) {
    // The female bit is tested first, so it wins when both bits are set.
    return has_female_bit(monster.sex) ? "彼女は" : has_male_bit(monster.sex) ? "彼は" : "それは";
}

// Inside the arena a building feature is no entrance, so `place_name` goes on to its later cases.
bool is_building_entrance(const Feature& feature) {
    return feature.has(Terrain::bldg) && !in_arena;
}

bool is_entrance(const Feature& feature) {
    return feature.flags.has_any({Terrain::store, Terrain::quest_enter, Terrain::entrance}) ||
           is_building_entrance(feature);
}

/// Whether one is said to be in the feature, rather than on it.
bool encloses(const Feature& feature) {
    // True for a feature with neither `move` nor `can_fly`, for one with neither `los` nor `tree`,
    // and for a town.
    return !feature.flags.has_any({Terrain::move, Terrain::can_fly}) ||
           !feature.flags.has_any({Terrain::los, Terrain::tree}) || feature.has(Terrain::town);
}

/// `special` is that of the feature's grid.
std::string place_name(FeatureId id, int special) {
    // What `special` indexes depends on the feature: `quest_list`, `d_info` or `town_list`. A
    // building is looked up by the feature's `subtype` instead. The order of the tests decides the
    // name when a feature has several of these flags.
    const Feature& feature = f_info[id];
    if (feature.has(Terrain::quest_enter)) {
        process_quest_file(special, MapFileMode::quest_texts);
        return format_text("クエスト「%s」(%d階相当)", quest_list[special].name, quest_list[special].level);
    }
    if (is_building_entrance(feature)) return building_defs[feature.subtype].name;
    if (feature.has(Terrain::entrance)) {
        return format_text("%s(%d階相当)", d_info[special].name, d_info[special].min_depth);
    }
    if (feature.has(Terrain::town)) return town_list[special].name;
    return overview_map_mode && id == terrain_floor ? "道" : feature.name;
}

std::string debug_fields(Pos pos) {
    const grid_cell& cell = cell_at(pos);
    return format_text(" info:%4x f_idx:%x Dist:%d Cost:%d When:%d", cell.info.word(), cell.f_idx, cell.dist, cell.cost,
                       cell.when);
}

/// Enter asks for the grid to be described again.
int final_answer(int code) {
    // `TargetCursor::describe` keeps calling for as long as it gets `key::none`.
    return is_enter_key(code) ? key::none : code;
}

/// The lines about one grid. Each reads "subject, name, place word, verb", and takes its subject from the line before.
class GridDescription {
public:
    GridDescription(creature_record& viewer, Pos pos, TargetMode mode, std::string_view help)
        : viewer_(viewer), pos_(pos), mode_(mode), help_(help) {
        if (pos == viewer.pos()) set_words("あなたは", "の上", "にいる");
        if (easy_floor) listed_objects_ = floor_items_at(pos, FloorScan::seen);
    }

    int run() {
        if (viewer_.timed_hallucinating != 0) {
            return final_answer(ask(format_text("%s%s%s%s [%s]", subject_, "何か奇妙な物", place_, verb_, help_)));
        }
        creature_record* monster = monster_at(pos_);
        // A step that returns false has asked at least one line, so `last_key_` holds a value here
        // and below.
        if (monster != nullptr && monster->is_visible && !show_monster(*monster)) return *last_key_;
        // A listed pile ends the description, and the feature under it is not mentioned. With
        // `easy_floor` off the list stays empty and the objects are told one by one.
        if (!listed_objects_.empty()) return show_pile();
        if (!show_objects_one_by_one()) return *last_key_;
        return final_answer(show_feature());
    }

private:
    // Keeps views and not copies, so the text passed in must outlive the lines that use it.
    // Callers pass literals, the result of `pronoun_subject`, or `subject_` itself.
    void set_words(std::string_view subject, std::string_view place, std::string_view verb) {
        subject_ = subject;
        place_ = place;
        verb_ = verb;
    }

    std::string sentence(std::string_view name) const {
        return format_text("%s%s%s%s[%s]", subject_, name, place_, verb_, help_);
    }

    int ask(std::string_view line) {
        clear_line_and_put_text(0, 0, line);
        move_cursor_to_grid(pos_);
        last_key_ = read_key();
        return *last_key_;
    }

    /// While aiming, space goes on to the next target instead of the next line.
    bool asks_for_more(int code) const {
        return is_enter_key(code) || code == 'x' || (code == ' ' && mode_ == TargetMode::look);
    }

    /// False when a key ended the description.
    bool show_monster(creature_record& monster) {
        const std::string name = describe_creature(monster, describe_for_record);
        track_species(monster.shown_species);
        track_monster_health(monster.list_index);
        // Pending work is handled before the line is shown, because `ask` then blocks until a key
        // is pressed.
        process_all_pending(viewer_);

        const std::string line = format_text("[%s]%s%s(%s)%s%s [r思 %s%s]", kills_to_next_level_text(viewer_, monster),
                                             subject_, name, describe_monster_health(monster, true), place_, verb_,
                                             listed_objects_.empty() ? "" : "x物 ", help_);
        // After the recall screen the same line is asked again, so 'r' can be used repeatedly.
        // `saved` lives for one pass only, which ends before the next `ask`.
        while (ask(line) == 'r') {
            const SavedScreen saved;
            recall_screen_loop(monster);
        }
        if (!asks_for_more(*last_key_)) return false;

        set_words(pronoun_subject(monster), "を", "持っている");
        for (const object_record& object : objects_held_by(monster)) {
            if (!asks_for_more(ask(sentence(describe_object(object))))) return false;
            // From the second object on, the sentence says that the monster holds this one as
            // well.
            place_ = "をまた";
        }
        // Goes back to place words for the lines that follow, with the pronoun still as subject.
        // This is needed even when nothing was carried, since the words for holding were set
        // before the loop.
        set_words(subject_, "の上", "にいる");
        return true;
    }

    int show_pile() {
        const auto count = listed_objects_.size();
        if (count == 1) return ask(sentence(describe_object(object_list[listed_objects_.front()])));

        // After a monster line the player has already pressed a key to go on, so the count line is
        // skipped and the list opens at once.
        if (!last_key_) {
            const int code =
                ask(format_text("%s %d個のアイテム%s%s ['x'で一覧, %s]", subject_, count, place_, verb_, help_));
            if (!is_one_of(code, 'x', ' ')) return code;
        }
        while (true) {
            const int code = read_key_over_pile_list(count);
            if (!is_enter_key(code)) return code;
            // This reorders the real pile on the floor, one step for each Enter: A, B, C becomes
            // B, C, A. The next pass reads the floor again through `list_pile`, while `count`
            // stays right because nothing is added or removed.
            move_top_object_to_bottom(pos_);
            // The map shows the top object of a pile.
            redraw_grid(viewer_, pos_);
        }
    }

    int read_key_over_pile_list(std::size_t count) const {
        const SavedScreen saved;
        list_pile();
        clear_line_and_put_text(
            0, 0, format_text("%s %d個のアイテム%s%s [Enterで次へ, %s]", subject_, count, place_, verb_, help_));
        return read_key();
    }

    void list_pile() const {
        // Lets gold into the list for this call only; the former setting returns when the scope
        // ends.
        const ScopedValue with_gold(item_filter_allow_gold, true);
        int width = 0;
        floor_item_menu(pos_, width);
    }

    /// False when a key ended the description.
    bool show_objects_one_by_one() {
        for (const object_record& object : objects_at(pos_)) {
            // Objects not yet seen are passed over, so the text does not give them away.
            if (!object.marks.has(ObjectMark::seen)) continue;
            if (!asks_for_more(ask(sentence(describe_object(object))))) return false;
            // Prepares the words for the feature line, with singular or plural taken from the size
            // of the stack.
            set_words(object.number == 1 ? "それは" : "それらは", "の上", "に見える");
        }
        return true;
    }

    /// Plain ground is mentioned only when there is nothing else to tell.
    int show_feature() {
        const grid_cell& cell = cell_at(pos_);
        // A grid that is neither remembered nor in view is treated as `terrain_none`, so its real
        // feature is not revealed.
        const bool known = cell.info.has(CellInfo::remembered) || player_sees_grid(viewer_, pos_);
        const FeatureId id = known ? apparent_feature(cell) : terrain_none;
        const Feature& feature = f_info[id];
        // Once a line has been shown, a feature without `remember` adds nothing and the earlier
        // key is handed back. Enter after an object on such ground therefore leaves through
        // `final_answer` as `key::none`, and the description starts over.
        if (last_key_ && !feature.has(Terrain::remember)) return *last_key_;

        std::string name = "未踏破地帯";
        if (is_unexplored_square(pos_)) {
            set_words("", "", "");
        } else {
            name = place_name(id, cell.special);
            // An empty `place_` means that no viewer, monster or object was mentioned, so there is
            // nothing to be in or on the feature.
            if (!place_.empty() && encloses(feature)) place_ = "の中";
            // Comes last because it replaces either wording, and it applies even when `place_` is
            // empty.
            if (is_entrance(feature)) place_ = "の入口";
        }
        return ask(sentence(name) + (wizard_mode ? debug_fields(pos_) : ""));
    }

    creature_record& viewer_;
    Pos pos_;
    TargetMode mode_;
    std::string_view help_;
    std::string_view subject_ = "ターゲット:";
    std::string_view place_;
    std::string_view verb_;
    /// The objects that are shown as one list, under the option `easy_floor`.
    std::vector<int> listed_objects_;
    /// The answer to the latest line; nothing until one has been shown.
    std::optional<int> last_key_;
};

} // namespace

int describe_grid_for_look(creature_record& viewer, Pos pos, TargetMode mode, std::string_view help) {
    return GridDescription(viewer, pos, mode, help).run();
}
