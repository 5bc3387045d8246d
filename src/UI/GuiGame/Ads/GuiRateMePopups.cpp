/*
 * Shows the rate-me question and its two follow-ups, while RateMeFlow decides from the player's
 * data what is allowed and what comes next. Buttons are wired in OnInitialize; a handler that
 * leads on closes its own screen first and then opens the next through the popup's manager. The
 * player is looked up at each step that needs one, and without a player that step's flow call is
 * left out.
 */
#include "UI/GuiGame/Ads/GuiRateMePopups.h"

#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/Ads/GuiAdsServices.h"
#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "User/Components/UserData.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{
namespace
{
// Wires a button's click to a handler for the popup's life.
void Wire(Engine::Button* button, std::function<void()> handler)
{
    // A template may lack the button. No handle is kept, so wire each button only once: a second
    // wiring would run the handler twice per click.
    if (button != nullptr)
        button->OnClick.Subscribe(std::move(handler));
}

// Opens the screen T of the popup's own manager over everything (hiding the previous one).
template <class T>
T* OpenNext(GuiScreen& from)
{
    // The popup's own manager comes first, so the flow also works in a scene without a
    // GuiGameMain; the main instance is the fallback.
    GuiGame* game = from.GetGuiGame() != nullptr ? from.GetGuiGame() : GuiGameMain::Instance();
    return game != nullptr ? game->OpenScreen<T>(true) : nullptr;
}
} // namespace

// ---- the question ----------------------------------------------------------------------------------

bool GuiRateMePopup::Show()
{
    const UserData* player = GuiAdsServices::Player();
    if (player == nullptr || !RateMeFlow::CanShow(*player))
        return false;
    // Unlike OpenNext, the question opens only on the main manager; without one the answer is
    // false even if the flow allows it.
    GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && main->OpenScreen<GuiRateMePopup>(true) != nullptr;
}

void GuiRateMePopup::OnInitialize()
{
    Wire(m_Parts.ButtonYes, [this] { OnYes(); });
    Wire(m_Parts.ButtonNo, [this] { OnNo(); });
    Wire(m_Parts.ButtonClose, [this] { Close(); });
}

void GuiRateMePopup::OnYes()
{
    // Closed first, so the question goes away even when no player is loaded. Only the YesPopup
    // answer opens a further screen here.
    Close();
    UserData* player = GuiAdsServices::Player();
    if (player != nullptr && RateMeFlow::OnQuestionYes(*player) == RateMeFlow::ENext::YesPopup)
        OpenNext<GuiRateMeYesPopup>(*this);
}

void GuiRateMePopup::OnNo()
{
    Close();
    OpenNext<GuiRateMeNoPopup>(*this);
}

// ---- the "no" popup ----------------------------------------------------------------------------------

void GuiRateMeNoPopup::OnInitialize()
{
    Wire(m_Parts.ButtonClose, [this] { Close(); });
    Wire(m_Parts.ButtonClose2, [this] { Close(); });
    Wire(m_Parts.ButtonFeedback, [this] { OnFeedback(); });
    Wire(m_Parts.ButtonReview, [this] { OnReview(); });
}

void GuiRateMeNoPopup::OnFeedback()
{
    Close();
    OpenNext<GuiFeedbackScreen>(*this);
}

void GuiRateMeNoPopup::OnReview()
{
    Close();
    if (UserData* player = GuiAdsServices::Player())
        RateMeFlow::OnReview(*player);
}

// ---- the "yes" popup ---------------------------------------------------------------------------------

bool GuiRateMeYesPopup::IsClosedByBackButton() const
{
    return ThanksShown();
}

bool GuiRateMeYesPopup::ThanksShown() const
{
    // Group02's own active flag is the state, so there is no second flag to keep in step. Without
    // a Group02 the answer stays false, and IsClosedByBackButton with it.
    return m_Parts.Group02 != nullptr && m_Parts.Group02->ActiveSelf();
}

void GuiRateMeYesPopup::OnInitialize()
{
    // Label and icon are filled once from the settings of this moment, while OnClaim reads the
    // reward again when it starts the claim.
    const Currency& reward = GenericSettingsAccess::Current().RateMeReward;
    if (m_Parts.RewardLabel != nullptr)
        m_Parts.RewardLabel->SetText(GuiStringBuilder::Get(reward));
    if (m_Parts.RewardIcon != nullptr)
        m_Parts.RewardIcon->SetSpritePath(GuiUtils::GetImage(reward));
    Wire(m_Parts.ButtonClaim, [this] { OnClaim(); });
    Wire(m_Parts.ButtonReview, [this] { OnReview(); });
    Wire(m_Parts.ButtonClose, [this] { Close(); });
    Wire(m_Parts.ButtonClose2, [this] { Close(); });
}

void GuiRateMeYesPopup::OnPreopen()
{
    // An earlier opening may have left the thanks up and the claim button off, so each opening
    // goes back to the reward group.
    if (m_Parts.Group01 != nullptr)
        m_Parts.Group01->SetActive(true);
    if (m_Parts.Group02 != nullptr)
        m_Parts.Group02->SetActive(false);
    if (m_Parts.ButtonClaim != nullptr)
        m_Parts.ButtonClaim->SetInteractable(true);
}

void GuiRateMeYesPopup::OnClaim()
{
    UserData* player = GuiAdsServices::Player();
    // While a claim is running a further call does nothing, even one that does not come through
    // the disabled button.
    if (player == nullptr || Engine::RoutineScheduler::Instance().IsRunning(m_Claim))
        return;
    if (m_Parts.ButtonClaim != nullptr)
        m_Parts.ButtonClaim->SetInteractable(false);
    // Captured as a plain pointer, so the icon must live as long as the claim routine can call
    // sendFlyovers. A missing icon or flyover layer just leaves out the flying icons.
    Engine::Transform* source = m_Parts.RewardIcon != nullptr ? &m_Parts.RewardIcon->GetTransform() : nullptr;
    auto sendFlyovers = [source](const CurrencyFlyovers& flyovers)
    {
        GuiGameMain* main = GuiGameMain::Instance();
        GuiFlyovers* layer = main != nullptr ? main->Flyovers() : nullptr;
        if (layer == nullptr || source == nullptr)
            return;
        // Every kind other than HardCurrency flies as MultiSoftCurrency, so a new kind needs its
        // own case here.
        const GuiFlyovers::EType type = flyovers.Kind == CurrencyFlyovers::EKind::HardCurrency
                                            ? GuiFlyovers::EType::HardCurrency
                                            : GuiFlyovers::EType::MultiSoftCurrency;
        layer->GenerateMulti(type, *source, {flyovers.SpreadX, flyovers.SpreadY}, flyovers.Scale,
                             flyovers.Count, flyovers.Interval, true);
    };
    m_Claim =
        StartCoroutine(RateMeFlow::ClaimReward(*player, GenericSettingsAccess::Current().RateMeReward,
                                               m_GroupSwitchDelay, sendFlyovers, [this] { ShowThanks(); }));
}

void GuiRateMeYesPopup::ShowThanks()
{
    if (m_Parts.Group01 != nullptr)
        m_Parts.Group01->SetActive(false);
    // From here on the back key may close the popup, until the next OnPreopen hides the group
    // again.
    if (m_Parts.Group02 != nullptr)
        m_Parts.Group02->SetActive(true);
}

void GuiRateMeYesPopup::OnReview()
{
    if (UserData* player = GuiAdsServices::Player())
        RateMeFlow::OnReview(*player);
    Close();
}

} // namespace Ostrel::Game
