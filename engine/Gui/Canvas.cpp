/*
 * Lays out the GUI trees: enabled canvases register in one shared list, and UpdateCanvases runs
 * UpdateRoot for those with no enabled canvas above them. UpdateRoot settles the root's scale and
 * rectangle, then CanvasLayout walks down from it, so a nested canvas is handled within its root's
 * walk. The order is strictly from parent to child, because each level needs the finished
 * rectangle and group state of the one above. Scroll views step after all the walks.
 */
#include "engine/Gui/Canvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Render/Camera.h"

#include <algorithm>

namespace Engine
{

namespace
{
// Allocated on first use and never freed, so the list still exists if a canvas is disabled while
// the program shuts down.
std::vector<Canvas*>& Canvases()
{
    static auto* canvases = new std::vector<Canvas*>();
    return *canvases;
}

// Sets a transform's local placement, touching it only where it differs.
void Place(Transform& transform, Vector3 position, float scale)
{
    if (transform.LocalPosition() != position)
        transform.SetLocalPosition(position);
    // Canvas scaling stays in the plane, so z keeps a scale of 1.
    const Vector3 scales{scale, scale, 1.0f};
    if (transform.LocalScale() != scales)
        transform.SetLocalScale(scales);
    if (transform.LocalRotation() != Quaternion::Identity())
        transform.SetLocalRotation(Quaternion::Identity());
}
} // namespace

// The canvas update's walk down a root canvas: every rectangle from its parent's, sizes fitted,
// groups arranged before their children, canvas group state handed down.
class CanvasLayout
{
public:
    explicit CanvasLayout(float pixelsPerUnit) : m_PixelsPerUnit(pixelsPerUnit) {}

    void Walk(RectTransform& rect, const CanvasGroup::State& above) const
    {
        const CanvasGroup* group = rect.m_Group;
        const CanvasGroup::State state = group != nullptr ? group->Apply(above) : above;
        // The combined state is stored on each rectangle, so later readers need no walk up through
        // the groups.
        rect.m_GroupAlpha = state.alpha;
        rect.m_GroupInteractable = state.interactable;
        rect.m_GroupBlocksRaycasts = state.blocksRaycasts;
        rect.m_CanvasPixelsPerUnit = m_PixelsPerUnit;
        // The rectangle has its size by now, and the children have not been visited yet, so what
        // Arrange sets is seen when they are laid out.
        if (const LayoutGroup* layout = rect.m_Layout; layout != nullptr && layout->Enabled())
            layout->Arrange(rect);
        WalkChildren(rect.GetGameObject(), rect.GetRect(), state);
    }

private:
    void WalkChildren(const GameObject& parent, Rect parentRect, const CanvasGroup::State& state) const
    {
        // By index: a layout may show or hide a child, which makes the list again.
        const std::vector<const GameObject*>& shown = parent.ShownChildren();
        for (size_t i = 0; i < shown.size(); ++i)
        {
            const GameObject& object = *shown[i];
            if (i + 1 < shown.size())
                shown[i + 1]->Prefetch(); // while this one's subtree is laid out
            RectTransform* rect = RectTransform::Of(object);
            if (rect == nullptr)
            {
                // A plain object in between: its children hang from a point.
                WalkChildren(object, Rect{}, state);
                continue;
            }
            // The fitter runs after LayOut, so that its size replaces the one from the anchors,
            // and before Walk, so that the children see the fitted size.
            rect->LayOut(parentRect);
            if (const ContentSizeFitter* fitter = rect->m_Fitter; fitter != nullptr && fitter->Enabled())
                fitter->Fit(*rect);
            Walk(*rect, state);
        }
    }

    float m_PixelsPerUnit;
};

// Zero, negative and NaN factors become 1, which keeps the division by the factor in UpdateRoot
// valid.
void Canvas::SetScaleFactor(float factor)
{
    m_ScaleFactor = factor > 0.0f ? factor : 1.0f;
}

// A disabled canvas above does not count, so an enabled one below it is laid out as a root of its
// own.
bool Canvas::IsRootCanvas() const
{
    for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent())
    {
        const RectTransform* rect = RectTransform::Of(at->GetGameObject());
        if (rect != nullptr && rect->GetCanvas() != nullptr && rect->GetCanvas()->Enabled())
            return false;
    }
    return true;
}

