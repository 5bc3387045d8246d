/*
 * Draws three booster slots and acts as the view of a ManualBoostersUI, which decides what each
 * slot shows. The overlay's calls and the button taps are forwarded to m_UI, and m_UI answers by
 * calling the Show, Hide and Set overrides here with a slot index. Each slot holds a button and an
 * indicator at the same spot. The panel also remembers which button it showed the hand hint for,
 * so that it can take that hand down again.
 */
#include "Features/Boosters/BoostersPanelWidget.h"

#include "Features/Boosters/ManualBoostersUI.h"
#include "Port/PortHost.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneWidgetBuilders.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameServices.h"
#include "User/Components/UserData.h"
#include "Utils/CachedDateTime.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"

namespace SceneUI
{
namespace
{

using Ostrel::Game::GuiLayout;
using Ostrel::Game::GuiWidgets;
using Hint = Ostrel::Game::IDockHints::Kind;

// The floating text starts a little above its button.
constexpr Engine::Vector3 FLYOVER_OFFSET{0.0f, 60.0f, 0.0f};

// A missing user service object, or one of another type, makes the cast yield null and counts as
// not VIP.
bool PlayerIsVip()
{
    const auto* data = dynamic_cast<const Ostrel::Game::UserData*>(Ostrel::Game::GameServices::User().get());
    return data != nullptr && data->IsVIP();
}

} // namespace

ManualBoostersPanel::ManualBoostersPanel(Engine::Transform& parent, Engine::Vector2 position)
    : m_Parent(parent)
{
    // Three slots at a spacing of 88 give a row 264 wide.
    const float width = SLOT_SPACING * float(m_Slots.size());
    Engine::RectTransform* row =
        GuiWidgets::AddRect("Manual Boosters", parent, GuiLayout::Centered(position, {width, BUTTON_SIZE}));
    m_Row = &row->GetGameObject();
    for (int32_t i = 0; i < int32_t(m_Slots.size()); ++i)
        BuildSlot(i, row->GetTransform());
    // The slots must be built first: the ManualBoostersUI constructor immediately hides every
    // button and indicator through this view, which dereferences the slot pointers.
    m_UI = std::make_unique<ManualBoostersUI>(*this);
    m_Row->SetActive(false);
}

ManualBoostersPanel::~ManualBoostersPanel() = default;

void ManualBoostersPanel::BuildSlot(int32_t index, Engine::Transform& row)
{
    Slot& slot = m_Slots[size_t(index)];
    // Subtracting 1, the middle index of three, centres the slots on the row: indices 0, 1 and 2
    // land at x = -88, 0 and 88. A different slot count would need another offset here.
    const Engine::Vector2 at{SLOT_SPACING * (float(index) - 1.0f), 0.0f};
    slot.Button = SceneWidgetBuilders::BuildSimpleButton("Booster " + std::to_string(index + 1), row,
                                                         GuiLayout::Centered(at, {BUTTON_SIZE, BUTTON_SIZE}),
                                                         ART_BUTTON, {});
    slot.ButtonIcon =
        GuiWidgets::AddPicture("Icon", slot.Button->Transform(), GuiLayout::Fill(14, 14, 14, 14));
    // m_UI is still null while the slots are being built; the listener reads it only when a tap
    // arrives, by which time the constructor has set it.
    slot.Button->AddListener(std::function<void()>([this, index] { m_UI->OnPress(index); }));

    Engine::RectTransform* indicator =
        GuiWidgets::AddRect("Booster Indicator " + std::to_string(index + 1), row,
                            GuiLayout::Centered(at, {INDICATOR_SIZE, INDICATOR_SIZE}));
    // The indicator shares the button's spot, so its background is kept from catching taps.
    GuiWidgets::AddImage(*indicator, ART_INDICATOR)->SetRaycastTarget(false);
    slot.Ring = GuiWidgets::AddPicture("Ring", indicator->GetTransform(), GuiLayout::Fill(), ART_RING);
    // The filled type is what makes SetFillAmount draw a partial ring; the sweep starts at the
    // top.
    slot.Ring->SetType(Engine::Image::Type::Filled);
    slot.Ring->SetFillMethod(Engine::Image::FillMethod::Radial360);
    slot.Ring->SetFillOrigin(Engine::Image::RadialTop);
    slot.IndicatorIcon =
        GuiWidgets::AddPicture("Icon", indicator->GetTransform(), GuiLayout::Fill(14, 14, 14, 14));
    slot.Indicator = &indicator->GetGameObject();
}

// Showing the row reveals no slot by itself: m_UI->Activate hides all of them, and the boosters
// appear with a later Update.
void ManualBoostersPanel::Activate(::SimUnit* unit)
{
    m_Row->SetActive(true);
    m_UI->Activate(unit);
}

void ManualBoostersPanel::Deactivate()
{
    m_UI->Deactivate();
    // m_UI->Deactivate leaves the hand hint alone, so it is cancelled here; otherwise the hand
    // would keep pointing at a button in a hidden row.
    if (m_HintIndex >= 0)
        CancelHint(m_HintIndex);
    m_Row->SetActive(false);
}

bool ManualBoostersPanel::IsActive() const
{
    return m_UI->IsActive();
}

void ManualBoostersPanel::SetVisible(bool visible)
{
    m_UI->SetVisible(visible);
}

void ManualBoostersPanel::Update(float deltaTime)
{
    // The time and the VIP state are read afresh on each call and passed in, so a player who
    // becomes VIP while the panel is open is picked up without a new Activate.
    m_UI->Update(deltaTime, CachedDateTime::UtcNow(), PlayerIsVip());
}

void ManualBoostersPanel::ShowButton(int32_t index, const Booster& booster)
{
    const Slot& slot = m_Slots[size_t(index)];
    slot.ButtonIcon->SetSpritePath(booster.Sprite());
    slot.Button->Show(true);
}

void ManualBoostersPanel::HideButton(int32_t index)
{
    m_Slots[size_t(index)].Button->Show(false);
}

void ManualBoostersPanel::ShowIndicator(int32_t index, const Booster& booster, bool cooldown)
{
    const Slot& slot = m_Slots[size_t(index)];
    slot.IndicatorIcon->SetSpritePath(booster.Sprite());
    // Icon and ring are tinted on every call, so the same indicator can switch between running and
    // cooling. The ring's fill is not touched here; it comes through SetIndicatorFill.
    slot.IndicatorIcon->SetColor(cooldown ? IMAGE_COOLDOWN : Engine::Color::White());
    slot.Ring->SetColor(cooldown ? RING_COOLDOWN : RING_ACTIVE);
    slot.Indicator->SetActive(true);
}

void ManualBoostersPanel::SetIndicatorFill(int32_t index, float fraction)
{
    m_Slots[size_t(index)].Ring->SetFillAmount(fraction);
}

void ManualBoostersPanel::HideIndicator(int32_t index)
{
    m_Slots[size_t(index)].Indicator->SetActive(false);
}

void ManualBoostersPanel::ShowFlyover(int32_t index, std::string_view text)
{
    FlyoverManagerUI* flyovers = FlyoverManagerUI::Instance();
    if (flyovers == nullptr)
        return;
    // The text is placed from the button's transform, 60 units above it, whichever of button or
    // indicator the slot is showing. Without a flyover manager the text is dropped.
    const Engine::Vector3 at = m_Slots[size_t(index)].Button->Transform().Position() + FLYOVER_OFFSET;
    flyovers->ShowFlyoverInfo(at, text, FlyoverUIType::MANUAL_BOOSTER);
}

std::string ManualBoostersPanel::EffectText(int32_t textId)
{
    return Ostrel::Shared::TextDatabase::Localize(textId);
}

// ---- the booster hand hint -------------------------------------------------------------------

Ostrel::Game::IDockHints& ManualBoostersPanel::Hints() const
{
    // Looked up through the parent on each call, so the parent must outlive the panel.
    return Ostrel::Game::IPortHost::Of(m_Parent).Hints();
}

bool ManualBoostersPanel::CanShowHint()
{
    return Hints().CanShowTutorial(Hint::BoosterTutorial);
}

bool ManualBoostersPanel::HintShownFor(int32_t index)
{
    // m_HintIndex is reset only by CancelHint and FinishHint, so it can still name a hand that is
    // no longer up. The hints are therefore asked as well.
    return index == m_HintIndex && Hints().IsActive(Hint::BoosterTutorial, index);
}

void ManualBoostersPanel::ShowHint(int32_t index)
{
    Engine::Transform& button = m_Slots[size_t(index)].Button->Transform();
    Ostrel::Game::IDockHints& hints = Hints();
    hints.Show(Hint::BoosterTutorial, index, button, button.Position() + HINT_OFFSET);
    // The index is recorded only if the hand really is up after the request; a refused request
    // leaves the earlier value in place.
    if (hints.IsActive(Hint::BoosterTutorial, index))
        m_HintIndex = index;
}

void ManualBoostersPanel::CancelHint(int32_t index)
{
    // Without this guard the panel could cancel a hand that another panel shows under the same
    // index. FinishHint checks the same.
    if (!HintShownFor(index))
        return;
    Hints().Cancel(Hint::BoosterTutorial, index);
    m_HintIndex = -1;
}

void ManualBoostersPanel::FinishHint(int32_t index)
{
    if (!HintShownFor(index))
        return;
    Hints().Finish(Hint::BoosterTutorial, index);
    m_HintIndex = -1;
}

} // namespace SceneUI
