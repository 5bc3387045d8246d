#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class GameObject;
class Label;
class RectTransform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiButton;

// The race's HUD, shown instead of the action and status bars during a race: the minimap with a
// marker per line (the player's in gold) running from the start at the right to the finish at the
// left, the pause and contest buttons, the start and end clips, the two tutorial overlays, and the
// contest panel and player label the race drives.
class GuiMiniGameRace final : public Engine::Component
{
public:
    static constexpr int32_t LINES = 5;
    static constexpr float START_CLIP_SECONDS = 1.4f;
    static constexpr float END_CLIP_SECONDS = 1.2f;

    struct Parts
    {
        Engine::GameObject* Minimap = nullptr;
        Engine::RectTransform* MinimapPlayersGroup = nullptr;
        Engine::RectTransform* Start = nullptr;
        Engine::RectTransform* Finish = nullptr;
        GuiButton* PauseButton = nullptr;
        GuiButton* ContestButton = nullptr;
        Engine::GameObject* AnimStart = nullptr;
        Engine::GameObject* AnimEnd = nullptr;
        Engine::GameObject* Tutorial01 = nullptr;
        GuiButton* Tutorial01Button = nullptr;
        Engine::GameObject* Tutorial02 = nullptr;
        GuiButton* Tutorial02Button = nullptr;
        // The contest panel: the bar, its two zones and the ball, with the boost mark and text.
        Engine::GameObject* Contest = nullptr;
        Engine::RectTransform* ContestBackground = nullptr;
        Engine::RectTransform* ContestAreaLo = nullptr;
        Engine::RectTransform* ContestAreaHi = nullptr;
        Engine::RectTransform* ContestBall = nullptr;
        Engine::GameObject* BoostIcon = nullptr;
        Engine::GameObject* BoostText = nullptr;
        // The player's label over its ship.
        Engine::RectTransform* PlayerInfoRect = nullptr;
        Engine::Label* PlayerInfo = nullptr;
    };

    // What the race binds.
    struct GuiElements
    {
        GuiButton* PauseButton = nullptr;
        GuiButton* ContestButton = nullptr;
    };

    GuiMiniGameRace() = default;
    explicit GuiMiniGameRace(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void GameInit();
    void SetPlayerLine(int32_t index);
    void SetPositionOnMinimap(int32_t index, float percentualPosition);
    Engine::Routine RaceStart();
    Engine::Routine RaceEnd();
    Engine::Routine Show1stTutorial();
    Engine::Routine RunTutorial(Engine::GameObject* root, GuiButton* button);
    void Show2ndTutorial(bool show);

    // The marker of a line.
    Engine::RectTransform* Marker(int32_t line) const;
    int32_t PlayerLine() const { return m_PlayerLine; }
    float MinimapL() const { return m_MinimapL; }
    float MinimapR() const { return m_MinimapR; }
    bool AnimStartPlaying() const { return m_StartPlaying; }

    GuiElements Elements;

private:
    Engine::Routine PlayClip(Engine::GameObject* clip, float seconds, bool& playing);

    Parts m_Parts;
    std::vector<Engine::RectTransform*> m_MinimapPlayers;
    float m_MinimapL = 0.0f;
    float m_MinimapR = 0.0f;
    int32_t m_PlayerLine = LINES - 1;
    bool m_StartPlaying = false;
    bool m_EndPlaying = false;
};

} // namespace Ostrel::Game
