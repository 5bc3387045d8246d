#pragma once

#include "engine/Anim/Targets.h"
#include "engine/Core/Component.h"

namespace Engine
{

// Settings for a whole GUI subtree: its opacity (multiplied with the groups above), whether its
// controls can be used and whether its graphics take pointers (both also needing every group above,
// unless IgnoreParentGroups starts afresh here). A disabled group has no effect. Fades reach its
// alpha through the alpha target.
class CanvasGroup : public Component, public IAlphaTarget
{
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float GetAlpha() const override { return m_Alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha) override;
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_IgnoreParentGroups = ignore; }

    // What a subtree gets from the groups above it: opacity and the two permissions.
    struct State
    {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The state below this group, given the state above it.
    State Apply(const State& above) const;
    // The state the groups above a component (and on its own object) give it now (a walk up the
    // hierarchy, for checks that cannot wait for the next canvas update).
    static State StateAt(const Component& component);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Engine
