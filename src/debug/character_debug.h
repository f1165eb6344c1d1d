#pragma once

/// Asks for new stats, proficiencies, gold, experience, divine rank and authority, in turn, until ESC.
void debug_edit_character();

/// Restores stats, experience, hit points and mana, ends every ailment and fills the stomach.
void debug_cure_all();
