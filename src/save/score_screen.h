#pragma once

/// Opens the score file and pages through all of it; false when it cannot be opened.
bool show_all_scores();

void show_best_scores();
void list_best_by_race();
