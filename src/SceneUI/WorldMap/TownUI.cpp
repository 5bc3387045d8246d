#include "SceneUI/WorldMap/TownUI.h"

#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/Promotion/PromoteRules.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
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

constexpr uint32_t INK = 0x24324a;
constexpr uint32_t CREAM = 0xfff4dc;
constexpr uint32_t TOO_DEAR = 0xe6564a;
constexpr float TEXT_SIZE = 34.0f;
constexpr Engine::Vector2 PART_SIZE{208.0f, 60.0f};
constexpr Engine::Vector2 BAR_SIZE{136.0f, 12.0f};
constexpr Engine::Vector2 ICON_AT{-80.0f, 0.0f};
constexpr Engine::Vector2 TEXT_AT{14.0f, 5.0f};
constexpr Engine::Vector2 BAR_AT{14.0f, -17.0f};
constexpr Engine::Vector2 BADGE_AT{100.0f, 28.0f};

const Engine::MeshFont& PartFont()
{
    static const Engine::MeshFont font("Quicksand-Bold");
    return font;
}

Engine::MeshText* AddText(Engine::GameObject& part, Engine::Vector2 at)
{
    auto* text = Engine::CreateObjectAt("Text", at, &part.GetTransform())->AddComponent<Engine::MeshText>();
    text->SetFont(&PartFont());
    text->SetFontSize(TEXT_SIZE);
    text->SetColor(Engine::Color::FromHex(CREAM));
    text->SetOutline(5.0f, Engine::Color::FromHex(INK));
    text->SetSortingLayerName("Default");
    text->SetSortingOrder(5);
    return text;
}

// A dark pill under the pin's name with an icon on its left.
Engine::GameObject& AddPart(Engine::GameObject& pin, const char* name, const char* icon)
{
    Engine::GameObject* part = Engine::CreateObjectAt(name, TownUI::PART_OFFSET, &pin.GetTransform());
    auto* back =
        Engine::CreateSprite("Back", "Art/Map/MarkerPart", {0.0f, 0.0f}, "Default", 3, &part->GetTransform());
    back->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    back->SetSize(PART_SIZE);
    if (icon != nullptr)
        Engine::CreateSprite("Icon", icon, ICON_AT, "Default", 4, &part->GetTransform());
    part->SetActive(false);
    return *part;
}

const PortSettings* FindPort(const Ostrel::Shared::SettingsID& id)
{
    Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    return settings != nullptr && settings->Ports ? settings->Ports->Get(id) : nullptr;
}

} // namespace

TownUI& TownUI::Attach(Ostrel::Game::WorldMapPin& pin, Ostrel::Game::WorldMap& map)
{
    Engine::GameObject& object = pin.GetGameObject();
    auto* ui = object.AddComponent<TownUI>();
    ui->m_Pin = &pin;
    ui->m_Map = &map;
    Engine::GameObject& stars = AddPart(object, "Star Part", "Art/Map/MarkerStar");
    ui->m_StarPart = &stars;
    ui->m_StarLabel = AddText(stars, TEXT_AT);
    ui->m_StarBar =
        Engine::CreateSprite("Bar", "Art/Map/MarkerBar", BAR_AT, "Default", 4, &stars.GetTransform());
    ui->m_StarBar->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    Engine::GameObject& price = AddPart(object, "Price Part", "Art/Map/MarkerCoin");
    ui->m_PricePart = &price;
    ui->m_PriceLabel = AddText(price, {TEXT_AT.x, 0.0f});
    ui->m_Badge =
        &Engine::CreateSprite("Badge", "Art/Map/MarkerBadge", BADGE_AT, "Default", 6, &price.GetTransform())
             ->GetGameObject();
    Engine::GameObject& tier = AddPart(object, "Tier Part", nullptr);
    ui->m_TierPart = &tier;
    ui->m_TierLabel = AddText(tier, {0.0f, 0.0f});
    return *ui;
}

