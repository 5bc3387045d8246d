/*
 * Draws the ad offer and the explanation bubble, and wires both to the objects that decide when
 * they appear. The constructor builds the widgets first and then initialises the rules, which
 * drive the drawing back through the view overrides and the show callback. Taps go the other way:
 * each button's listener calls into m_Offer or m_Hint. Both plates start inactive and stay so
 * until their rules ask for them.
 */
#include "Features/Boosters/BoostersOfferWidget.h"

#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneWidgetBuilders.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"

namespace SceneUI
{
namespace
{

using Ostrel::Game::GuiLayout;
using Ostrel::Game::GuiStyle;
using Ostrel::Game::GuiWidgets;

// Returns the button without a listener, because the two plates close differently: the offer's
// goes to m_Offer.Close and the bubble's to m_Hint.Close.
SimpleButtonUI* AddClose(Engine::Transform& parent)
{
    return SceneWidgetBuilders::BuildSimpleButton("Close", parent,
                                                  GuiLayout::At({1.0f, 1.0f}, {-8.0f, -8.0f}, {56.0f, 56.0f}),
                                                  LowProductionOfferHelp::ART_CLOSE, {});
}

} // namespace

LowProductionOfferHelp::LowProductionOfferHelp(Engine::Transform& parent, const Setup& setup,
                                               int32_t hintTextId, BoostersAds& ads)
    : m_Offer(*this, ads), m_Hint(setup.Name,
                                  [this](bool show)
                                  {
                                      // The lambda reads m_HintObject when it is called, not when
                                      // it is created, so it can be handed to m_Hint before
                                      // BuildHint has run. The pointer is declared before m_Hint
                                      // and starts null, so an early call does nothing.
                                      if (m_HintObject != nullptr)
                                          m_HintObject->SetActive(show);
                                  })
{
    // Both plates must exist before the two Init calls below: m_Hint.Init calls the show callback
    // at once, and the offer's texts go into labels that BuildOffer creates.
    BuildOffer(parent, setup.OfferPosition);
    BuildHint(parent, setup.HintPosition, hintTextId);
    // The grant belongs to the town: it holds even when the offer is gone before the ad ends.
    if (::SimPort* port = setup.Port)
        m_Offer.RegisterCallback([port] { port->AdsProductionBoost(); });
    // Init also clears the stored closed mark, so a new help with the same setup.Name can show its
    // bubble again even if the player closed an earlier one.
    m_Hint.Init();
    const Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    const Ostrel::Game::GenericSettings* generic = settings != nullptr ? settings->Generic.get() : nullptr;
    // The offer needs both the ad booster, for its value and duration, and the generic settings,
    // for its timing. Without either one m_Offer is left uninitialised and the plate hidden, while
    // the bubble works as usual.
    if (setup.AdBooster != nullptr && generic != nullptr)
        m_Offer.Init(setup.AdBooster->ValueText(), setup.AdBooster->MaxDurationInSeconds(),
                     generic->AdsLowProductionShowCooldown, generic->AdsLowProductionShowDuration);
    else
        ShowPanel(false);
}

LowProductionOfferHelp::~LowProductionOfferHelp() = default;

void LowProductionOfferHelp::BuildOffer(Engine::Transform& parent, Engine::Vector2 position)
{
    Engine::RectTransform* plate =
        GuiWidgets::AddRect("Low Production Offer", parent, GuiLayout::Centered(position, OFFER_SIZE));
    GuiWidgets::AddImage(*plate, ART_OFFER, Engine::Color::White(), Engine::Image::Type::Sliced);
    Engine::Transform& at = plate->GetTransform();
    // The caption along the top, left of the close button; the ad button below it at the left,
    // the boost's value and duration at its right.
    GuiWidgets::AddLabel("Caption", at, GuiLayout::At({0.0f, 1.0f}, {20.0f, -14.0f}, {270.0f, 40.0f}),
                         OFFER_CAPTION_ID, 28.0f, GuiStyle::Copper)
        ->SetBestFit(true, 18.0f, 28.0f);
    m_AdButton = SceneWidgetBuilders::BuildSimpleButton(
        "Watch Ad", at, GuiLayout::At({0.0f, 0.0f}, {20.0f, 18.0f}, {110.0f, 90.0f}),
        SceneWidgetBuilders::ART_BUTTON_GOLD, SceneWidgetBuilders::ART_AD);
    // The listener captures this, so the help must stay alive for as long as the button can be
    // tapped. The same holds for the close buttons of both plates.
    m_AdButton->AddListener(std::function<void()>([this] { m_Offer.OnAds(); }));
    // Text id 0 is only a placeholder here and for the duration below; SetTexts writes the actual
    // strings.
    m_Value = GuiWidgets::AddLabel("Value", at, GuiLayout::At({0.0f, 0.0f}, {145.0f, 62.0f}, {200.0f, 48.0f}),
                                   0, 42.0f, GuiStyle::Grass);
    m_Value->SetOutline(3.0f, GuiStyle::Ink);
    m_Duration =
        GuiWidgets::AddLabel("Duration", at, GuiLayout::At({0.0f, 0.0f}, {145.0f, 22.0f}, {200.0f, 36.0f}), 0,
                             28.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    AddClose(at)->AddListener(std::function<void()>([this] { m_Offer.Close(); }));
    m_OfferObject = &plate->GetGameObject();
    m_OfferObject->SetActive(false);
}

void LowProductionOfferHelp::BuildHint(Engine::Transform& parent, Engine::Vector2 position, int32_t textId)
{
    Engine::RectTransform* bubble =
        GuiWidgets::AddRect("Low Production Hint", parent, GuiLayout::Centered(position, HINT_SIZE));
    GuiWidgets::AddImage(*bubble, ART_HINT);
    Engine::Transform& at = bubble->GetTransform();
    // The words beside the warning sign, above the tail, clear of the close button.
    Ostrel::Shared::LocalizedText* text =
        GuiWidgets::AddLabel("Text", at, GuiLayout::Fill(66.0f, 42.0f, 70.0f, 12.0f), textId, 26.0f,
                             GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    text->SetWrap(true);
    // Best fit lets a long translation shrink from size 26 down to 18 inside the fixed bubble.
    text->SetBestFit(true, 18.0f, 26.0f);
    AddClose(at)->AddListener(std::function<void()>([this] { m_Hint.Close(); }));
    m_HintObject = &bubble->GetGameObject();
    m_HintObject->SetActive(false);
}

void LowProductionOfferHelp::ShowPanel(bool show)
{
    // Before BuildOffer has set the pointer this does nothing; ShowAdButton is guarded in the same
    // way.
    if (m_OfferObject != nullptr)
        m_OfferObject->SetActive(show);
}

void LowProductionOfferHelp::ShowAdButton(bool show)
{
    if (m_AdButton != nullptr)
        m_AdButton->Show(show);
}

// Requires BuildOffer to have run, since the labels are used without a null check. The constructor
// keeps this order by building before it initialises m_Offer.
void LowProductionOfferHelp::SetTexts(const std::string& value, const std::string& duration)
{
    m_Value->SetText(value);
    m_Duration->SetText(duration);
}

} // namespace SceneUI
