#pragma once

// What the screens of stores and buildings have in common.

/// Keeps the map from being drawn until the end of the scope, and then asks for the main screen again.
class [[nodiscard]] Indoors {
public:
    Indoors();
    ~Indoors();
    Indoors(const Indoors&) = delete;
    Indoors& operator=(const Indoors&) = delete;
};

void draw_gold_line(int row);
/// Both rows are included.
void clear_building_rows(int first_row, int last_row);
/// Blanks the part of a building's screen between its heading and its actions.
inline void clear_service_rows() {
    clear_building_rows(4, 18);
}
void show_building_gold();
