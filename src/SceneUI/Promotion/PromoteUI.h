#pragma once

#include "Port/PortPanels.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{
class CanvasGroup;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class Town;

// What the promotion marker reads of its town.
class IPromoteTown
{
public:
    virtual ~IPromoteTown() = default;
    // The player has opened the town.
    virtual bool IsAvailable() const = 0;
    // Enough docks work for the next promotion.
    virtual bool PromotionEnabled() const = 0;
    virtual int32_t TownTier() const = 0;
    // The town the promotion screen is opened for (nullptr: none).
    virtual Town* PromotedTown() const = 0;
};

// The world-space marker of a town's promotion over the port: a button that opens the town's
// promotion screen while the town can be promoted, or the label of its current tier once it was
// promoted. The port binds it to its town and drives it with the other unit panels; while the town
// is shown it refreshes at once and then every two seconds, writing only what changed. Main thread
// only.
class PromoteUI final : public PortPanel
{
public:
    PromoteUI() : PortPanel(Kind::Promote) {}
    PromoteUI(const PromoteUI& other);
    ~PromoteUI() override;

    // The marker's parts (set by its builder; copies follow their instance).
    GuiButton* m_PromoteButton = nullptr;
    Engine::CanvasGroup* m_TownInfoGroup = nullptr;
    Shared::LocalizedText* m_TownLevel = nullptr;

    // Reads the bound town (Binding::Town).
    void Bind(const Binding& binding) override;
    // Reads another source instead of the bound town (tests; nullptr goes back to the town).
    void SetSource(std::unique_ptr<IPromoteTown> source);

    void GameInit() override;
    void GameDeinit() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // The tier the label shows; -1 before the first refresh.
    int32_t ShownTownTier() const { return m_TownTier; }
    // One refresh pass (the routine's body).
    void Refresh();

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void OnPromoteClicked();
    Engine::Routine RefreshRoutine();
    static void ShowObject(Engine::Component* part, bool show);

    std::unique_ptr<IPromoteTown> m_Source;
    int32_t m_TownTier = -1;
    int32_t m_ClickHandle = 0;
    int32_t m_LanguageHandle = 0;
};

} // namespace Ostrel::Game
