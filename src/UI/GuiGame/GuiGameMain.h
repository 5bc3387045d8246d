#pragma once

#include "Simulation/Numbers/E_Currency.h"
#include "UI/GuiGame/GuiGame.h"

#include <functional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

class GuiFlyovers;

// The screen manager of the main scene and the single way of game code to the GUI: every main-scene
// screen opens through Instance(). It is also the facade of the HUD parts built so far: the flying
// reward texts, the generic popups and the counters' change sounds (which the status bar plays).
// One instance per process: a second one destroys itself; the first is moved to a scene root that
// survives scene loads. While it exists the game's toggles play their clicks through it.
class GuiGameMain : public GuiGame
{
public:
    using CurrencySoundHandler = std::function<void(E_Currency currency)>;

    GuiGameMain() = default;
    GuiGameMain(const GuiGameMain&) = delete;

    static GuiGameMain* Instance() { return s_Instance; }

    GuiFlyovers* Flyovers() const { return m_Flyovers; }
    void SetFlyovers(GuiFlyovers* flyovers) { m_Flyovers = flyovers; }

    // Opens the generic popup (without a close button) with the texts.
    void ShowPopup(std::string_view caption, std::string_view text, bool hidePrevious);
    // Opens the generic yes/no popup over everything with the texts and the answer callback.
    void ShowPopupYesNo(std::string_view caption, std::string_view text,
                        std::function<void(bool)> onConfirmation);

    // Asks the counter of the currency to play its change sound once after its delay (the status
    // bar installs how; until then nothing plays).
    void TriggerCurrencyChangeSound(E_Currency currencyType);
    void SetCurrencySoundHandler(CurrencySoundHandler handler) { m_CurrencySound = std::move(handler); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline GuiGameMain* s_Instance = nullptr;
    GuiFlyovers* m_Flyovers = nullptr;
    CurrencySoundHandler m_CurrencySound;
};

} // namespace Ostrel::Game
