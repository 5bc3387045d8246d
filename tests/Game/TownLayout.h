#pragma once

// Where the panels over the port and the HUD stand on the screen, for the layout rules a player
// needs: every panel whole inside the screen's width, no two buttons over one another, no button of
// the port under the HUD, the port's tap targets (the dog) free, and every button a panel shows
// drawn over the port's pictures.
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"

#include <algorithm>
#include <string>
#include <vector>

namespace GameTests
{

// A rectangle on the screen in pixels, from the top left.
struct ScreenBox
{
    std::string Path;
    float X0 = 0.0f, Y0 = 0.0f, X1 = 0.0f, Y1 = 0.0f;
    const Engine::GameObject* Object = nullptr;

    bool Overlaps(const ScreenBox& other, float margin = 0.0f) const
    {
        return X0 + margin < other.X1 && other.X0 + margin < X1 && Y0 + margin < other.Y1 &&
               other.Y0 + margin < Y1;
    }
    // Some of it on the screen.
    bool OnScreen() const
    {
        return X1 > 0.0f && Y1 > 0.0f && X0 < float(Engine::Screen::Width()) &&
               Y0 < float(Engine::Screen::Height());
    }
    std::string Describe() const
    {
        return Path + " [" + std::to_string(int(X0)) + ", " + std::to_string(int(Y0)) + " - " +
               std::to_string(int(X1)) + ", " + std::to_string(int(Y1)) + "]";
    }
};

class TownLayout
{
public:
    // The names from the scene's root down, joined by '/'.
    static std::string PathOf(const Engine::GameObject& object)
    {
        std::string path = object.Name();
        for (const Engine::Transform* up = object.GetTransform().Parent(); up != nullptr; up = up->Parent())
            path = up->GetGameObject().Name() + "/" + path;
        return path;
    }

    static ScreenBox BoxOf(const Engine::RectTransform& rect, const Engine::Canvas& canvas)
    {
        const auto corners = rect.WorldCorners();
        Engine::Vector3 low = corners[0], high = corners[2];
        if (const Engine::Camera* camera = canvas.EventCamera())
        {
            low = camera->WorldToScreenPoint(low);
            high = camera->WorldToScreenPoint(high);
        }
        const float height = float(Engine::Screen::Height());
        return {PathOf(rect.GetGameObject()),     std::min(low.x, high.x),
                height - std::max(low.y, high.y), std::max(low.x, high.x),
                height - std::min(low.y, high.y), &rect.GetGameObject()};
    }

    // The port's panels: the enabled world-space root canvases under a town ("Port.…").
    static std::vector<const Engine::Canvas*> PortPanels()
    {
        std::vector<const Engine::Canvas*> panels;
        for (const Engine::Canvas* canvas : Engine::Canvas::AllCanvases())
        {
            if (canvas->IsRootCanvas() && !canvas->IsOverlay() && canvas->Enabled() &&
                canvas->GetGameObject().ActiveInHierarchy() &&
                PathOf(canvas->GetGameObject()).rfind("Port.", 0) == 0)
                panels.push_back(canvas);
        }
        return panels;
    }

    // The HUD and the screens: the enabled overlay root canvases.
    static std::vector<const Engine::Canvas*> Overlays()
    {
        std::vector<const Engine::Canvas*> overlays;
        for (const Engine::Canvas* canvas : Engine::Canvas::AllCanvases())
        {
            if (canvas->IsRootCanvas() && canvas->IsOverlay() && canvas->Enabled() &&
                canvas->GetGameObject().ActiveInHierarchy())
                overlays.push_back(canvas);
        }
        return overlays;
    }

    // Whether a tap can reach the button: a shown picture of it or below it takes taps.
    static bool TakesTaps(const Engine::Button& button)
    {
        for (const Engine::Graphic* graphic :
             button.GetGameObject().GetComponentsInChildren<Engine::Graphic>())
        {
            if (graphic->RaycastTarget() && graphic->Enabled())
                return true;
        }
        return false;
    }