// Keeps replacing the result on the way up, so the topmost enabled canvas wins; with none above,
// it is this one.
const Canvas* Canvas::RootCanvas() const
{
    const Canvas* root = this;
    for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent())
    {
        const RectTransform* rect = RectTransform::Of(at->GetGameObject());
        if (rect != nullptr && rect->GetCanvas() != nullptr && rect->GetCanvas()->Enabled())
            root = rect->GetCanvas();
    }
    return root;
}

bool Canvas::IsOverlay() const
{
    return GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
           (GetRenderMode() == RenderMode::ScreenSpaceCamera && DrawingCamera() == nullptr);
}

// The overlay test comes first, so a camera canvas that has fallen back to overlay gets nullptr
// and not the main camera.
Camera* Canvas::EventCamera() const
{
    if (IsOverlay())
        return nullptr;
    if (Camera* camera = WorldCamera())
        return camera;
    return Camera::Main();
}

Vector2 Canvas::Size() const
{
    const RectTransform* rect = RectTransform::Of(GetGameObject());
    return rect != nullptr ? rect->Size() : Vector2{};
}

const std::vector<Canvas*>& Canvas::AllCanvases()
{
    return Canvases();
}

void Canvas::Awake()
{
    RectTransform::AttachComponent(*this);
}

void Canvas::OnEnable()
{
    Canvases().push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Canvases(), this);
}

void Canvas::OnDestroy()
{
    RectTransform::DetachComponent(*this);
}

void Canvas::UpdateCanvases()
{
    const std::vector<Canvas*>& canvases = Canvases();
    // Goes by index because layout may show or hide objects, and a canvas enabled or disabled by
    // that changes this list, which would break iterators.
    for (size_t i = 0; i < canvases.size(); ++i)
    {
        if (canvases[i]->IsRootCanvas())
            canvases[i]->UpdateRoot();
    }
    ScrollRect::StepAll();
}

void Canvas::UpdateRoot()
{
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (rect == nullptr)
        return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // Without an enabled scaler the last value set stays in force.
    if (scaler != nullptr && scaler->Enabled())
        m_ReferencePixelsPerUnit = scaler->ReferencePixelsPerUnit;
    Transform& transform = GetTransform();
    const Camera* camera = DrawingCamera();
    if (GetRenderMode() == RenderMode::WorldSpace)
    {
        // With no parent rectangle, the anchors of a world canvas resolve against an empty one.
        const RectTransform* parent = rect->ParentRectTransform();
        rect->LayOut(parent != nullptr ? parent->GetRect() : Rect{});
    }
    else
    {
        // A screen canvas covers the screen (or its camera's viewport): its pivot sits at the
        // matching point of it, a canvas unit is ScaleFactor pixels.
        Vector2 pixels{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        if (camera != nullptr)
            pixels = camera->PixelRect().Size();
        // Has to come before the size below, which divides by the factor.
        if (scaler != nullptr && scaler->Enabled())
            SetScaleFactor(scaler->ScaleFactorFor(pixels));
        const Vector2 pivot = rect->Pivot();
        rect->m_DrivenByCanvas = true;
        // The size in canvas units: 1080 x 1920 pixels at a factor of 2 give 540 x 960.
        rect->m_DrivenSize = pixels / m_ScaleFactor;
        // World space is screen pixels here, so a centred pivot on a 1080 x 1920 screen lands at
        // (540, 960).
        if (camera == nullptr)
            Place(transform, {pixels.x * pivot.x, pixels.y * pivot.y, 0.0f}, m_ScaleFactor);
        else
        {
            const Rect view = camera->WorldRect();
            // World units covered by one pixel. A view 10 units high over 1000 pixels gives 0.01,
            // and with a scale factor of 2 a canvas unit is 0.02 world units. A viewport without
            // height falls back to 1.
            const float unitsPerPixel = pixels.y > 0.0f ? view.height / pixels.y : 1.0f;
            const float z = camera->GetTransform().Position().z + m_PlaneDistance;
            Place(transform, {view.x + view.width * pivot.x, view.y + view.height * pivot.y, z},
                  unitsPerPixel * m_ScaleFactor);
        }
    }
    // The root starts from the default state, full opacity with everything allowed, so only the
    // groups from here down have an effect.
    CanvasLayout(m_ReferencePixelsPerUnit).Walk(*rect, CanvasGroup::State{});
}

} // namespace Engine
