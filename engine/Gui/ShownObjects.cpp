/*
 * Takes snapshots of what stands on the screen and where. List goes through the root canvases and
 * projects rectangle centres with each canvas's event camera; Colliders does the like for 2D
 * colliders with a camera that draws their layer. Find and Describe work on a new List at each
 * call. Entries hold plain pointers to the objects and do not keep them alive.
 */
#include "engine/Gui/ShownObjects.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Camera.h"

namespace Engine
{

namespace
{
// Paths longer than this are cut at the top (deep hierarchies of the world).
constexpr size_t MAX_PATH = 160;

// The length is tested before a name is added, so a path may pass MAX_PATH by its last added name.
// Cutting at the top keeps the end, which is what PathEndsWith compares.
std::string PathOf(const GameObject& object)
{
    std::string path = object.Name();
    for (const Transform* up = object.GetTransform().Parent(); up != nullptr && path.size() < MAX_PATH;
         up = up->Parent())
        path = up->GetGameObject().Name() + "/" + path;
    return path;
}

// The centre of the rectangle on the screen, seen through the canvas's event camera.
Vector2 ScreenCentre(const RectTransform& rect, const Canvas& canvas)
{
    // Corners 0 and 2 are taken as opposite ones, so their midpoint is the centre of a rotated
    // rectangle too. Without an event camera the world position already counts as pixels.
    const auto corners = rect.WorldCorners();
    Vector3 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, 0.0f};
    if (const Camera* camera = canvas.EventCamera())
        centre = camera->WorldToScreenPoint(centre);
    return {centre.x, centre.y};
}

bool OnScreen(Vector2 at)
{
    return at.x >= 0.0f && at.y >= 0.0f && at.x <= float(Screen::Width()) && at.y <= float(Screen::Height());
}
} // namespace

std::vector<ShownObjects::Shown> ShownObjects::List(const Filter& filter)
{
    std::vector<Shown> shown;
    for (Canvas* canvas : Canvas::AllCanvases())
    {
        // A nested canvas's objects are reached through its root; listing them here again would
        // give duplicates.
        if (!canvas->IsRootCanvas())
            continue;
        const auto add = [&](GameObject& object)
        {
            const auto* rect = object.GetComponent<RectTransform>();
            if (rect == nullptr || !object.ActiveInHierarchy())
                return;
            const Vector2 at = ScreenCentre(*rect, *canvas);
            if (filter.OnScreenOnly && !OnScreen(at))
                return;
            shown.push_back({object.Name(), PathOf(object), at, &object});
        };
        if (filter.ButtonsOnly)
        {
            for (Button* button : canvas->GetGameObject().GetComponentsInChildren<Button>())
            {
                // TakingTapsOnly matters in this branch only; with ButtonsOnly off it has no
                // effect.
                if (!filter.TakingTapsOnly || button->IsInteractable())
                    add(button->GetGameObject());
            }
        }
        else
        {
            for (RectTransform* rect : canvas->GetGameObject().GetComponentsInChildren<RectTransform>())
                add(rect->GetGameObject());
        }
    }
    return shown;
}

std::vector<ShownObjects::Shown> ShownObjects::Colliders(bool onScreenOnly)
{
    std::vector<Shown> shown;
    const std::vector<Camera*>& cameras = Camera::AllCameras();
    for (Collider2D* collider : Collider2D::All())
    {
        GameObject& object = collider->GetGameObject();
        Vector3 centre = object.GetTransform().Position();
        // The box's offset is in local units, so it goes through the transform; other colliders
        // are placed at their object's position.
        if (const auto* box = dynamic_cast<const BoxCollider2D*>(collider))
            centre = object.GetTransform().TransformPoint({box->Offset().x, box->Offset().y, 0.0f});
        const Camera* seenBy = nullptr;
        // Runs from the back of the list and stops at the first camera whose mask has the layer's
        // bit, for example bit value 32 for layer 5.
        for (auto it = cameras.rbegin(); it != cameras.rend() && seenBy == nullptr; ++it)
        {
            if (((*it)->CullingMask() & (1u << uint32_t(object.Layer()))) != 0)
                seenBy = *it;
        }
        // With no such camera there is no screen position, so the collider is left out even when
        // onScreenOnly is false.
        if (seenBy == nullptr)
            continue;
        const Vector3 screen = seenBy->WorldToScreenPoint(centre);
        const Vector2 at{screen.x, screen.y};
        if (!onScreenOnly || OnScreen(at))
            shown.push_back({object.Name(), PathOf(object), at, &object});
    }
    return shown;
}

std::optional<ShownObjects::Shown> ShownObjects::Find(std::string_view nameOrPath, const Filter& filter)
{
    for (Shown& object : List(filter))
    {
        if (PathEndsWith(object.Path, nameOrPath))
            return std::move(object);
    }
    return std::nullopt;
}

// The size test comes first because the subtractions are unsigned and would wrap. "Buy" matches
// "Panel/Buy" but not "Panel/BigBuy", where the character before the match is 'g' and not '/'.
bool ShownObjects::PathEndsWith(std::string_view path, std::string_view nameOrPath)
{
    return path.size() >= nameOrPath.size() &&
           path.compare(path.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
           (path.size() == nameOrPath.size() || path[path.size() - nameOrPath.size() - 1] == '/');
}

std::string ShownObjects::Describe()
{
    std::string text;
    // Uses the default filter, so buttons that are off the screen or not interactable are missing
    // from the text.
    for (const Shown& button : List())
        text += "'" + button.Path + "'\n";
    return text;
}

} // namespace Engine
