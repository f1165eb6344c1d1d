#pragma once

struct store_record;

void create_all_stores();

/// The store behind a shop entrance of this subtype in a town; null when there is none.
store_record* store_for_entrance(int town, int subtype);
