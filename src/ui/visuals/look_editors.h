#pragma once

/// Changes `value` by the key: a control key asks for a number below `limit`, an upper-case key steps down and any
/// other key up, both wrapping. False only when the number prompt was cancelled.
bool ask_visual_number(int key, int& value, int limit);

// The editors of looks by number. Each is true when a look was changed.
bool edit_species_looks_by_number();
bool edit_kind_looks_by_number();
bool edit_feature_looks_by_number();
