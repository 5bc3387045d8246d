#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <functional>

namespace Engine
{
class GameObject;
}

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class RaceContext;

// The race while it is locked: the stars collected against the stars it needs.
class GuiRaceUnlockScreen final : public GuiScreen
{
public:
    struct Parts
    {
        GuiButton* CloseButton = nullptr;
        Engine::GameObject* LockedGroup = nullptr;
        Shared::LocalizedText* LockedMessage = nullptr;
    };

    GuiRaceUnlockScreen() = default;
    explicit GuiRaceUnlockScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    void SetContext(RaceContext* context) { m_Context = context; }

    void SetData();
    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    RaceContext* m_Context = nullptr;
    int32_t m_CloseHandle = 0;
};

// Shown once when the race opens; its button confirms it. The back key does not close it.
class GuiRaceUnlockedScreen final : public GuiScreen
{
public:
    struct Parts
    {
        GuiButton* ClaimButton = nullptr;
    };

    GuiRaceUnlockedScreen() = default;
    explicit GuiRaceUnlockedScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void SetData(std::function<void()> claimedCallback) { m_ClaimedCallback = std::move(claimedCallback); }
    void OnButton();

    bool IsClosedByBackButton() const override { return false; }
    void OnPreopen() override;
    void OnClosed() override;

private:
    Parts m_Parts;
    std::function<void()> m_ClaimedCallback;
    int32_t m_ClaimHandle = 0;
};

} // namespace Ostrel::Game
