#pragma once

#include "engine/Core/Vector2.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace App
{

// A scripted player: a list of steps read from a JSON file, played one after the other, one
// frame at a time. Taps and drags go in as mouse events through SDL's event queue, so the game's
// own event pump picks them up as it would a person's mouse; buttons are found by their name or
// the end of their path of names, world points through the game's camera.
//
// The file is an object with "steps", an array of objects, each with one action, and optionally
// "window_draws_every": N (1 to MAX_DRAW_EVERY), a window run showing one frame in N as a
// fast-forward (a long play's window twin; its screenshot frames are drawn all the same):
//   {"tap": "Panel/Buy"}                 the first shown button (or object) of that name; a list of
//                                        names taps the first one shown. "optional": true lets it
//                                        pass when none is shown; "repeat": N taps again while one
//                                        is shown, up to N times (1 to MAX_REPEAT); "gap": S seconds
//                                        after each tap that was made (before the next tap and the
//                                        next step). A '*' in a name stands for any run of
//                                        characters of the path ("Dock 1 */Active/Upgrade").
//                                        "uncovered": true taps only a button that nothing
//                                        drawn over it (a bar, a screen) hides at its centre.
//   {"tap_world": [x, y]}                the point of the world under the game's camera
//   {"drag": [dx, dy]}                   a finger drag by that many screen pixels from the centre
//   {"drag_world": [[x, y], [x, y]]}     a drag between two world points
//   {"wait": S}                          S seconds of the game's clock
//   {"wait_for": "name", "timeout": S}   until a button (or object) of that name is on the screen
//   {"scroll_to": "name", "drag": [dx, dy], "drags": N}
//                                        drags by that move from the screen's centre until a
//                                        button of that name (or of a list of names) is shown with
//                                        nothing drawn over it, up to N drags (1 to
//                                        MAX_SCROLL_DRAGS, 10 unless told); "optional": true lets
//                                        it pass when none is shown by then
//   {"wait_over": ["a", "b"], "timeout": S}
//                                        until the centre of the shown object a lies inside the
//                                        rectangle of the shown object b (a timing bar's ball
//                                        over its zone, to tap then); "optional": true lets it
//                                        pass when the time-out comes first
//   {"screenshot": "NAME"}               the last frame drawn, as NAME.png in the output folder
//   {"write_state": "NAME"}              the balances the HUD shows, as NAME.json there
//   {"log_shown": true}                  the shown buttons into the log (for writing scripts)
//   {"type": "Ada"}                      the text typed into the field that has the focus (up
//                                        to 200 bytes)
//   {"erase": N}                         N presses of the backspace key (1 to 200)
//   {"quit": true}                       quits as a window close would
//   {"away": S}                          the player goes away for S seconds (0 to MAX_AWAY): the
//                                        game quits as a window close would, the script's calendar
//                                        moves on by S, the game starts again on the same data
//                                        folder and the script goes on at the next step
//   {"rounds": N, "steps": [...]}      the block's steps played N times over (1 to MAX_ROUNDS;
//                                        blocks may hold blocks), as if written out N times; a
//                                        "{round}" in a name or label of its steps is the round's
//                                        number, from 0 ("Dock {round} */Active/Upgrade"; an inner
//                                        block's own first)
// Any step may carry "label", named in the log. Seconds (S) are 0 to MAX_SECONDS; a script with a
// step out of these bounds is not read. A step that cannot be done (nothing to tap, a wait that
// times out) fails the script: it is logged with what was shown and the game quits.
class PlayScript
{
public:
    struct Step;

    // The longest wait, time-out or gap a step may ask: a day of the game's clock.
    static constexpr double MAX_SECONDS = 86400.0;
    // The most taps one step may repeat.
    static constexpr int32_t MAX_REPEAT = 100000;
    // The most frames a window run may skip showing between two.
    static constexpr int32_t MAX_DRAW_EVERY = 60;
    // The most rounds of a block, and the most steps a script may play out to.
    static constexpr int32_t MAX_ROUNDS = 10000;
    static constexpr size_t MAX_STEPS = 1000000;
    // The most drags a scroll step may make.
    static constexpr int32_t MAX_SCROLL_DRAGS = 100;
    // The longest absence: a month of the player's life.
    static constexpr double MAX_AWAY = 31 * 86400.0;

    // Reads the file and starts at the step of that index (after an absence); none with the
    // reason in error.
    static std::unique_ptr<PlayScript> Load(const std::filesystem::path& file,
                                            std::filesystem::path outputFolder, std::string& error,
                                            size_t firstStep = 0);
    // Whether the file has an absence step, at the top or in a block; false when it cannot be read
    // (Load then says why).
    static bool HasAbsence(const std::filesystem::path& file);
    ~PlayScript();
    PlayScript(const PlayScript&) = delete;
    PlayScript& operator=(const PlayScript&) = delete;

    // Mouse positions go into the queue in the window's units: the size of the window.
    using WindowSize = std::function<Engine::Vector2Int()>;
    void SetWindowSize(WindowSize size) { m_WindowSize = std::move(size); }
    // Writes the last frame drawn to a PNG; false with the reason in error.
    using Screenshot = std::function<bool(const std::filesystem::path&, std::string&)>;
    void SetScreenshot(Screenshot screenshot) { m_Screenshot = std::move(screenshot); }

    // Plays on before a frame: pushes the events of this frame, or moves to the next step.
    void BeforeFrame();
    bool Finished() const;
    // Whether the coming frame is to be drawn for a screenshot (a run no one watches draws only
    // those). Every screenshot step lets one frame be drawn first, in every run alike, so that
    // runs that draw every frame and runs that do not play the same frames.
    bool DrawsForScreenshot() const { return m_DrawNext; }
    // A window run shows one frame in this many (1: every frame).
    int32_t WindowDrawsEvery() const { return m_WindowDrawsEvery; }
    // True when a step failed (the game is asked to quit).
    bool Failed() const { return m_Failed; }
    const std::filesystem::path& OutputFolder() const { return m_Output; }
    // After the run: the seconds of the absence that ended it, and the index of the step the
    // next start goes on at; none when no absence ended it.
    std::optional<double> AwaySeconds() const { return m_Away; }
    size_t NextStep() const { return m_Current; }

private:
    PlayScript(std::vector<Step> steps, std::filesystem::path outputFolder);

    // Runs the current step for this frame; true when it is done.
    bool Play(Step& step);
    void Fail(const std::string& why);
    void PushMouse(uint32_t type, Engine::Vector2 screen);
    void PushText(const std::string& text);
    void PushKey(int32_t key);
    bool WriteState(const std::string& name);
    // Pushes the events of one frame of a drag between two screen points; true at its release.
    bool DragFrame(Engine::Vector2 from, Engine::Vector2 to, int32_t phase);
    // Plays a scroll step for this frame; true when done.
    bool Scroll(Step& step);

    std::vector<Step> m_Steps;
    size_t m_Current = 0;
    std::filesystem::path m_Output;
    WindowSize m_WindowSize;
    Screenshot m_Screenshot;
    bool m_Failed = false;
    bool m_QuitAsked = false;
    bool m_DrawNext = false;
    std::optional<double> m_Away;
    int32_t m_WindowDrawsEvery = 1;
};

} // namespace App
