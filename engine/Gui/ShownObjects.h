#pragma once

#include "engine/Core/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class GameObject;

// What a player sees of the GUI: the objects below the enabled root canvases with their centres in
// screen pixels (origin at the bottom left), found by name or by the end of their path of names
// ("Panel/Upgrade Button/Buy"). Scripted players use it to tap buttons where a person would.
class ShownObjects
{
public:
    struct Shown
    {
        std::string Name;
        // The names from the scene's root down, joined by '/'.
        std::string Path;
        // The centre of its rectangle on the screen.
        Vector2 At;
        GameObject* Object = nullptr;
    };

    struct Filter
    {
        // Buttons only (else every object with a rectangle).
        bool ButtonsOnly = true;
        // Centres inside the screen only.
        bool OnScreenOnly = true;
        // Buttons that take taps only.
        bool TakingTapsOnly = true;
    };

    // The active objects that pass the filter, canvas by canvas in the order the canvases were
    // enabled, each canvas's objects in hierarchy order.
    static std::vector<Shown> List(const Filter& filter);
    static std::vector<Shown> List() { return List(Filter{}); }
    // The enabled 2D colliders of active objects (taps on the world: markers, an ad's close
    // button), each at its centre as the last-drawn camera that sees its layer shows it.
    static std::vector<Shown> Colliders(bool onScreenOnly = true);
    // The first one whose path ends with the name (whole names only); none when none is shown.
    static std::optional<Shown> Find(std::string_view nameOrPath, const Filter& filter);
    static std::optional<Shown> Find(std::string_view nameOrPath) { return Find(nameOrPath, Filter{}); }
    // Whether the path ends with the name or path, at a '/' or at its start.
    static bool PathEndsWith(std::string_view path, std::string_view nameOrPath);
    // The paths of the shown buttons, one a line (for failure messages).
    static std::string Describe();
};

} // namespace Engine