bool TownUI::TownUnlocked() const
{
    const Ostrel::Game::Town* town = m_Map != nullptr ? m_Map->FindTown(m_Pin->Port) : nullptr;
    return town != nullptr && town->IsAvailable();
}

void TownUI::GameStart(int32_t stars)
{
    const PortSettings* port = m_Pin != nullptr ? FindPort(m_Pin->Port) : nullptr;
    m_Known = port != nullptr;
    const int32_t unlockStars = m_Known ? port->UnlockStars : 0;
    if (m_Known)
        m_UnlockCost = port->UnlockCost;
    m_Progress.Start(TownUIRules::StartState(m_Known, TownUnlocked(), stars, unlockStars), stars,
                     unlockStars);
    m_Affordable = false;
    Show();
}

void TownUI::OnWorldMapActivation(int32_t stars)
{
    if (State() == TownUIState::ComingSoon)
        return;
    m_Active = true;
    m_PriceTimer = 0.0f;
    if (TownUnlocked())
        m_Progress.SetState(TownUIState::Unlocked);
    const Ostrel::Game::Town* town = m_Map != nullptr ? m_Map->FindTown(m_Pin->Port) : nullptr;
    m_Tier = town != nullptr && town->SaveLoadData() != nullptr ? town->SaveLoadData()->TownTier : 0;
    m_Progress.Activate(stars);
    CheckPrice();
    Show();
}

void TownUI::OnWorldMapDeactivation()
{
    m_Active = false;
    m_Progress.Deactivate();
}

void TownUI::Step(float deltaTime)
{
    if (!m_Active)
        return;
    m_Progress.Step(deltaTime);
    if (m_Progress.TakeBecameUnlockable() && m_Map != nullptr)
        m_Map->MakeTownUnlockable(m_Pin->Port);
    // A purchase through the unlock screen opens the town: the marker follows at once.
    if (State() == TownUIState::Locked && TownUnlocked())
        m_Progress.SetState(TownUIState::Unlocked);
    m_PriceTimer += deltaTime;
    if (m_PriceTimer >= TownUIRules::PRICE_CHECK_STEP)
    {
        m_PriceTimer = 0.0f;
        CheckPrice();
    }
    Show();
}

void TownUI::CheckPrice()
{
    const auto& user = GameServices::User();
    m_Affordable = State() == TownUIState::Locked && user != nullptr && user->HasEnough(m_UnlockCost);
}

bool TownUI::BadgeShown() const
{
    return m_Badge != nullptr && m_Badge->ActiveInHierarchy();
}

void TownUI::Show()
{
    const TownUIState state = State();
    const bool stars = state == TownUIState::StarLocked || state == TownUIState::StarUnlocking;
    m_StarPart->SetActive(stars);
    if (stars)
    {
        m_StarLabel->SetText(TownUIRules::StarLabel(m_Progress.ShownStars(), m_Progress.UnlockStars()));
        const float fill = TownUIRules::StarBar(m_Progress.ShownStars(), m_Progress.UnlockStars());
        m_StarBar->SetSize({BAR_SIZE.x * fill, BAR_SIZE.y});
        m_StarBar->GetTransform().SetLocalPosition(
            {BAR_AT.x - BAR_SIZE.x * (1.0f - fill) * 0.5f, BAR_AT.y, 0.0f});
        m_StarBar->GetGameObject().SetActive(fill > 0.0f);
    }
    const bool price = state == TownUIState::Locked;
    m_PricePart->SetActive(price);
    if (price)
    {
        m_PriceLabel->SetText(Ostrel::Game::GuiStringBuilder::Get(m_UnlockCost));
        m_PriceLabel->SetColor(Engine::Color::FromHex(m_Affordable ? CREAM : TOO_DEAR));
        m_Badge->SetActive(m_Affordable);
    }
    const bool tier = state == TownUIState::Unlocked;
    m_TierPart->SetActive(tier);
    if (tier)
        m_TierLabel->SetText(Ostrel::Game::PromoteRules::TierText(m_Tier));
    if (m_Pin != nullptr)
        m_Pin->Refresh();
}

} // namespace SceneUI
