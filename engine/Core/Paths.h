#pragma once

// The game's folders on this machine are the foundation's.
#include "Shared/Paths.h"

namespace Engine
{
using Ostrel::Shared::Paths;
} // namespace Engine
