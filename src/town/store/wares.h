#pragma once

struct store_record;

/// Fills the store's `kinds` with what its flags say that it sells.
void build_store_kind_table(store_record& store);
