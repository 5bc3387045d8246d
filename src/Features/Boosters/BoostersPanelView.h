#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Booster;

namespace SceneUI
{

// What the manual boosters panel draws and whom it tells: the three buttons, the three indicators
// with their fill, the floating texts and the booster hand hint. The unit overlays implement it
// over their widgets; tests record the calls.
class BoostersPanelView
{
public:
    virtual ~BoostersPanelView() = default;
    virtual void ShowButton(int32_t /*index*/, const Booster& /*booster*/) {}
    virtual void HideButton(int32_t /*index*/) {}
    // cooldown: the indicator's cooldown look (else the running look).
    virtual void ShowIndicator(int32_t /*index*/, const Booster& /*booster*/, bool /*cooldown*/) {}
    virtual void SetIndicatorFill(int32_t /*index*/, float /*fraction*/) {}
    virtual void HideIndicator(int32_t /*index*/) {}
    // The floating world text over the button at index.
    virtual void ShowFlyover(int32_t /*index*/, std::string_view /*text*/) {}
    virtual std::string EffectText(int32_t /*textId*/) { return {}; }
    // The booster hand hint held by a button index.
    virtual bool CanShowHint() { return false; }
    virtual bool HintShownFor(int32_t /*index*/) { return false; }
    virtual void ShowHint(int32_t /*index*/) {}
    virtual void CancelHint(int32_t /*index*/) {}
    virtual void FinishHint(int32_t /*index*/) {}
};

} // namespace SceneUI
