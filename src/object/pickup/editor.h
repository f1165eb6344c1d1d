#pragma once

/// Runs the full-screen editor of the pickup rules until it is closed.
void edit_pickup_rules_command();
