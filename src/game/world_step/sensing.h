#pragma once

void sense_equipment_quality();
void sense_device_quality();

/// Asks for an item and tells its quality. True when an item was chosen.
bool sense_one_item();
