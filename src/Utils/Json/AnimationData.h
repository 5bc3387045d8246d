#pragma once

#include "engine/Anim/AnimationClip.h"
#include "engine/Anim/AnimatorController.h"

#include <memory>
#include <string_view>

namespace Ostrel::Shared::Json
{

// The JSON form of the engine's animation assets, read with the object mapper: clips
// (data/Anim/.../*.json with "Name", "Length", "FrameRate", "WrapMode", "Curves", "Events") and
// animator controllers ("Parameters", "Layers" of "States" and "Transitions"). Enumerations are
// written by their member names ("Loop", "LocalPosition", "Trigger", "Greater"). See
// data/Anim/README.md for the format.
class AnimationData
{
public:
    // Describes the asset types and installs the readers into Engine::AnimationAssets.
    static void Install();
    static void DescribeTypes();

    // A clip or controller from its JSON text (fails with the mapper's errors).
    static std::shared_ptr<Engine::AnimationClip> ReadClip(std::string_view json);
    static std::shared_ptr<Engine::AnimatorController> ReadController(std::string_view json);
};

} // namespace Ostrel::Shared::Json
