// A minute of the busy late town drawn only where each frame changed, every frame compared pixel
// for pixel with the same frame drawn whole: while the town works on its own, while the view is
// dragged and springs back, while a screen opens, fades in and closes, and after the screen's size
// changes.
#include "ScriptedPlayer.h"

#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "bench/LateGameSave.h"
#include "engine/Core/Application.h"
#include "engine/Render/RenderDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace GameTests
{
namespace
{

using Engine::PixelImage;

class ChangedDrawingGameTest : public ScriptedPlayerFixture
{
protected:
    void SetUp() override
    {
        ScriptedPlayerFixture::SetUp();
        Bench::WriteLateGameSave(Now);
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        // Every frame the engine runs is drawn where it changed and checked against itself drawn
        // whole.
        Engine::Application::SetRenderHook([this] { DrawAndCompare(); });
    }

    void TearDown() override
    {
        Engine::Application::SetRenderHook({});
        ScriptedPlayerFixture::TearDown();
        m_Device.reset();
    }

    void DrawAndCompare()
    {
        m_Device->SetWholeCopy(&m_Whole);
        m_Device->RenderFrame();
        m_Device->SetWholeCopy(nullptr);
        ++m_Frames;
        m_TilesDrawn += m_Device->Stats().tilesDrawn;
        m_Tiles += m_Device->Stats().tiles;
        const PixelImage drawn = m_Device->Capture();
        if (drawn.pixels == m_Whole.pixels && !drawn.pixels.empty())
            return;
        ++m_Mismatched;
        if (m_FirstMismatch.empty())
        {
            m_FirstMismatch = "frame " + std::to_string(m_Frames) + " (" + m_Stage + ")";
            if (drawn.pixels.size() == m_Whole.pixels.size())
            {
                for (size_t i = 0; i < drawn.pixels.size(); ++i)
                {
                    if (drawn.pixels[i] != m_Whole.pixels[i])
                    {
                        m_FirstMismatch += " at (" + std::to_string(i % size_t(drawn.width)) + ", " +
                                           std::to_string(i / size_t(drawn.width)) + ")";
                        break;
                    }
                }
            }
        }
    }

    // Plays on for seconds of game time, a frame at a time.
    void PlayFor(double seconds) { Frames(static_cast<int32_t>(seconds * 30.0 + 0.5)); }

    std::unique_ptr<Engine::RenderDevice> m_Device;
    PixelImage m_Whole;
    std::string m_Stage = "start";
    int64_t m_Frames = 0;
    int64_t m_Mismatched = 0;
    uint64_t m_TilesDrawn = 0;
    uint64_t m_Tiles = 0;
    std::string m_FirstMismatch;
};

TEST_F(ChangedDrawingGameTest, AMinuteOfTheBusyTownDrawnWhereItChangedMatchesEveryFrameDrawnWhole)
{
    StartAndRun();
    // The save's captains run every unit; the waggons are unlocked as a late player has them.
    Ostrel::Game::GameServices::Unlocks().SetWaggonUnlocked(true);
    const Engine::Vector2 centre{270.0f, 480.0f};

    m_Stage = "the town at work";
    PlayFor(12.0);
    m_Stage = "dragging down the quay and back";
    Drag(centre, DOWN_THE_QUAY);
    Drag(centre, -DOWN_THE_QUAY * 0.5f);
    PlayFor(3.0);
    m_Stage = "the farm's upgrade screen";
    ASSERT_TRUE(ScrollTo("Production UI/Upgrade", 6)) << Describe();
    ASSERT_TRUE(TapShown("Production UI/Upgrade")) << Describe();
    PlayFor(3.0);
    ASSERT_TRUE(TapShown("GuiUpgradeScreenProduction/Panel/Close")) << Describe();
    PlayFor(3.0);
    m_Stage = "a new screen size";
    Engine::Screen::SetSize(600, 900);
    PlayFor(3.0);
    Drag(centre, DOWN_THE_QUAY * 0.5f);
    m_Stage = "the town at work after the resize";
    PlayFor(60.0 - m_Frames / 30.0);

    EXPECT_GE(m_Frames, 1800);
    EXPECT_EQ(m_Mismatched, 0) << "first: " << m_FirstMismatch;
    // The town works everywhere, but most of the screen stays: under a third of the tiles drawn.
    EXPECT_LT(m_TilesDrawn * 3, m_Tiles) << m_TilesDrawn << " of " << m_Tiles;
}

} // namespace
} // namespace GameTests
