/*
 * Runs a town pin's marker, which shows the star, price or tier part by the town's state, and a
 * glow for its offline reward. GameStart feeds the port's settings into the star progress; each
 * activation then refreshes the tier, cargo picture, price and glow. While active, Step advances
 * the progress and checks price and glow on separate timers. The parts' contents are written in
 * Show, which skips unchanged keys, so anything outside the key needs m_Shown reset first.
 */
#include "SceneUI/WorldMap/TownUI.h"

#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/Promotion/PromoteRules.h"
#include "SceneUI/WorldMap/MarkerParts.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/MeshText.h"
#include "engine/Render/Color.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

namespace SceneUI
{
namespace
{

using Ostrel::Game::GameServices;

constexpr uint32_t TOO_DEAR = 0xe6564a;
constexpr Engine::Vector2 TEXT_AT{14.0f, 5.0f};
constexpr Engine::Vector2 BADGE_AT{100.0f, 28.0f};
// The glows shine behind the pin's head, one picture at three sizes.
constexpr Engine::Vector2 GLOW_AT{0.0f, 112.0f};
constexpr float GLOW_SCALES[] = {0.75f, 1.0f, 1.25f};
// In the same order as GLOW_SCALES; ShowGlow relies on the position too.
constexpr const char* GLOW_NAMES[] = {"Glow", "Glow Big", "Glow Super Big"};
// The tier part's cargo icon on its left, as tall as the part's other icons.
constexpr Engine::Vector2 CARGO_AT{-MarkerParts::PART_SIZE.x * 0.5f + 24.0f, 0.0f};
constexpr float CARGO_SIZE = 64.0f;

// Null also when no settings are loaded; GameStart then treats the town as unknown.
const PortSettings* FindPort(const Ostrel::Shared::SettingsID& id)
{
    Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    return settings != nullptr && settings->Ports ? settings->Ports->Get(id) : nullptr;
}

// The small picture of the town's main commodity; empty when the town has none configured.
std::string CargoPictureOf(const Ostrel::Shared::SettingsID& port)
{
    const PortSettings* settings = FindPort(port);
    Ostrel::Game::GameSettings* game = Ostrel::Game::GameSettings::Instance();
    if (settings == nullptr || game == nullptr || !game->Commodities)
        return {};
    const Ostrel::Game::CommoditySettings* commodity = game->Commodities->Get(settings->PrimaryCommodity);
    return commodity != nullptr ? commodity->Sprite().Small() : std::string();
}

} // namespace

TownUI& TownUI::Attach(Ostrel::Game::WorldMapPin& pin, Ostrel::Game::WorldMap& map)
{
    Engine::GameObject& object = pin.GetGameObject();
    auto* ui = object.AddComponent<TownUI>();
    ui->m_Pin = &pin;
    ui->m_Map = &map;
    ui->m_Stars = MarkerParts::AddStarPart(object, PART_OFFSET);
    Engine::GameObject& price = MarkerParts::AddPart(object, "Price Part", PART_OFFSET, "Art/Map/MarkerCoin");
    ui->m_PricePart = &price;
    ui->m_PriceLabel = MarkerParts::AddText(price, {TEXT_AT.x, 0.0f});
    // A child of the price part, so hiding that part hides the badge whatever its own flag says.
    // Order 6 puts it above the price text.
    ui->m_Badge =
        &Engine::CreateSprite("Badge", "Art/Map/MarkerBadge", BADGE_AT, "Default", 6, &price.GetTransform())
             ->GetGameObject();
    for (size_t i = 0; i < std::size(ui->m_Glows); ++i)
    {
        // Order -1 keeps the glow behind all of the marker's parts.
        Engine::SpriteRenderer* glow = Engine::CreateSprite(GLOW_NAMES[i], "Art/Map/TownGlow", GLOW_AT,
                                                            "Default", -1, &object.GetTransform());
        glow->GetTransform().SetLocalScale({GLOW_SCALES[i], GLOW_SCALES[i], 1.0f});
        glow->GetGameObject().SetActive(false);
        ui->m_Glows[i] = &glow->GetGameObject();
    }
    // No icon is passed because the cargo sprite created below takes that place and can change its
    // picture later.
    Engine::GameObject& tier = MarkerParts::AddPart(object, "Tier Part", PART_OFFSET, nullptr);
    ui->m_TierPart = &tier;
    ui->m_TierLabel = MarkerParts::AddText(tier, {TEXT_AT.x, 0.0f});
    // Its picture is the town's, set at the map's opening.
    ui->m_Cargo = Engine::CreateObjectAt("Cargo", CARGO_AT, &tier.GetTransform())
                      ->AddComponent<Engine::SpriteRenderer>();
    ui->m_Cargo->SetSortingLayerName("Default");
    ui->m_Cargo->SetSortingOrder(4);
    return *ui;
}

const Ostrel::Shared::SettingsID& TownUI::ID() const
{
    // Gives the reference something lasting to point at when there is no pin.
    static const Ostrel::Shared::SettingsID none;
    return m_Pin != nullptr ? m_Pin->Port : none;
}

bool TownUI::TownUnlocked() const
{
    // Attach sets the map and the pin together, so a map here means there is a pin to read.
    const Ostrel::Game::Town* town = m_Map != nullptr ? m_Map->FindTown(m_Pin->Port) : nullptr;
    return town != nullptr && town->IsAvailable();
}

void TownUI::GameStart(int32_t stars)
{
    const PortSettings* port = m_Pin != nullptr ? FindPort(m_Pin->Port) : nullptr;
    m_Known = port != nullptr;
    // An unknown port gets a requirement of 0, and m_Known tells StartState that this isn't a real
    // one.
    const int32_t unlockStars = m_Known ? port->UnlockStars : 0;
    if (m_Known)
        m_UnlockCost = port->UnlockCost;
    m_Progress.Start(TownUIRules::StartState(m_Known, TownUnlocked(), stars, unlockStars), stars,
                     unlockStars);
    // Not known until CheckPrice runs at the next activation.
    m_Affordable = false;
    Show();
}

void TownUI::OnWorldMapActivation(int32_t stars)
{
    // Returns before m_Active is set, so such a town isn't stepped either.
    if (State() == TownUIState::ComingSoon)
        return;
    m_Active = true;
    m_PriceTimer = 0.0f;
    // Must come before Activate, which goes idle outside the star states: a town that is already
    // open then skips the star count and the lock animation.
    if (TownUnlocked())
        m_Progress.SetState(TownUIState::Unlocked);
    const Ostrel::Game::Town* town = m_Map != nullptr ? m_Map->FindTown(m_Pin->Port) : nullptr;
    // Without a town or its record the tier falls back to 0.
    m_Tier = town != nullptr && town->SaveLoadData() != nullptr ? town->SaveLoadData()->TownTier : 0;
    ShowCargo();
    m_Progress.Activate(stars);
    // After Activate, because the price only counts in the state that call leaves behind.
    CheckPrice();
    // The tier's text is written again at each opening (the language may have changed).
    m_Shown = {};
    // Decided only at the opening: a town bought while the map is open starts its glow checks at
    // the next activation.
    m_GlowRunning = State() == TownUIState::Unlocked;
    m_GlowWatch.Restart();
    if (m_GlowRunning)
        CheckGlow();
    Show();
}

void TownUI::ShowCargo()
{
    const std::string picture = CargoPictureOf(ID());
    // Set on every call, even when the picture is unchanged, so an icon hidden earlier comes back.
    m_Cargo->GetGameObject().SetActive(!picture.empty());
    if (picture.empty() || picture == m_CargoPicture)
        return;
    m_CargoPicture = picture;
    m_Cargo->SetSprite(picture);
    const Engine::SpritePtr& sprite = m_Cargo->GetSprite();
    const float width = sprite != nullptr ? sprite->Size().x : 0.0f;
    // Fitted by width with the proportions kept: a sprite 128 wide gets a scale of 0.5. A missing
    // or zero-width sprite keeps 1, which avoids a division by zero.
    const float scale = width > 0.0f ? CARGO_SIZE / width : 1.0f;
    m_Cargo->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void TownUI::OnLanguageChanged()
{
    // The state is the same after a language change, so without this reset Show would return early
    // and keep the old texts.
    m_Shown = {};
    Show();
}

std::string TownUI::TierLabel() const
{
    return m_TierPart != nullptr && m_TierPart->ActiveSelf() ? m_TierLabel->Text() : std::string();
}

void TownUI::OnWorldMapDeactivation()
{
    m_Active = false;
    m_GlowRunning = false;
    m_Progress.Deactivate();
}

void TownUI::Step(float deltaTime)
{
    if (!m_Active)
        return;
    // Stepped before PlayEffects so that a flyover due in this frame also appears in it.
    m_Progress.Step(deltaTime);
    m_Stars.PlayEffects(m_Progress, GetTransform());
    // The signal comes first in the condition, so it is used up even without a map.
    if (m_Progress.TakeBecameUnlockable() && m_Map != nullptr)
        m_Map->MakeTownUnlockable(m_Pin->Port);
    // A purchase through the unlock screen opens the town: the marker follows at once.
    if (State() == TownUIState::Locked && TownUnlocked())
        m_Progress.SetState(TownUIState::Unlocked);
    m_PriceTimer += deltaTime;
    if (m_PriceTimer >= TownUIRules::PRICE_CHECK_STEP)
    {
        // Starts again from zero, so a long frame causes one check and not several to catch up.
        m_PriceTimer = 0.0f;
        CheckPrice();
    }
    m_GlowTimer += deltaTime;
    if (m_GlowRunning && m_GlowTimer >= TownUIRules::GLOW_CHECK_STEP)
        CheckGlow();
    Show();
}

void TownUI::CheckGlow()
{
    // Reset before the early return, so a town without a simulation is tried again after a full
    // interval, not every frame.
    m_GlowTimer = 0.0f;
    const Ostrel::Game::Town* town = m_Map != nullptr ? m_Map->FindTown(m_Pin->Port) : nullptr;
    const ::SimPort* sim = town != nullptr ? town->SimPort() : nullptr;
    if (sim == nullptr)
        return;
    double seconds = 0.0;
    const bool ready = sim->OfflineRewardReady(seconds);
    const Ostrel::Game::GenericSettings& generic = Ostrel::Game::GenericSettingsAccess::Current();
    // An empty result leaves the current glow as it is.
    if (const std::optional<TownGlow> glow = m_GlowWatch.Look(
            ready, seconds, generic.OfflineMoneyMinAdsSeconds, generic.OfflineMoneyMaxSeconds()))
        ShowGlow(*glow);
}

void TownUI::ShowGlow(TownGlow glow)
{
    m_Glow = glow;
    for (size_t i = 0; i < std::size(m_Glows); ++i)
        m_Glows[i]->SetActive(int32_t(glow) == int32_t(i) + 1);
}

void TownUI::CheckPrice()
{
    const auto& user = GameServices::User();
    // False outside Locked, so a change in the player's money can't alter the key of a marker that
    // shows no price.
    m_Affordable = State() == TownUIState::Locked && user != nullptr && user->HasEnough(m_UnlockCost);
}

bool TownUI::BadgeShown() const
{
    // Asks for the whole hierarchy, because the badge's own flag can stay set while the price part
    // is hidden.
    return m_Badge != nullptr && m_Badge->ActiveInHierarchy();
}

void TownUI::Show()
{
    const TownUIState state = State();
    // Tier and affordability share one number without clashing: tier 3 gives 6 when too dear and 7
    // when affordable.
    const MarkerShownKey key{int32_t(state), m_Progress.ShownStars(), m_Tier * 2 + (m_Affordable ? 1 : 0)};
    if (key == m_Shown)
        return;
    m_Shown = key;
    const bool stars = state == TownUIState::StarLocked || state == TownUIState::StarUnlocking;
    m_Stars.Part->SetActive(stars);
    if (stars)
        m_Stars.Set(m_Progress.ShownStars(), m_Progress.UnlockStars(), false);
    const bool price = state == TownUIState::Locked;
    m_PricePart->SetActive(price);
    if (price)
    {
        m_PriceLabel->SetText(Ostrel::Game::GuiStringBuilder::Get(m_UnlockCost));
        m_PriceLabel->SetColor(Engine::Color::FromHex(m_Affordable ? MarkerParts::CREAM : TOO_DEAR));
        // Set only while the price shows; otherwise the hidden parent keeps the badge out of
        // sight.
        m_Badge->SetActive(m_Affordable);
    }
    const bool tier = state == TownUIState::Unlocked;
    m_TierPart->SetActive(tier);
    if (tier)
        m_TierLabel->SetText(Ostrel::Game::PromoteRules::TierText(m_Tier));
    // Reached only after a change of the key, so the pin isn't refreshed on every step.
    if (m_Pin != nullptr)
        m_Pin->Refresh();
}

} // namespace SceneUI
