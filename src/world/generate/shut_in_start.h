#pragma once

/// True when the floor has a staircase but a player who can neither dig nor fly cannot walk to any from his grid.
bool start_is_shut_in();
