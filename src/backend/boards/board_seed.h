#pragma once

#include "backend/boards/rivals.h"

namespace backend {

struct Site;

/// The draws of every board's rivals. The seed is the one the server was given, or else the one that it drew the
/// first time and keeps in its database, so that rivals stay who they were from one start to the next.
RivalDraws BoardDraws(Site& site);

}  // namespace backend
