#include "magic/realm/wild_magic.h"
