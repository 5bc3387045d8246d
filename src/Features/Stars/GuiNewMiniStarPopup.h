#pragma once

#include "Features/Stars/GuiStarRows.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Core/Routine.h"

#include <memory>

class SimData;
class SimUnit;

namespace Engine
{
class CanvasGroup;
}

namespace Ostrel::Game
{

class GuiGameMain;
class UserData;

// The minor star's toast over the upgrade screen: the level's stars are paid when it shows, it
// fades in with the production gain, shows the new prestige, holds and fades out. A second minor
// star while it shows fades it out and in again, the piggy bank refreshing later.
class GuiNewMiniStarPopup final : public GuiBehaviour
{
public:
    // The fade speeds per second of frame time, and the alpha limits of shown and hidden.
    static constexpr float FADE_IN_SPEED = 7.0f;
    static constexpr float FADE_OUT_SPEED = 10.0f;
    static constexpr float SHOWN_ALPHA = 0.99999f;
    static constexpr float HIDDEN_ALPHA = 0.00001f;
    static constexpr float VISIBLE_ALPHA = 0.0001f;
    // The piggy bank's refresh after the toast starts: while it still showed, and from hidden.
    static constexpr float PIGGY_DELAY_AGAIN = 1.3f;
    static constexpr float PIGGY_DELAY = 0.9f;

    struct Parts
    {
        Engine::GameObject* Frame = nullptr;
        Engine::CanvasGroup* FrameGroup = nullptr;
        GuiStarUpgrade GroupOverallProduction;
    };

    explicit GuiNewMiniStarPopup(const Parts& parts) : m_Parts(parts) {}
    GuiNewMiniStarPopup(const GuiNewMiniStarPopup&) = default;
    const Parts& GetParts() const { return m_Parts; }
    void SetUser(UserData* user) { m_User = user; }
    void SetMain(GuiGameMain* main) { m_Main = main; }

    // Shows the toast for the unit's new level (commodity: the farm's production picture).
    void Show(SimUnit& unit, std::shared_ptr<SimData> origData, const Sprite& commodity);
    float Alpha() const;
    // The delay of the last piggy refresh asked for.
    float LastPiggyDelay() const { return m_LastPiggyDelay; }

protected:
    void GameStart() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);
    void Hide();
    Engine::Routine HoldAndFade();
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();

    Parts m_Parts;
    UserData* m_User = nullptr;
    GuiGameMain* m_Main = nullptr;
    SimUnit* m_SimUnit = nullptr;
    std::shared_ptr<SimData> m_OrigData;
    Sprite m_StableProductionSprite;
    float m_LastPiggyDelay = 0.0f;
};

} // namespace Ostrel::Game