    // The shown buttons of the canvases that a tap reaches, on the screen.
    static std::vector<ScreenBox> Buttons(const std::vector<const Engine::Canvas*>& canvases)
    {
        std::vector<ScreenBox> boxes;
        for (const Engine::Canvas* canvas : canvases)
        {
            for (const Engine::Button* button :
                 canvas->GetGameObject().GetComponentsInChildren<Engine::Button>())
            {
                const auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>();
                if (rect == nullptr || !button->GetGameObject().ActiveInHierarchy() || !TakesTaps(*button))
                    continue;
                ScreenBox box = BoxOf(*rect, *canvas);
                if (box.OnScreen())
                    boxes.push_back(std::move(box));
            }
        }
        return boxes;
    }

    // The drawn pictures and texts of the canvases (shown, not see-through), on the screen.
    static std::vector<ScreenBox> Graphics(const std::vector<const Engine::Canvas*>& canvases)
    {
        std::vector<ScreenBox> boxes;
        for (const Engine::Canvas* canvas : canvases)
        {
            for (const Engine::Graphic* graphic :
                 canvas->GetGameObject().GetComponentsInChildren<Engine::Graphic>())
            {
                const auto* rect = graphic->GetGameObject().GetComponent<Engine::RectTransform>();
                if (rect == nullptr || !graphic->Enabled() || !graphic->GetGameObject().ActiveInHierarchy() ||
                    graphic->DrawColor().a <= 0.01f)
                    continue;
                ScreenBox box = BoxOf(*rect, *canvas);
                if (box.OnScreen())
                    boxes.push_back(std::move(box));
            }
        }
        return boxes;
    }

    // The box of a 2D collider (a tap target of the world) on the screen.
    static ScreenBox BoxOf(const Engine::BoxCollider2D& collider, const Engine::Camera& camera)
    {
        const Engine::Rect local = collider.LocalRect();
        const Engine::Transform& t = collider.GetTransform();
        const Engine::Vector3 low = camera.WorldToScreenPoint(t.TransformPoint({local.x, local.y, 0.0f}));
        const Engine::Vector3 high =
            camera.WorldToScreenPoint(t.TransformPoint({local.XMax(), local.YMax(), 0.0f}));
        const float height = float(Engine::Screen::Height());
        return {PathOf(collider.GetGameObject()), std::min(low.x, high.x),
                height - std::max(low.y, high.y), std::max(low.x, high.x),
                height - std::min(low.y, high.y), &collider.GetGameObject()};
    }

    // The pixels inside the box where the drawing over the port (the panels and the HUD, drawn
    // opaque the same over either backdrop) differs from the whole picture: the port's art lies
    // over them there.
    static int32_t Covered(const ScreenBox& box, const Engine::PixelImage& whole,
                           const Engine::PixelImage& overBlack, const Engine::PixelImage& overWhite,
                           int32_t tolerance = 10)
    {
        int32_t covered = 0;
        for (int32_t y = std::max(0, int32_t(box.Y0) + 1); y < std::min(whole.height, int32_t(box.Y1) - 1);
             ++y)
            for (int32_t x = std::max(0, int32_t(box.X0) + 1); x < std::min(whole.width, int32_t(box.X1) - 1);
                 ++x)
            {
                const uint32_t panel = overBlack.At(x, y);
                if (!Close(panel, overWhite.At(x, y), 2))
                    continue;
                covered += Close(panel, whole.At(x, y), tolerance) ? 0 : 1;
            }
        return covered;
    }

    static bool Close(uint32_t a, uint32_t b, int32_t tolerance)
    {
        for (const int32_t shift : {24, 16, 8})
        {
            const int32_t x = int32_t((a >> shift) & 0xff), y = int32_t((b >> shift) & 0xff);
            if (std::abs(x - y) > tolerance)
                return false;
        }
        return true;
    }

    // Whether one object lies below the other.
    static bool Nested(const ScreenBox& a, const ScreenBox& b)
    {
        return a.Path.rfind(b.Path + "/", 0) == 0 || b.Path.rfind(a.Path + "/", 0) == 0;
    }
};

} // namespace GameTests
