#pragma once

#include <QKeyEvent>

#include "platform/host.h"

/// The PC keyboard's virtual-key number and extended bit of a key, from the key that Qt names, and its scan code,
/// from the key's place on the keyboard where the desktop tells it.
host::KeyEvent pc_key_of(const QKeyEvent& event);
