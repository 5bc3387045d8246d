#pragma once

#include "engine/Anim/AnimationClip.h"
#include "engine/Anim/AnimatorController.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

// Clips and animator controllers by resource path: JSON files under data/Anim/ ("Anim/Chest/Open"
// is data/Anim/Chest/Open.json), read once and shared. The engine does not parse JSON itself:
// the game installs readers built on its object mapper at start-up (SetReaders); a reader turns
// the file's text into the asset or throws with the reason. Every asset read is checked
// (AnimationClip::Prepare, AnimatorController::Prepare) and a controller's state clips are loaded
// by their paths. A missing, unreadable or broken asset gives nullptr and an error line.
class AnimationAssets
{
public:
    using ClipReader = std::function<std::shared_ptr<AnimationClip>(std::string_view json)>;
    using ControllerReader = std::function<std::shared_ptr<AnimatorController>(std::string_view json)>;

    static void SetReaders(ClipReader clipReader, ControllerReader controllerReader);
    static bool HasReaders();

    static std::shared_ptr<const AnimationClip> LoadClip(std::string_view resourcePath);
    static std::shared_ptr<const AnimatorController> LoadController(std::string_view resourcePath);

    // Puts an asset made in code under a resource path (prepared first; false when it is broken).
    static bool AddClip(std::string resourcePath, std::shared_ptr<AnimationClip> clip);
    static bool AddController(std::string resourcePath, std::shared_ptr<AnimatorController> controller);

    // Forgets every asset and the readers (between tests).
    static void Reset();
};

} // namespace Engine
