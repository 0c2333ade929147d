#pragma once

#include <cstdint>

#include "input/panel.h"
#include "plot/surface.h"

namespace kurvix {

// The "ok" command's plotting: fixes the centre from the client size, finds the
// selected kind by comparing Label1 with each formula caption in turn, parses
// that kind's fields and draws its curve. A field that is not a number or a
// floating-point fault ends it with a CommandError, leaving what was drawn.
void plotSelectedKind(const Panel& panel, Surface& surface, std::int32_t unitLength,
                      char localeDecimalSeparator);

}  // namespace kurvix
