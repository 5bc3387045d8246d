// SDL's mouse, touch and key events as engine touches and the back key.
#include "EngineFixture.h"

#include "engine/Core/Application.h"
#include "engine/Core/Screen.h"
#include "engine/Input/Input.h"
#include "engine/Input/SdlInput.h"

#include <SDL.h>

namespace
{

using Engine::SdlInput;
using Engine::TouchPhase;

// SdlInput keeps its state in statics, so it is reset on both sides of a test; a finger left down
// would otherwise show up in the next one. The screen is set to 540 x 960, the pixel space in
// which the positions below are expected.
class SdlInputTest : public EngineTests::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SdlInput::Reset();
        Engine::Screen::SetSize(540, 960);
    }
    void TearDown() override
    {
        SdlInput::Reset();
        EngineFixture::TearDown();
    }

    // Builds a left button or motion event and returns whether HandleEvent took it. The default
    // window has the screen's own size, so one window unit is one pixel unless a test passes
    // another size.
    static bool Mouse(uint32_t type, int32_t x, int32_t y, uint32_t which = 0, int32_t windowWidth = 540,
                      int32_t windowHeight = 960)
    {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union: the motion and button members share their bytes, so only the one
        // that goes with the type may be filled in.
        if (type == SDL_MOUSEMOTION)
        {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        }
        else
        {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return SdlInput::HandleEvent(event, windowWidth, windowHeight);
    }

    // SDL gives finger positions as fractions of the window from its top left. On 540 x 960,
    // (0.25, 0.25) is 135 across and 240 down, which is 720 from the bottom.
    static bool Finger(uint32_t type, SDL_FingerID id, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return SdlInput::HandleEvent(event, 540, 960);
    }
};

TEST_F(SdlInputTest, TheLeftMouseButtonIsFingerZeroInScreenPixels)
{
    EXPECT_TRUE(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    auto touch = Engine::Input::FindTouch(SdlInput::MouseFinger);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->phase, TouchPhase::Began);
    // SDL counts y from the top: 960 - 200 = 760.
    EXPECT_EQ(touch->position, Engine::Vector2(100.0f, 760.0f)) << "y counts from the bottom";
    Frame();
    EXPECT_FALSE(Mouse(SDL_MOUSEMOTION, 0, 0, SDL_TOUCH_MOUSEID))
        << "mouse events made up from touches are left out";
    EXPECT_TRUE(Mouse(SDL_MOUSEMOTION, 110, 190));
    touch = Engine::Input::FindTouch(0);
    EXPECT_EQ(touch->phase, TouchPhase::Moved);
    // The pointer went from 200 to 190 in window units, which is upwards, so y grows from 760 to
    // 770 and the delta is positive on both axes.
    EXPECT_EQ(touch->deltaPosition, Engine::Vector2(10.0f, 10.0f));
    EXPECT_TRUE(Mouse(SDL_MOUSEBUTTONUP, 110, 190));
    EXPECT_EQ(Engine::Input::FindTouch(0)->phase, TouchPhase::Ended);
    // The ended touch can still be found until this frame has run; after it the count is back to
    // zero.
    Frame();
    EXPECT_FALSE(Mouse(SDL_MOUSEMOTION, 120, 190)) << "no button down: moves are no touch";
    EXPECT_EQ(Engine::Input::TouchCount(), 0u);
}

TEST_F(SdlInputTest, WindowUnitsAreScaledToThePixelsDrawn)
{
    // The scale is 540 / 270 = 2, so x is 135 * 2 = 270. y is 240 * 2 = 480 from the top, and 960
    // - 480 = 480 from the bottom.
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 240, 0, 270, 480); // a window at half the drawing's size
    EXPECT_EQ(Engine::Input::FindTouch(0)->position, Engine::Vector2(270.0f, 480.0f));
}

