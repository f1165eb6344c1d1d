#pragma once

/// The smith's menu: list, extract, remove and add essences. With `browse_only` it just explains each action.
void command_smithing(bool browse_only);
