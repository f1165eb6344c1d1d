#pragma once

/// A night's rest, a meal or a rumour. True when the price is taken.
bool inn_action(int code);
