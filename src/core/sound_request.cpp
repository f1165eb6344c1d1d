/*
 * Passes sound numbers to the terminal, and drops them while `sound_active` is off.
 */
#include "core/sound_request.h"

#include "term/screen.h"

void request_sound_number(int number) {
    if (sound_active) term_send_request(REQ_SOUND, number);
}
