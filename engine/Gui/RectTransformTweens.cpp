// The tweens of GUI rectangles (declared with the other tweens in engine/Tween/Tweens.h).
#include "engine/Gui/RectTransform.h"
#include "engine/Tween/Tweens.h"

namespace Engine
{

Tween Tweens::AnchorPos(RectTransform& target, Vector2 to, float duration)
{
    // Both closures keep this bare pointer rather than a copy of the rectangle, so it has to stay
    // valid whenever the tween reads or writes through them.
    RectTransform* rect = &target;
    Tween tween = To([rect] { return rect->AnchoredPosition(); },
                     [rect](Vector2 position) { rect->SetAnchoredPosition(position); }, to, duration);
    tween.SetTarget(rect);
    return tween;
}

// Same pattern as AnchorPos: the getter reads the live size delta and the setter writes it back.
Tween Tweens::SizeDelta(RectTransform& target, Vector2 to, float duration)
{
    RectTransform* rect = &target;
    Tween tween = To([rect] { return rect->SizeDelta(); }, [rect](Vector2 size) { rect->SetSizeDelta(size); },
                     to, duration);
    tween.SetTarget(rect);
    return tween;
}

} // namespace Engine
