#pragma once

// The engine's files are read and replaced with the foundation's atomic file steps.
#include "Shared/Storage/AtomicFile.h"

namespace Engine
{
using Ostrel::Shared::AtomicFile;
} // namespace Engine
