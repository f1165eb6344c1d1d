#pragma once

void enter_building_command();
