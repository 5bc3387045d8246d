#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// Facts shared for the length of a run by parts of the game that do not know each other: the
// handshake flags between tutorial steps and screens, and the docks of the active port that its
// scene publishes every frame for the simulation and the ambient animals. Nothing is saved.
// Main thread only.
class GameBlackBoard
{
public:
    // The entries DocksVisibility holds from the start.
    static constexpr size_t INITIAL_DOCKS_VISIBILITY = 60;

    GameBlackBoard() : m_DocksVisibility(INITIAL_DOCKS_VISIBILITY, false) {}

    // A dock builds without paying while set (the dock-build tutorial step).
    bool DockBuildForFree() const { return m_DockBuildForFree; }
    void SetDockBuildForFree(bool value) { m_DockBuildForFree = value; }
    bool DockUpgradeForFree() const { return m_DockUpgradeForFree; }
    void SetDockUpgradeForFree(bool value) { m_DockUpgradeForFree = value; }
    bool CaptainBuyForFree() const { return m_CaptainBuyForFree; }
    void SetCaptainBuyForFree(bool value) { m_CaptainBuyForFree = value; }
    bool MapTutorialWasUsed() const { return m_MapTutorialWasUsed; }
    void SetMapTutorialWasUsed(bool value) { m_MapTutorialWasUsed = value; }
    bool OfflineMoneyPresented() const { return m_OfflineMoneyPresented; }
    void SetOfflineMoneyPresented(bool value) { m_OfflineMoneyPresented = value; }
    bool ExclusiveShipGiftReady() const { return m_ExclusiveShipGiftReady; }
    void SetExclusiveShipGiftReady(bool value) { m_ExclusiveShipGiftReady = value; }
    // The player has used the free repaint (the repaint tutorial's handshake).
    bool ShipRepaintTutorialSeen() const { return m_ShipRepaintTutorialSeen; }
    void SetShipRepaintTutorialSeen(bool value) { m_ShipRepaintTutorialSeen = value; }
    bool ChangeShipUnlockSeen() const { return m_ChangeShipUnlockSeen; }
    void SetChangeShipUnlockSeen(bool value) { m_ChangeShipUnlockSeen = value; }
    bool ShipRepaintUnlockSeen() const { return m_ShipRepaintUnlockSeen; }
    void SetShipRepaintUnlockSeen(bool value) { m_ShipRepaintUnlockSeen = value; }

    // The number of dock overlays of the last active port; -1 until a port scene first
    // publishes it.
    int32_t ActiveDocksCount() const { return m_ActiveDocksCount; }
    void SetActiveDocksCount(int32_t value) { m_ActiveDocksCount = value; }
    // Per dock index, whether that dock's overlay is on screen. The port scene enlarges and
    // clears it on activation and writes the entries every frame.
    std::vector<bool>& DocksVisibility() { return m_DocksVisibility; }
    const std::vector<bool>& DocksVisibility() const { return m_DocksVisibility; }
    // A port's activation: at least dockCount entries (never fewer than before), all false.
    void ClearDocksVisibility(size_t dockCount)
    {
        if (m_DocksVisibility.size() < dockCount)
            m_DocksVisibility.resize(dockCount);
        m_DocksVisibility.assign(m_DocksVisibility.size(), false);
    }

private:
    bool m_DockBuildForFree = false;
    bool m_DockUpgradeForFree = false;
    bool m_CaptainBuyForFree = false;
    bool m_MapTutorialWasUsed = true;
    bool m_OfflineMoneyPresented = true;
    bool m_ExclusiveShipGiftReady = false;
    bool m_ShipRepaintTutorialSeen = false;
    bool m_ChangeShipUnlockSeen = true;
    bool m_ShipRepaintUnlockSeen = true;
    int32_t m_ActiveDocksCount = -1;
    std::vector<bool> m_DocksVisibility;
};

} // namespace Ostrel::Game
