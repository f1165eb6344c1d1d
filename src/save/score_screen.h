#pragma once

struct score_record;

/// Shows positions `from` to `to` - 1 of the score file, a page at a time, with `highlight` in another colour. An
/// `extra` record is shown at the highlighted position, and the file's records from there on follow it.
void show_score_page(int from, int to, int highlight, const score_record* extra = nullptr);

void show_best_scores();
/// The best ten of one race, with the player below them when the player is of that race and as good.
void show_race_scores(int race);
void list_best_by_race();
