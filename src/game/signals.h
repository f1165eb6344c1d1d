#pragma once

/// Interrupts since the game last waited for a key.
inline int interrupt_count = 0;

void install_signal_handlers();

/// These two only note an interrupt or a termination request; a fault is dealt with at once.
void handle_interrupt_signal(int signal_number);
void handle_crash_signal(int signal_number);

/// Acts on the signals noted since the last call. Called while waiting for a key and on every game turn.
void act_on_noted_signals();
