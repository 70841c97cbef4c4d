#pragma once
#include "out.h"

namespace ag {
// Scene-object templates (JSON, see TEMPLATES.md): the general empty object, quad and cube,
// the ten projectiles with trigger colliders and trails, the explosions and the flame jet.
void buildTemplates(Out& out);
}  // namespace ag
