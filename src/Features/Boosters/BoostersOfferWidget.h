#pragma once

#include "Features/Boosters/BoostersAdOffer.h"
#include "Features/Boosters/BoostersBubble.h"
#include "Port/PortHost.h"

#include <memory>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace SceneUI
{

class SimpleButtonUI;

// The drawn low-production help of a farm or a stable: the explanation bubble beside the warning
// (one on screen game-wide, closed for the run by its button) and the rewarded-ad offer (the
// boost's value and duration, the ad button, a close button). A watched ad starts the town's ad
// production boost.
class LowProductionOfferHelp final : public Ostrel::Game::LowProductionHelp, private BoostersAdOfferView
{
public:
    static constexpr const char* ART_OFFER = "Art/SceneUI/AdOffer";
    static constexpr const char* ART_HINT = "Art/SceneUI/HintBubble";
    static constexpr const char* ART_CLOSE = "Art/Gui/Close";
    static constexpr int32_t OFFER_CAPTION_ID = 20208010;
    static constexpr int32_t FARM_HINT_ID = 20208011;
    static constexpr int32_t STABLE_HINT_ID = 20208012;
    static constexpr Engine::Vector2 OFFER_SIZE{360.0f, 170.0f};
    static constexpr Engine::Vector2 HINT_SIZE{380.0f, 170.0f};

    using Setup = Ostrel::Game::IPortHost::LowProductionHelpSetup;
    // hintTextId: the bubble's words (the farm's or the stable's). ads must outlive the help.
    LowProductionOfferHelp(Engine::Transform& parent, const Setup& setup, int32_t hintTextId,
                           BoostersAds& ads);
    ~LowProductionOfferHelp() override;

    void ShowHint(bool show) override { m_Hint.SetShown(show); }
    bool HintVisible() const override { return m_Hint.IsVisible(); }
    void ActivateOffer(bool active) override { m_Offer.Activate(active); }
    bool OfferActive() const override { return m_Offer.IsActive(); }
    void Update() override { m_Offer.Update(); }

    // The drawn parts, for the overlay's tests.
    SimpleButtonUI* AdButton() const { return m_AdButton; }
    Engine::GameObject* OfferObject() const { return m_OfferObject; }
    Engine::GameObject* HintObject() const { return m_HintObject; }
    LowProductionAdOffer& Offer() { return m_Offer; }
    LowProductionTutorialUI& Hint() { return m_Hint; }

private:
    void ShowPanel(bool show) override;
    void ShowAdButton(bool show) override;
    void SetTexts(const std::string& value, const std::string& duration) override;
    void BuildOffer(Engine::Transform& parent, Engine::Vector2 position);
    void BuildHint(Engine::Transform& parent, Engine::Vector2 position, int32_t textId);

    Engine::GameObject* m_OfferObject = nullptr;
    Engine::GameObject* m_HintObject = nullptr;
    SimpleButtonUI* m_AdButton = nullptr;
    Ostrel::Shared::LocalizedText* m_Value = nullptr;
    Ostrel::Shared::LocalizedText* m_Duration = nullptr;
    LowProductionAdOffer m_Offer;
    LowProductionTutorialUI m_Hint;
};

} // namespace SceneUI
