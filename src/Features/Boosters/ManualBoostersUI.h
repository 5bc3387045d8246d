#pragma once

#include "Shared/DateTime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Booster;
class SimUnit;

namespace SceneUI
{

class BoostersPanelView;

// The manual boosters of one unit (one per captain slot, at most three shown): a ready booster is
// a button, a running or cooling one an indicator whose fill is the remaining fraction. One tap
// starts every ready booster, their floating texts 0.5 s apart; a VIP player's ready boosters
// start by themselves every 3 to 6 s while the panel is active. The panel refreshes every 0.5 s
// while visible and 0.05 s after a press. Plain logic stepped by its owner's frame.
class ManualBoostersUI
{
public:
    static constexpr int32_t MAX_SHOWN = 3;
    static constexpr float REFRESH_INTERVAL = 0.5f;
    static constexpr float PRESS_REFRESH_DELAY = 0.05f;
    static constexpr float FLYOVER_INTERVAL = 0.5f;
    // A uniform draw in [0, 1] (the engine's random source by default).
    using Draw = std::function<float()>;

    explicit ManualBoostersUI(BoostersPanelView& view, Draw draw = {});

    // Restarts the panel on the unit from a clean state (nullptr: nothing shown).
    void Activate(SimUnit* unit);
    // The panel object is no longer active: its timed steps stop.
    void Deactivate();
    bool IsActive() const { return m_Active; }
    void SetVisible(bool visible) { m_Visible = visible; }
    bool IsVisible() const { return m_Visible; }

    // One frame: the refresh, the VIP auto-press, the pending floating texts. now is the frame's
    // UTC time.
    void Update(float deltaTime, Ostrel::Shared::DateTime now, bool isVip);
    // The buttons' press handler: every ready booster starts, whatever was pressed.
    void OnPress(int32_t index);
    void UpdateBoosters(Ostrel::Shared::DateTime now);

    // The remaining fraction of a booster's run (or cooldown), clamped to [0, 1].
    static float Fraction(const Booster& booster, Ostrel::Shared::DateTime now);

    bool ButtonShown(int32_t index) const { return m_Items[size_t(index)].Button; }
    bool IndicatorShown(int32_t index) const { return m_Items[size_t(index)].Indicator; }

private:
    struct Item
    {
        const Booster* Seen = nullptr;
        bool Button = false;
        bool Indicator = false;
        bool CooldownLook = false;
    };
    struct PendingText
    {
        float Delay;
        int32_t Index;
        std::string Text;
    };

    void Init();
    Booster* BoosterAt(int32_t index) const;
    int32_t Shown() const;
    bool OnPressInternal(int32_t index, float delay);
    void SyncBoosterListItem(int32_t index);
    void UpdateItem(int32_t index, Ostrel::Shared::DateTime now);
    void ShowButton(int32_t index, const Booster& booster);
    void HideButton(int32_t index);
    void ShowIndicator(int32_t index, const Booster& booster);
    void HideIndicator(int32_t index);
    void ShowProgress(int32_t index, const Booster& booster, Ostrel::Shared::DateTime now);
    void UpdateVIPBoosters();
    void StepTexts(float deltaTime);

    BoostersPanelView& m_View;
    Draw m_Draw;
    SimUnit* m_Unit = nullptr;
    std::array<Item, MAX_SHOWN> m_Items{};
    std::vector<PendingText> m_Texts;
    bool m_Active = false;
    bool m_Visible = false;
    bool m_Logged = false;
    float m_RefreshWait = 0.0f;
    float m_PressRefreshWait = -1.0f;
    float m_VipWait = -1.0f;
    int32_t m_VipFrames = 0;
};

} // namespace SceneUI