TEST_F(SdlInputTest, TouchScreenFingersAreFingersOfTheirOwnAndIdsAreReused)
{
    // SDL's ids are arbitrary numbers. They are mapped to small engine ids in order of arrival: 77
    // becomes 1 and 99 becomes 2, since 0 is the mouse.
    EXPECT_TRUE(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    EXPECT_TRUE(Finger(SDL_FINGERDOWN, 99, 0.5f, 1.0f));
    ASSERT_EQ(Engine::Input::TouchCount(), 2u);
    EXPECT_EQ(Engine::Input::FindTouch(1)->position, Engine::Vector2(135.0f, 720.0f));
    EXPECT_EQ(Engine::Input::FindTouch(2)->position, Engine::Vector2(270.0f, 0.0f));
    Frame();
    EXPECT_TRUE(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    EXPECT_FALSE(Finger(SDL_FINGERMOTION, 1234, 0.1f, 0.1f)) << "an unknown finger";
    // The frame lets the lifted finger's Ended touch go, so that id 1 is free for finger 55.
    Frame();
    EXPECT_TRUE(Finger(SDL_FINGERDOWN, 55, 0.0f, 0.0f));
    EXPECT_TRUE(Engine::Input::FindTouch(1)) << "the lifted finger's id is taken again";
    EXPECT_EQ(Engine::Input::FindTouch(1)->phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyAndLosingFocusCancelsTouches)
{
    int32_t presses = 0;
    Engine::Application::BackKeyPressed().Subscribe([&presses] { ++presses; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_TRUE(SdlInput::HandleEvent(key, 540, 960));
    key.key.repeat = 1;
    EXPECT_FALSE(SdlInput::HandleEvent(key, 540, 960)) << "a held key repeats no back press";
    Frame();
    EXPECT_EQ(presses, 1);

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // The type only says that it is a window event; the kind of change is in window.event.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SdlInput::HandleEvent(focus, 540, 960);
    EXPECT_EQ(Engine::Input::FindTouch(0)->phase, TouchPhase::Canceled);
    EXPECT_EQ(Engine::Input::FindTouch(1)->phase, TouchPhase::Canceled);
}

} // namespace

namespace
{

// Shares the SdlInput alias declared above, because the unnamed namespaces of one source file are
// the same namespace.
class SdlTypingTest : public EngineTests::EngineFixture
{
protected:
    static bool Key(SDL_Keycode key, uint8_t repeat = 0)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return SdlInput::HandleEvent(event, 540, 960);
    }
    static bool Text(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event holds its text in a fixed array. SDL_strlcpy cuts what does not fit and still
        // ends it with a zero.
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        return SdlInput::HandleEvent(event, 540, 960);
    }
};

TEST_F(SdlTypingTest, TypedTextAndEditKeysKeepTheirOrderForOneFrame)
{
    EXPECT_TRUE(Text("ab"));
    EXPECT_TRUE(Key(SDLK_BACKSPACE));
    EXPECT_TRUE(Key(SDLK_BACKSPACE, 1)) << "a held key repeats";
    EXPECT_TRUE(Text("\xC3\xA9"));
    EXPECT_TRUE(Key(SDLK_RETURN));
    EXPECT_FALSE(Key(SDLK_a)) << "letters come as text, not as keys";
    EXPECT_EQ(Engine::Input::InputString(), "ab\xC3\xA9");
    // The five entries are "ab", Backspace, the repeated Backspace, the two-byte é and Return. The
    // refused letter key adds none, and the backspaces take nothing out of InputString.
    ASSERT_EQ(Engine::Input::TypedCount(), 5u);
    EXPECT_EQ(Engine::Input::TypedAt(0).text, "ab");
    EXPECT_EQ(Engine::Input::TypedAt(1).key, Engine::EditKey::Backspace);
    EXPECT_EQ(Engine::Input::TypedAt(3).text, "\xC3\xA9");
    EXPECT_EQ(Engine::Input::TypedAt(4).key, Engine::EditKey::Return);
    EXPECT_TRUE(Engine::Input::EditKeyDown(Engine::EditKey::Return));
    Frame();
    EXPECT_EQ(Engine::Input::InputString(), "");
    EXPECT_EQ(Engine::Input::TypedCount(), 0u);
    EXPECT_FALSE(Engine::Input::EditKeyDown(Engine::EditKey::Return));
}

TEST_F(SdlTypingTest, AFloodOfTypingBetweenTwoFramesIsBounded)
{
    // This offers 80,000 bytes in 10,000 entries with no frame in between, far over both limits.
    for (int32_t i = 0; i < 10000; ++i)
        Text("abcdefgh");
    EXPECT_LE(Engine::Input::InputString().size(), 4096u);
    EXPECT_LE(Engine::Input::TypedCount(), 4096u);
}

} // namespace
