#pragma once

#include "Features/Captains/CaptainListBuilder.h"
#include "Features/Captains/HireCaptainHost.h"
#include "Simulation/Services/ICaptainManager.h"
#include "UI/GuiGame/GuiItem.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SimPort;
class SimUnit;

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiGameMain;
class IGuiUnitVisual;

// The captain screen of one unit. It shows no panel of its own: it opens the shared pick list over
// itself with the unit's captains or with the artifacts for one slot, acts on the pick through the
// town (hire, assign, take off, place), shows the outcome as a floating text and closes itself
// together with the list. Leaving the list without a pick closes it too.
class GuiHireCaptainScreen : public GuiScreen
{
public:
    static constexpr int32_t DOCK_NAME = 20100096;
    static constexpr float CLOSE_DELAY = 0.1f;
    static constexpr float FLYOVER_SCALE = 1.2f;
    // Headers of the captain list: production, stable, dock; with and without a captain.
    static constexpr int32_t PRODUCTION_HEADER = 20100124, PRODUCTION_HEADER_CAPTAIN = 20100128;
    static constexpr int32_t STABLE_HEADER = 20100126, STABLE_HEADER_CAPTAIN = 20100130;
    static constexpr int32_t DOCK_HEADER = 20100112, DOCK_HEADER_CAPTAIN = 20100114;
    // Floating texts: not enough money, locked, hired, removed, slot moved, taken off; the yes/no
    // question of taking the captain off.
    static constexpr int32_t NOT_ENOUGH_TEXT = 20100200, LOCKED_TEXT = 20100202, HIRED_TEXT = 20100210;
    static constexpr int32_t REMOVED_TEXT = 20100212, REMOVE_QUESTION = 20100213;
    static constexpr int32_t MOVED_TEXT = 20100214, TAKEN_OFF_TEXT = 20100216;

    struct Parts
    {
        Engine::Transform* CaptainNotification = nullptr;
        Engine::Transform* ItemNotification = nullptr;
    };

    GuiHireCaptainScreen() = default;
    void SetParts(const Parts& parts) { m_Parts = parts; }
    // The host stays alive while set (nullptr: the quiet default).
    void SetHost(IHireCaptainHost* host) { m_Host = host; }

    // Right after opening: the captain list, or the artifact list of slot clickIndex (0 .. 2).
    void SetData(SimPort& port, SimUnit& unit, IGuiUnitVisual* visual, bool clickOnCaptain,
                 int32_t clickIndex);

    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;

    void OnCaptain();
    void OnItem(int32_t slot);
    void OnCaptainSelected(IPortCaptain* captain);
    void OnItemSelected(IArtifact* artifact, int32_t slot);
    void AssignCaptain(IPortCaptain& captain);
    // The unit's checker re-checks; with global every checker of the game.
    void RefreshNotification(bool global);
    // The artifacts shown on a captain's card: the unit's own slots for its current captain, the
    // offered gift of a gem-priced captain (drawn once), else none.
    std::vector<IArtifact*>& GetCaptainItems(IPortCaptain& captain);
    // " + {0} %" / " - {0} %" of the change from oldVal to newVal.
    static std::string GetPercents(double oldVal, double newVal);

    SimUnit* Unit() const { return m_Unit; }
    bool ClosingInProgress() const { return m_ClosingInProgress; }

private:
    IHireCaptainHost& Host() const;
    GuiGameMain* Main() const;
    void Flyover(int32_t textId, std::string_view value, bool captainAction, Engine::Color color);
    void OnCaptainItemInitialized(GuiItem<IPortCaptain*>& item);
    void OnItemInitialized(GuiItem<IArtifact*>& item, int32_t slot);
    void OnItemUpgrade();
    void CloseUntilThisScreen();
    static Engine::Routine CloseRoutine(GuiGame* gui, GuiHireCaptainScreen* screen,
                                        std::weak_ptr<int32_t> alive);

    Parts m_Parts;
    IHireCaptainHost* m_Host = nullptr;
    SimPort* m_SimPort = nullptr;
    SimUnit* m_Unit = nullptr;
    int32_t m_Name = DOCK_NAME;
    IGuiUnitVisual* m_Visual = nullptr;
    CaptainListBuilder m_Lists;
    std::vector<IArtifact*> m_TmpCaptainArtifacts;
    Engine::Color m_FlyoverColorOk = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    Engine::Color m_FlyoverColorInfo = Engine::Color(1.0f, 0.8f, 0.8f, 1.0f);
    bool m_FirstOpen = true;
    bool m_ClosingInProgress = false;
    bool m_ReturnFromUpgradeScreen = false;
    int32_t m_ItemSelectedIndex = -1;
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
};

} // namespace Ostrel::Game
