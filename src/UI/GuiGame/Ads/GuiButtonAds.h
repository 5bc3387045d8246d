#pragma once

#include "Plugins/AdSlot/AdButtons.h"
#include "UI/GuiGame/GuiButton.h"
#include "engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Ostrel::Shared
{
class LocalizedMeshText;
class LocalizedText;
} // namespace Ostrel::Shared

namespace Ostrel::Game
{

// The button of every control that offers a rewarded ad. Five times a second it asks the ads
// manager whether an ad can be shown: ready, it shows its own caption and can be pressed; not
// ready yet, or no ad at all, it shows the matching status caption (30001010, 30001000) and
// cannot be pressed. Its own caption is the one the template gave it, unless a caller sets one.
// The captions go to whichever text the template has: a screen text, or a world-space text on the
// panels over the port.
class GuiButtonAds : public GuiButton
{
public:
    GuiButtonAds() = default;
    // text: the template's caption label, whose caption becomes the own one when the button wakes.
    explicit GuiButtonAds(Shared::LocalizedText* text);
    // The same with a world-space caption.
    explicit GuiButtonAds(Shared::LocalizedMeshText* sceneText);
    // A copy (a copied template) has the same checks, state and caption, on the copy's caption
    // label once cloned.
    GuiButtonAds(const GuiButtonAds& other);

    // The text that shows the captions (the template's caption label).
    void SetCaptionText(Shared::LocalizedText* text);
    Shared::LocalizedText* CaptionText() const { return m_Text.Get(); }
    void SetSceneCaptionText(Shared::LocalizedMeshText* text);
    Shared::LocalizedMeshText* SceneCaptionText() const { return m_SceneText.Get(); }
    // The ads checks: the ads manager's by default (before the button wakes).
    void SetChecks(std::function<bool()> isAvailable, std::function<bool()> isReady);

    // Polling on: the next check after 0.2 s.
    void EnableAdsChecking() { m_State.EnableAdsChecking(); }
    // Polling off: caption and state stay as they are.
    void DisableAdsChecking() { m_State.DisableAdsChecking(); }
    // The own caption as a literal: shown at once while an ad is ready, else at the next check,
    // which comes in the next frame.
    void SetText(const std::string& text);
    // The own caption as a text id: shown at once while an ad is ready.
    void SetText(int32_t textId);
    void SetOriginalText();
    bool AdsReady() const { return m_State.AdsReady(); }
    const AdsButtonState& State() const { return m_State; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void Update() override;

private:
    // Puts the state's caption on the text and its interactable flag on the button.
    void Apply();

    AdsButtonState m_State;
    Engine::WeakRef<Shared::LocalizedText> m_Text;
    Engine::WeakRef<Shared::LocalizedMeshText> m_SceneText;
    uint64_t m_ShownVersion = 0;
};

} // namespace Ostrel::Game
