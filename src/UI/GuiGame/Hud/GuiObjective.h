#pragma once

#include "Shared/SettingsID.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{
class CanvasGroup;
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// The status bar's panel of the current tutorial objective. The objective (a text id or a plain
// text) belongs to one region, a town, and shows only while that region is active, each time with
// a short pop-in: from 4x down to 0.75x in 0.4 s, settling at 1x by 0.5 s, fully opaque after
// 0.2 s (scaled time). While the league panel is not visible the panel takes its place.
class GuiObjective : public Engine::Component
{
public:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float DROP_TIME = 0.4f;
    static constexpr float ALPHA_TIME = 0.2f;
    static constexpr float START_SCALE = 4.0f;
    static constexpr float LOW_SCALE = 0.75f;

    struct Parts
    {
        // The place the panel takes while the league panel is not visible.
        Engine::Transform* LeaderboardActivePos = nullptr;
        Engine::CanvasGroup* Frame = nullptr;
        Engine::GameObject* Icon = nullptr;
        Engine::Image* SuccessIcon = nullptr;
        Shared::LocalizedText* ObjectiveText = nullptr;
    };
    void SetParts(const Parts& parts) { m_Parts = parts; }

    // Stores the objective (a text id, clearing the plain text; or a plain text, keeping the id)
    // and its region; shows it with the pop-in when the panel runs and the region is the active
    // one. isFirstShow has no effect.
    void ShowObjective(int32_t text, const Shared::SettingsID& objectiveRegion, bool isFirstShow);
    void ShowObjective(std::string_view text, const Shared::SettingsID& objectiveRegion, bool isFirstShow);
    // No objective any more: the panel hides.
    void ObjectiveFinished();
    // Called every frame with the league panel's visibility; acts on a change only.
    void AdjustPos(bool leaderboardActive);
    // The region became active: the objective shows again when it belongs to it, else the panel
    // hides. Nothing before the panel's first frame.
    void Restore(const Shared::SettingsID& region);
    void OnRegionActivation(const Shared::SettingsID& region) { Restore(region); }
    void OnRegionDeactivation(const Shared::SettingsID& region);

    // The panel's frame scale and alpha for a time into the pop-in.
    static float FadeScale(float t);
    static float FadeAlpha(float t);

    bool IsObjectiveActive() const { return m_IsActive; }
    int32_t TextID() const { return m_Text; }
    const std::string& TextString() const { return m_TextString; }
    const Shared::SettingsID& ObjectiveRegion() const { return m_ObjectiveRegion; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool IsActiveRegion(const Shared::SettingsID& region) const;
    void SetFrameShown(bool shown) const;
    Engine::Routine ShowRoutine(int32_t textID, std::string text);
    void Finish();
    Engine::Routine FadeIn();

    Parts m_Parts;
    bool m_Initialized = false;
    bool m_IsActive = false;
    int32_t m_Text = 0;
    std::string m_TextString;
    Shared::SettingsID m_ObjectiveRegion;
    Engine::Vector3 m_OrigPos;
    bool m_LeaderboardActive = false;
};

} // namespace Ostrel::Game
