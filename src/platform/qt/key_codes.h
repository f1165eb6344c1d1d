#pragma once

#include <QKeyEvent>

#include "platform/host.h"

/// The PC keyboard's virtual-key number, scan code and extended bit of a key, from the key that Qt names.
host::KeyEvent pc_key_of(const QKeyEvent& event);
