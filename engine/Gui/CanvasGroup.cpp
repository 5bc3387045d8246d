/*
 * Combines nested groups in two directions: Apply takes one step down during the canvas walk,
 * while StateAt climbs from a component and gathers the groups itself. Their rules have to stay in
 * step, or an immediate check would disagree with the laid-out state.
 */
#include "engine/Gui/CanvasGroup.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>

namespace Engine
{

void CanvasGroup::SetAlpha(float alpha)
{
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Opacities multiply, so 0.5 inside 0.5 gives 0.25, while one refusal above is enough to withhold
// a permission.
CanvasGroup::State CanvasGroup::Apply(const State& above) const
{
    if (!Enabled())
        return above;
    if (m_IgnoreParentGroups)
        return {m_Alpha, m_Interactable, m_BlocksRaycasts};
    return {above.alpha * m_Alpha, above.interactable && m_Interactable,
            above.blocksRaycasts && m_BlocksRaycasts};
}

CanvasGroup::State CanvasGroup::StateAt(const Component& component)
{
    // Groups from the object upwards: each multiplies in, until one ignores those above it.
    State state;
    for (const Transform* at = &component.GetTransform(); at != nullptr; at = at->Parent())
    {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled())
            continue;
        state.alpha *= group->m_Alpha;
        state.interactable = state.interactable && group->m_Interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->m_BlocksRaycasts;
        // Stops only after this group's own values are in, matching Apply, which then returns them
        // alone.
        if (group->m_IgnoreParentGroups)
            break;
    }
    return state;
}

void CanvasGroup::Awake()
{
    RectTransform::AttachComponent(*this);
}

void CanvasGroup::OnDestroy()
{
    RectTransform::DetachComponent(*this);
}

} // namespace Engine
