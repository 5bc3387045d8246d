#pragma once

class SimUnit;

namespace Ostrel::Game
{

// The manual boosters panel of a unit overlay (a dock's, the farm's, the stable's), made by the
// port world's host under the overlay's root (none by default: no boosters shown). The overlay
// activates it on its unit, reports its visibility and steps it every frame. Main thread only.
class IManualBoostersPanel
{
public:
    virtual ~IManualBoostersPanel() = default;
    // Restarts the panel on the unit from a clean state.
    virtual void Activate(::SimUnit* unit) = 0;
    // The overlay is gone: the panel's timed steps stop.
    virtual void Deactivate() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Update(float deltaTime) = 0;
};

// The parts of the farm's and the stable's low-production help that come with the ad offer: the
// one-time hint beside the warning and the rewarded-ad offer of a production booster. This base
// only keeps their state (the host makes the drawn ones), so the panels' rules run the same.
class LowProductionHelp
{
public:
    virtual ~LowProductionHelp() = default;
    virtual void ShowHint(bool show) { m_HintVisible = show; }
    virtual bool HintVisible() const { return m_HintVisible; }
    virtual void ActivateOffer(bool active) { m_OfferActive = active; }
    virtual bool OfferActive() const { return m_OfferActive; }
    // One step of the offer's timing (the panel's refresh, every 0.1 s).
    virtual void Update() {}

private:
    bool m_HintVisible = false;
    bool m_OfferActive = false;
};

} // namespace Ostrel::Game
