#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pos.h"
#include "support/game_test.h"

/// A new game, born by the real birth screens in one of the shipped towns and played by the real main loop. The
/// test gives a list of steps; each runs at the command prompt, checks what the keys before it did and types the
/// keys of the next command. More-prompts are answered, and the game ends once the steps are used up.
class TownPlay : public LibraryTest {
public:
    /// The start places of the birth screen, by their letters.
    enum class Town : char { reedferry = '\r', lumea = 'b', salga = 'c', kodama = 'd', himuro = 'e' };

protected:
    using Step = std::function<void()>;

    void play_new_game(Town town, std::vector<Step> steps);
    /// The same seed and keys play the same game.
    std::uint32_t game_seed = 1;
    /// Typed on the page of birth options, with the cursor on its first line.
    std::string birth_option_keys;
    /// Plays on from the savefile of the game before.
    void play_saved_game(std::vector<Step> steps);

    /// Runs the current step once more at the next command prompt.
    void again() { repeat_ = true; }

    /// Puts the player beside the entrance whose terrain has this tag (a shop, or BUILDING_N), and gives the key
    /// that steps onto it.
    std::string walk_into(std::string_view tag);

    /// Checks that the map is shown again: nothing holds the screen, the player's grid shows '@', and the map looks
    /// as a full redraw would draw it.
    void expect_map_drawn(std::string_view after);

    /// The pack slot of the first item of this kind, or -1.
    static int pack_slot_of(Tval tval, int sval);
    /// Over all its stacks.
    static int pack_count_of(Tval tval, int sval);

    /// Answers a question outside the command prompt, such as a haggle; it must type keys.
    std::function<void()> on_question;
    /// The price that the shop last named at the top of the screen, or -1.
    int named_price() const;

    /// Puts the player beside the monster, and gives the key that attacks it.
    std::string attack(const creature_record& monster);
    /// The key that steps onto the nearest building grid, from beside it.
    std::string walk_into_building();

    /// Puts the player beside the first grid that passes the test, and gives the key that steps onto it.
    std::string step_into(const std::function<bool(Pos)>& target);

private:
    void run(bool new_game, std::vector<Step> steps);

    bool repeat_ = false;
};

/// The letter of a pack slot in a prompt.
inline std::string item_key(int slot) {
    return std::string(1, static_cast<char>('a' + slot));
}
