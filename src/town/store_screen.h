#pragma once

struct store_record;

/// The whole visit to a shop, the home or the museum.
void run_store_screen(store_record& store);
