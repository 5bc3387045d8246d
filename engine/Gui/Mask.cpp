/*
 * Clips to the object's RectTransform, or to RectMask's own rectangle when there is none, and
 * stays attached to that RectTransform until destroyed.
 */
#include "engine/Gui/Mask.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

namespace Engine
{

Rect Mask::LocalRect() const
{
    const RectTransform* rect = RectTransform::Of(GetGameObject());
    return rect != nullptr ? rect->GetRect() : RectMask::LocalRect();
}

void Mask::Awake()
{
    RectTransform::AttachComponent(*this);
}

void Mask::OnDestroy()
{
    RectTransform::DetachComponent(*this);
}

} // namespace Engine
