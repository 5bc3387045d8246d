#pragma once

#include "UI/GuiGame/GuiGame.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// The loading scene's screen manager: the start screen with its progress bar and info line, and
// the information and yes/no popups. The start-up sequence drives it: it reports progress with a
// text id, and shows the popups as routines that end once the popup is no longer on top (closed
// by its buttons, the back key, or hidden by another screen), so that the sequence can simply wait
// for them.
//
// One instance at a time: a second one that wakes removes itself. The instance lives outside the
// scenes (it outlasts the loading scene's unload until the sequence destroys it). Main thread only.
class GuiGameInit : public GuiGame
{
public:
    GuiGameInit() = default;
    ~GuiGameInit() override;

    // The live manager; nullptr before it wakes and after it is gone.
    static GuiGameInit* Instance() { return s_Instance; }

    // The base start, then the start screen opened (hiding whatever was shown).
    void GameStart() override;

    // Only while the start screen is on top: the bar at progress (0 to 100) with "{0} %", and the
    // info line at the localised progressTextID. label names the step for diagnostics; it is not
    // shown.
    void SetStartProgress(int32_t progress, int32_t progressTextID, std::string_view label);
    // The same with a plain info text.
    void SetStartProgress_Debug(int32_t progress, std::string_view info);
    // Every progress step the start screen showed (progress, text id), in order: a step can be
    // followed by the next within one frame, so watching the screen once a frame may miss it.
    Engine::Event<int32_t, int32_t> ProgressShown;

    // The information popup over the current screen; the routine ends in the first frame in which
    // the popup is not on top, after calling action (when set). A button text id below 0, or no
    // button text, keeps the popup's own button caption.
    Engine::Routine ShowInfo(int32_t captionID, int32_t infoID, int32_t buttonTextID,
                             std::function<void()> action);
    Engine::Routine ShowInfo(std::string caption, std::string info, std::optional<std::string> buttonText,
                             std::function<void()> action);
    Engine::Routine ShowInfo(std::string caption, std::string info, std::function<void()> action);

    // The yes/no popup, which calls callback with the answer itself; the routine ends in the first
    // frame in which the popup is not on top and calls nothing.
    Engine::Routine ShowYesNoPopup(int32_t captionID, int32_t infoID, int32_t yesTextID, int32_t noTextID,
                                   std::function<void(bool)> callback);
    Engine::Routine ShowYesNoPopup(std::string caption, std::string info, std::string yesText,
                                   std::string noText, std::function<void(bool)> callback);

    // Forgets the instance (between tests).
    static void ResetStatics() { s_Instance = nullptr; }

protected:
    void Awake() override;

private:
    // Suspends while popup is the top screen of manager, then calls action when set.
    static Engine::Routine WhileOnTop(Engine::WeakRef<GuiGameInit> manager, Engine::WeakRef<GuiScreen> popup,
                                      std::function<void()> action);

    static inline GuiGameInit* s_Instance = nullptr;
    bool m_Duplicate = false;
};

} // namespace Ostrel::Game
