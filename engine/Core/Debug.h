#pragma once

// The engine logs through the foundation's log sink, under the engine's names.
#include "Shared/LogSink.h"

namespace Engine
{
using LogType = Ostrel::Shared::LogType;
using Debug = Ostrel::Shared::LogSink;
using Ostrel::Shared::ToString;
} // namespace Engine
