/*
 * Keeps one process-wide table of clips and controllers by resource path. A load looks there
 * first; on a miss the file's text goes through the installed reader, the result through Prepare,
 * and only an asset that passes is stored, so a failed load leaves no entry and runs again at the
 * next call. Controllers also get the clips their states name, through the same clip table.
 * Readers must be in place before a load that misses the table.
 */
#include "engine/Anim/AnimationAssets.h"

#include "engine/Core/Debug.h"
#include "engine/Core/Resources.h"

#include <exception>
#include <map>

namespace Engine
{

namespace
{
struct AssetState
{
    AnimationAssets::ClipReader clipReader;
    AnimationAssets::ControllerReader controllerReader;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    int32_t loadingDepth = 0;
};

AssetState& State()
{
    // Allocated once and never deleted, so the table can still be reached while other static
    // objects are destroyed at exit.
    static AssetState* state = new AssetState();
    return *state;
}

// Reads an asset with its reader; nullptr and an error line on any failure.
template <class T, class Reader>
std::shared_ptr<T> Read(std::string_view kind, std::string_view resourcePath, const Reader& reader)
{
    const std::string path(resourcePath);
    if (!reader)
    {
        Debug::LogError("AnimationAssets: no reader for " + std::string(kind) + "s is installed ('" + path +
                        "')");
        return nullptr;
    }
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text)
    {
        Debug::LogError("AnimationAssets: no " + std::string(kind) + " at '" + path + "'");
        return nullptr;
    }
    try
    {
        // A reader that throws a std::exception and one that answers nullptr both end in the catch
        // below, with one error line.
        std::shared_ptr<T> asset = reader(*text);
        if (!asset)
            throw std::runtime_error("the reader gave nothing");
        return asset;
    }
    catch (const std::exception& e)
    {
        Debug::LogError("AnimationAssets: the " + std::string(kind) + " '" + path +
                        "' cannot be read: " + e.what());
    }
    return nullptr;
}

// Turns the problem text of a check into a yes or no: empty passes in silence, anything else is
// logged with the asset's kind and path.
bool Prepared(std::string_view kind, std::string_view resourcePath, std::string problem)
{
    if (problem.empty())
        return true;
    Debug::LogError("AnimationAssets: the " + std::string(kind) + " '" + std::string(resourcePath) +
                    "' is broken: " + problem);
    return false;
}

// The clips named by the controller's states; false when one cannot be loaded.
bool LoadStateClips(std::string_view resourcePath, AnimatorController& controller)
{
    for (AnimatorLayer& layer : controller.Layers)
    {
        for (AnimatorState& state : layer.States)
        {
            // A Motion set in code is kept, and a state without a clip name stays without one.
            if (state.Motion || state.Clip.empty())
                continue;
            // A failure is logged twice, once for the clip and once for the state that wants it.
            // Clips loaded before it stay in the table.
            state.Motion = AnimationAssets::LoadClip(state.Clip);
            if (!state.Motion)
                return Prepared("controller", resourcePath,
                                "state '" + state.Name + "' has no clip '" + state.Clip + "'");
        }
    }
    return true;
}
} // namespace

void AnimationAssets::SetReaders(ClipReader clipReader, ControllerReader controllerReader)
{
    State().clipReader = std::move(clipReader);
    State().controllerReader = std::move(controllerReader);
}

bool AnimationAssets::HasReaders()
{
    return State().clipReader && State().controllerReader;
}

std::shared_ptr<const AnimationClip> AnimationAssets::LoadClip(std::string_view resourcePath)
{
    AssetState& state = State();
    if (const auto it = state.clips.find(resourcePath); it != state.clips.end())
        return it->second;
    std::shared_ptr<AnimationClip> clip = Read<AnimationClip>("clip", resourcePath, state.clipReader);
    if (!clip)
        return nullptr;
    // Named before Prepare, whose problem texts quote the name: "Anim/Chest/Open" gives "Open", a
    // path without a slash is taken whole.
    if (clip->Name.empty())
    {
        const size_t slash = resourcePath.rfind('/');
        clip->Name =
            std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    }
    if (!Prepared("clip", resourcePath, clip->Prepare()))
        return nullptr;
    state.clips.emplace(std::string(resourcePath), clip);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationAssets::LoadController(std::string_view resourcePath)
{
    AssetState& state = State();
    if (const auto it = state.controllers.find(resourcePath); it != state.controllers.end())
        return it->second;
    std::shared_ptr<AnimatorController> controller =
        Read<AnimatorController>("controller", resourcePath, state.controllerReader);
    if (!controller || !Prepared("controller", resourcePath, controller->Prepare()) ||
        !LoadStateClips(resourcePath, *controller))
        return nullptr;
    state.controllers.emplace(std::string(resourcePath), controller);
    return controller;
}

bool AnimationAssets::AddClip(std::string resourcePath, std::shared_ptr<AnimationClip> clip)
{
    if (!clip || !Prepared("clip", resourcePath, clip->Prepare()))
        return false;
    // Replaces a clip already under the path; holders of the old one keep it alive through their
    // own pointers.
    State().clips[std::move(resourcePath)] = std::move(clip);
    return true;
}

bool AnimationAssets::AddController(std::string resourcePath, std::shared_ptr<AnimatorController> controller)
{
    // State clips without a Motion are looked up now, so add clips made in code before the
    // controller that names them.
    if (!controller || !Prepared("controller", resourcePath, controller->Prepare()) ||
        !LoadStateClips(resourcePath, *controller))
        return false;
    State().controllers[std::move(resourcePath)] = std::move(controller);
    return true;
}

void AnimationAssets::Reset()
{
    State() = AssetState();
}

} // namespace Engine
