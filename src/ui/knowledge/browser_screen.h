#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/terrain.h"
#include "ui/knowledge/browsers.h"

/// How an entry is drawn on the map: a colour, whose bit 7 marks a picture, and a symbol.
struct EditedLook {
    std::uint8_t colour = 0;
    std::uint8_t symbol = 0;
    friend bool operator==(EditedLook, EditedLook) = default;
};

/// What a browser lists and how it draws and changes its entries. The screen, the movement and the look editor
/// are shared.
class BrowserContents {
public:
    virtual ~BrowserContents() = default;

    /// "%s - モンスター" and the like, with the mode's word.
    virtual std::string title(BrowseMode mode) const = 0;
    /// Every group's name, listed or not: the longest sets the name column.
    virtual std::vector<std::string> group_names() const = 0;
    /// The groups to show, by number.
    virtual std::vector<int> listed_groups() const = 0;
    virtual std::vector<int> entries_of(int group) const = 0;

    virtual void draw_heads(int name_column) const = 0;
    virtual void draw_entry(int row, int entry, bool is_cursor, int name_column, bool editing) const = 0;
    /// The help text that follows "<方向>".
    virtual std::string help(bool editing, bool clipboard_full) const = 0;

    virtual EditedLook look(int entry) const = 0;
    virtual void set_look(int entry, EditedLook look) = 0;

    // Keys beyond the common ones; true when the key was taken.
    virtual bool viewing_key(int /*key*/, int /*entry*/) { return false; }
    virtual bool editing_key(int /*key*/, int /*entry*/) { return false; }

    virtual void start_edit(int /*entry*/) {}
    virtual void cancel_edit(int /*entry*/) {}
    virtual void copy(int /*entry*/) {}
    virtual void paste(int /*entry*/) {}
    /// Called before each key; the species browser keeps its recall window on the entry.
    virtual void before_key(std::optional<int> /*entry*/) {}

    /// Set when a browser-specific key changed a look.
    bool changed = false;
};

/// The look that 'c' copied and 'p' pastes, for the whole run and all browsers; 0 means empty.
inline EditedLook look_clipboard;

/// The three lighting looks that 'c' copied in the terrain browser; a copy in another browser empties it.
inline std::optional<std::array<EditedLook, lighting::count>> lighting_clipboard;

/// What the editors of a feature's looks call each lighting.
inline constexpr std::array<const char*, lighting::count> lighting_names = {"標準色", "明色", "暗色"};

/// Runs a browser. With an entry it edits that entry alone.
void run_browser(BrowserContents& contents, BrowseMode mode, int entry, bool& changed);

/// Draws an entry's look as a map cell.
void draw_look(int x, int y, EditedLook look);

/// The help of the species and object browsers; `viewing_key_help` says what 'r' shows while viewing.
std::string entry_browser_help(BrowseMode mode, bool editing, bool clipboard_full, const char* viewing_key_help);
/// What the species and object browsers ask their collectors for: every entry while changing looks.
std::uint8_t entry_collector_flags(BrowseMode mode);
