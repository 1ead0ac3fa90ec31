#pragma once

// Everything that a screen usually draws with.

#include <fmt/core.h>

#include "core/text.h"
#include "ui/buttons.h"
#include "ui/clip.h"
#include "ui/gauges.h"
#include "ui/motions.h"
#include "ui/pictures.h"
#include "ui/scroll_view.h"
#include "ui/side_drag.h"
#include "ui/spotlight.h"
#include "ui/texts.h"
#include "ui/windows.h"
