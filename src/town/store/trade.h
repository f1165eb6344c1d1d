#pragma once

class StoreView;

// The commands that act on a store's stock.

void store_purchase_or_take(StoreView& view);
void store_sell_or_drop(StoreView& view);
void store_examine_item(StoreView& view);
void remove_museum_exhibit(StoreView& view);
