/*
 * Declares the entry point that prompts for one debug key.
 */
#pragma once

void run_debug_command();
