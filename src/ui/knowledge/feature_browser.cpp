/*
 * Supplies the terrain list to the shared browser screen and lets the player change how a terrain
 * looks under each lighting. run_browser drives a FeatureContents through its callbacks; state_
 * picks the lighting that look and set_look work on, and 'a' moves it during an edit. start_edit
 * must come before cancel_edit, because it saves the looks that the cancel puts back. Changes go
 * straight into f_info, not into a copy that is stored when the edit ends.
 */
#include <array>
#include <vector>

#include "core/colour.h"
#include "core/format.h"
#include "core/screen_text.h"
#include "model/game_run.h"
#include "model/terrain.h"
#include "term/screen.h"
#include "ui/knowledge/browser_screen.h"
#include "world/map/appearance.h"

namespace {

int index_column() {
    return bigtile_active ? 62 : 64;
}

int look_head_column() {
    return bigtile_active ? 66 : 68;
}

/// The column of each lighting look, under its letter of the head.
int look_column(int state) {
    constexpr std::array<int, lighting::count> narrow = {1, 6, 8};
    constexpr std::array<int, lighting::count> wide = {1, 6, 9};
    // Narrow looks stand at columns 69, 74 and 76, wide ones at 67, 72 and 75; the last gap grows
    // from 2 to 3 to make room for a double-width picture.
    return look_head_column() + (bigtile_active ? wide : narrow)[state];
}

EditedLook feature_look(const Feature& feature, int state) {
    return {static_cast<std::uint8_t>(feature.current_colour[state]),
            static_cast<std::uint8_t>(feature.current_symbol[state])};
}

void set_feature_look(Feature& feature, int state, EditedLook look) {
    feature.current_colour[state] = static_cast<Colour>(look.colour);
    feature.current_symbol[state] = static_cast<char>(look.symbol);
}

class FeatureContents : public BrowserContents {
public:
    FeatureContents(BrowseMode mode, int lighting_state)
        : mode_(mode), state_(lighting_state), first_state_(lighting_state) {}

    std::string title(BrowseMode) const override { return "表示 - 地形"; }
    std::vector<std::string> group_names() const override { return {"terrains"}; }

    std::vector<int> listed_groups() const override {
        if (collect_features(static_cast<std::uint8_t>(CollectFlag::first_only)).empty()) return {};
        return {0};
    }

    std::vector<int> entries_of(int) const override { return collect_features(0); }

    void draw_heads(int) const override {
        if (wizard_mode || mode_ == BrowseMode::visual) put_text_at_default(index_column(), 4, "Idx");
        put_text_at_default(look_head_column(), 4, bigtile_active ? "文字 ( l/ d)" : "文字 (l/d)");
    }

    void draw_entry(int row, int entry, bool is_cursor, int name_column, bool editing) const override {
        const Feature& feature = f_info[entry];
        const Colour colour = is_cursor ? Colour::light_blue : Colour::white;
        std::string name = feature.name;
        // The name carries the lighting under edit, since the row shows every lighting while
        // set_look changes just one.
        if (editing) name += format_text("(%s)", lighting_names[state_]);
        put_text_at(name_column, row, colour, name);
        if (wizard_mode || mode_ == BrowseMode::visual)
            put_text_at(index_column(), row, colour, format_text("%d", entry));
        for (int state = 0; state < lighting::count; ++state)
            draw_look(look_column(state), row, feature_look(feature, state));
    }

    std::string help(bool editing, bool clipboard_full) const override {
        const char* clipboard = clipboard_full ? ", 'c', 'p'でペースト" : ", 'c'でコピー";
        return format_text("<方向>%s, 'd'で標準光源効果%s, ESC",
                           editing ? ", ENTERで決定, 'a'で対象明度変更" : ", 'v'でシンボル変更", clipboard);
    }

    EditedLook look(int entry) const override { return feature_look(f_info[entry], state_); }
    void set_look(int entry, EditedLook look) override { set_feature_look(f_info[entry], state_, look); }

    // Every edit begins at the lighting the browser was opened with, wherever 'a' left state_ in
    // the edit before. Both arrays are saved whole, because 'd' and paste can change lightings
    // other than state_.
    void start_edit(int entry) override {
        state_ = first_state_;
        saved_colours_ = f_info[entry].current_colour;
        saved_symbols_ = f_info[entry].current_symbol;
    }

    void cancel_edit(int entry) override {
        f_info[entry].current_colour = saved_colours_;
        f_info[entry].current_symbol = saved_symbols_;
    }

    bool editing_key(int key, int entry) override {
        if (key == 'a' || key == 'A') {
            // Adding count - 1 steps back without going below 0: with three lightings 'A' goes
            // from 0 to (0 + 2) % 3 = 2, and 'a' goes from 2 to 0.
            state_ = (state_ + (key == 'a' ? 1 : lighting::count - 1)) % lighting::count;
            return true;
        }
        return derive_key(key, entry);
    }

    /// Outside an edit, which Escape would undo, deriving the lights is a change of its own.
    bool viewing_key(int key, int entry) override {
        if (!derive_key(key, entry)) return false;
        changed = true;
        return true;
    }

    void copy(int entry) override {
        std::array<EditedLook, lighting::count> looks;
        for (int state = 0; state < lighting::count; ++state) looks[state] = feature_look(f_info[entry], state);
        lighting_clipboard = looks;
    }

    // Writes the lit and dark looks alone. A clipboard colour or symbol of 0 leaves that part of
    // the entry as it is: a copied {0, 35} changes the symbol and keeps the colour. Does nothing
    // while the lighting clipboard is empty.
    void paste(int entry) override {
        if (!lighting_clipboard) return;
        for (const int state : {lighting::lit, lighting::dark}) {
            EditedLook look = feature_look(f_info[entry], state);
            if ((*lighting_clipboard)[state].colour != 0) look.colour = (*lighting_clipboard)[state].colour;
            if ((*lighting_clipboard)[state].symbol != 0) look.symbol = (*lighting_clipboard)[state].symbol;
            set_feature_look(f_info[entry], state, look);
        }
    }

private:
    // Refills the light variants in the feature's own arrays; false means that the key was not
    // taken and nothing changed.
    bool derive_key(int key, int entry) {
        if (key != 'd' && key != 'D') return false;
        Feature& feature = f_info[entry];
        fill_feature_light_variants(feature.current_colour, feature.current_symbol);
        return true;
    }

    BrowseMode mode_;
    int state_;
    int first_state_;
    FeatureColours saved_colours_{};
    FeatureSymbols saved_symbols_{};
};

} // namespace

std::vector<int> collect_features(std::uint8_t flags) {
    std::vector<int> list;
    for (int number = 0; number < f_info.count(); ++number) {
        const Feature& feature = f_info[number];
        // A feature is listed only when its mimic is its own number: number 7 with mimic 3 is left
        // out, number 3 with mimic 3 stays.
        if (feature.name.empty() || feature.mimic != number) continue;
        list.push_back(number);
        if ((flags & static_cast<std::uint8_t>(CollectFlag::first_only)) != 0) break;
    }
    return list;
}

void feature_symbols_browser(bool& changed, BrowseMode mode, int feature, int lighting_state) {
    FeatureContents contents(mode, lighting_state);
    run_browser(contents, mode, feature, changed);
}
