// Lists and world visuals in screens: the scroll handler's reuse of entries, the list screen, the
// world-visual renderer's fitting, stage and animation, the star row.
#include "UiFixture.h"

#include "support/Screenshots.h"

#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/GuiItem.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "UI/GuiGame/GuiScrollViewHandler.h"
#include "UI/GuiGame/GuiSpriteRenderer.h"
#include "UI/GuiGame/GuiStarSystem.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/Debug.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SpriteRenderer.h"

#include <gmock/gmock.h>

namespace UiTests
{

using Ostrel::Game::GuiButton;
using Ostrel::Game::GuiItem;
using testing::ElementsAre;

// An entry showing a number, with its button on its own object.
class NumberItem : public GuiItem<int32_t>
{
public:
    // The button is borrowed, not owned. The fixture adds it to the same object as this item
    // before the item is constructed.
    explicit NumberItem(GuiButton* button) : m_Button(button) {}
    // A copy starts out with the other entry's button pointer; OnCloned then swaps it for the
    // copy's own.
    NumberItem(const NumberItem& other) : GuiItem<int32_t>(other), m_Button(other.m_Button) {}
    GuiButton* Button() const override { return m_Button; }

protected:
    // Without this mapping every entry cloned from the template would go on pointing at the
    // template's button, and the tests' listener counts and clicks could not be told apart per
    // entry.
    void OnCloned(const Engine::CloneMap& map) override { m_Button = map.Map(m_Button); }

private:
    GuiButton* m_Button;
};

// A captain with a price, for the list screen.
class TestCaptain final : public Ostrel::Game::IPortCaptain
{
public:
    // The price is in hard currency. The tutorial test uses 0.0 for a free captain and a positive
    // price for one that must be bought.
    explicit TestCaptain(double price) : m_Price(Ostrel::Game::Currency::Hard(LargeNumber(price))) {}
    int32_t Slots() const override { return 1; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }
    Ostrel::Game::Currency Price() const override { return m_Price; }
    int32_t UnlockLevel() const override { return 0; }
    // Hands out the member itself, so a caller can fill or clear it in place. The reference is
    // good only as long as the captain lives.
    std::vector<Ostrel::Game::IArtifact*>& TmpArtifacts() override { return m_Artifacts; }
    int32_t Name() const override { return 0; }
    Ostrel::Game::Sprite CaptainSprite() const override { return {}; }
    Ostrel::Game::Sprite BackgroundSprite() const override { return {}; }

private:
    Ostrel::Game::Currency m_Price;
    Ostrel::Shared::SettingsID m_ID;
    std::vector<Ostrel::Game::IArtifact*> m_Artifacts;
};

// A visual with build stages that remembers the stage shown.
class StagedVisual : public Engine::Component, public Ostrel::Game::IMultiStageVisual
{
public:
    // Has to be spelled out: declaring the copy constructor below suppresses the implicit default
    // one.
    StagedVisual() = default;
    // Shown is copied along, so a copy of a source that was never shown starts at -1 too.
    StagedVisual(const StagedVisual&) = default;
    void Show(int32_t stage) override { Shown = stage; }
    // -1 means that Show has not been called; the stage test uses this to prove that the source
    // was left alone.
    int32_t Shown = -1;
};

// Builds a canvas with a 400 by 600 scroll view and one 300 by 80 entry to serve as the template.
// The star row test shares the fixture only for its canvas.
class GuiListTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        m_Canvas = MakeCanvas();
        Engine::RectTransform* viewport = Box("Viewport", m_Canvas->GetTransform(), {}, {400.0f, 600.0f});
        m_Scroll = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
        m_Content = Engine::RectTransform::Create("Content", &viewport->GetTransform());
        // The tests give the handler just the scroll rect, so this link is how its entries end up
        // under m_Content. It has to be set before a handler fills the list.
        m_Scroll->SetContent(m_Content);
        Engine::RectTransform* entry = Box("Entry", m_Canvas->GetTransform(), {}, {300.0f, 80.0f});
        // The inner AddComponent is an argument of the outer one, so the button exists before the
        // item that takes its pointer.
        m_Template =
            entry->GetGameObject().AddComponent<NumberItem>(entry->GetGameObject().AddComponent<GuiButton>());
        // The template hangs under the canvas and not under the content, so it never enters the
        // child counts, and being inactive it does not show beside its copies.
        entry->GetGameObject().SetActive(false);
    }

    // Plain pointers into the object tree, null until SetUp has run; the fixture does not delete
    // them itself.
    Engine::GameObject* m_Canvas = nullptr;
    Engine::ScrollRect* m_Scroll = nullptr;
    Engine::RectTransform* m_Content = nullptr;
    NumberItem* m_Template = nullptr;
};

// Fills one handler with five numbers and then with three, and compares the entries by address to
// tell reuse from new copies.
TEST_F(GuiListTest, RefillingWithFewerItemsReusesTheEntriesAndParksTheRest)
{
    Ostrel::Game::GuiScrollViewHandler<int32_t> list(m_Scroll, nullptr, m_Template);
    std::vector<std::string> picked;
    // Records the number together with the entry's name, so a click proves both which item was
    // reported and which entry reported it.
    const auto onSelected = [&picked](int32_t item, GuiItem<int32_t>& entry)
    { picked.push_back(std::to_string(item) + " " + entry.GetGameObject().Name()); };
    const std::vector<int32_t> five = {1, 2, 3, 4, 5};
    int32_t initialised = 0;
    list.SetData(five, onSelected, [&initialised](GuiItem<int32_t>&) { ++initialised; });
    // An ASSERT, because the loops below index the list up to 4.
    ASSERT_EQ(list.Items().size(), 5u);
    // A vector of its own, so the pointers from the first fill stay comparable after the second
    // one.
    const std::vector<GuiItem<int32_t>*> made = list.Items();
    EXPECT_EQ(m_Content->GetTransform().ChildCount(), 5u);

    const std::vector<int32_t> three = {7, 8, 9};
    list.SetData(three, onSelected, {});
    // Items still holds all five entries in their old order, the parked ones included; ActiveItems
    // holds just those in use.
    EXPECT_EQ(list.Items(), made);
    ASSERT_EQ(list.ActiveItems().size(), 3u);
    EXPECT_EQ(m_Content->GetTransform().ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        // The first three entries, which showed 1, 2 and 3, now carry 7, 8 and 9.
        EXPECT_EQ(made[i]->Item(), three[i]);
        // One listener and not two: what the first fill attached must be gone before the second
        // attaches its own, or a click would be reported twice.
        EXPECT_EQ(made[i]->OnClicked.Count(), 1u);
        EXPECT_EQ(made[i]->GetTransform().Parent(), &m_Content->GetTransform());
        EXPECT_TRUE(made[i]->GetGameObject().ActiveSelf());
        EXPECT_EQ(made[i]->Button()->ListenerCount(), 1u);
    }
    // Entries 3 and 4 held the numbers 4 and 5. Parking takes them out of the content and removes
    // their listeners, but keeps the objects for a later, longer list.
    for (size_t i = 3; i < 5; ++i)
    {
        EXPECT_FALSE(made[i]->GetGameObject().ActiveSelf());
        EXPECT_EQ(made[i]->GetTransform().Parent(), nullptr);
        EXPECT_EQ(made[i]->OnClicked.Count(), 0u);
        EXPECT_EQ(made[i]->Button()->ListenerCount(), 0u);
    }
    // Five calls, all from the first fill. The second fill was given no initialiser; had the
    // handler kept the first one and run it for the three reused entries, the count would be 8.
    EXPECT_EQ(initialised, 5);

    // Entry 1 took over the number 8, so exactly one record, starting with "8", is expected. A
    // listener left from the first fill would add another.
    made[1]->Button()->UniveralListener();
    EXPECT_THAT(picked, ElementsAre("8 " + made[1]->GetGameObject().Name()));

    // The entries are detached and lose their listeners, yet made[0] can still be read afterwards:
    // cleaning up does not delete it on the spot.
    list.CleanUp();
    EXPECT_EQ(m_Content->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(made[0]->Button()->ListenerCount(), 0u);
}

// Goes from two numbers to four and then to none. The first two entries keep their addresses, so
// only two are added.
TEST_F(GuiListTest, ALongerListMakesOnlyTheMissingEntries)
{
    Ostrel::Game::GuiScrollViewHandler<int32_t> list(m_Scroll, nullptr, m_Template);
    list.SetData(std::vector<int32_t>{1, 2}, {}, {});
    // Plain auto makes a copy even if Items returns a reference, so the next SetData cannot change
    // what is compared here.
    const auto first = list.Items();
    list.SetData(std::vector<int32_t>{1, 2, 3, 4}, {}, {});
    ASSERT_EQ(list.Items().size(), 4u);
    EXPECT_EQ(list.Items()[0], first[0]);
    EXPECT_EQ(list.Items()[1], first[1]);
    // No data means no active entry, but the four made so far stay in Items for the next fill.
    list.SetData(std::vector<int32_t>{}, {}, {});
    EXPECT_EQ(list.Items().size(), 4u);
    EXPECT_TRUE(list.ActiveItems().empty());
}

// Opens the list screen on a freshly started main GUI without giving it data; each test then sets
// artifacts or captains itself.
class GuiListScreenTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        m_Main = StartMainGui();
        m_List = m_Main->OpenScreen<Ostrel::Game::GuiScrollListScreen>(false);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use m_List
        // without a check of their own.
        ASSERT_NE(m_List, nullptr);
    }

    // Looks at the object's own active flag and not at its parents, which is the flag that differs
    // between the two texts.
    bool Shown(const Ostrel::Shared::LocalizedText* text) const { return text->GetGameObject().ActiveSelf(); }

    Ostrel::Game::GuiGameMain* m_Main = nullptr;
    Ostrel::Game::GuiScrollListScreen* m_List = nullptr;
};

// Uses one screen twice, first with no artifacts and then with one captain, to show that the texts
// switch back and nothing of the empty state remains.
TEST_F(GuiListScreenTest, AnEmptyListShowsTheNoItemTextInsteadOfTheHint)
{
    const auto& parts = m_List->GetParts();
    m_List->SetArtifactData({}, {}, {}, {}, true, 1.0f);
    EXPECT_TRUE(Shown(parts.NoItemText));
    EXPECT_FALSE(Shown(parts.InteractionDesc));
    // With no artifact to list, the header takes the screen's own caption id; the captain list
    // below shows the id passed as its last argument.
    EXPECT_EQ(parts.DefaultHeader->Caption()->ID(),
              Ostrel::Game::GuiScrollListScreen::NO_ARTIFACT_IN_SLOT_CAPTION);
    EXPECT_TRUE(parts.DefaultHeader->IsCloseButtonVisible());
    EXPECT_FALSE(parts.UpgradeButton->GetGameObject().ActiveSelf());

    TestCaptain captain(5.0);
    std::vector<Ostrel::Game::IPortCaptain*> captains = {&captain};
    m_List->SetCaptainData(captains, {}, {}, 20109001);
    EXPECT_FALSE(Shown(parts.NoItemText));
    EXPECT_TRUE(Shown(parts.InteractionDesc));
    EXPECT_EQ(parts.DefaultHeader->Caption()->ID(), 20109001);
}

// The free captains are at index 0 and 2 and the paid ones at 1 and 3. Entry 2 is expected, so
// neither the first free captain nor simply the last entry would pass.
TEST_F(GuiListScreenTest, TheTutorialPointsAtTheLastFreeCaptain)
{
    TestCaptain free1(0.0), paid(10.0), free2(0.0), paid2(3.0);
    std::vector<Ostrel::Game::IPortCaptain*> captains = {&free1, &paid, &free2, &paid2};
    std::vector<Ostrel::Game::IPortCaptain*> initialised;
    m_List->SetCaptainData(
        captains, {},
        [&initialised](Ostrel::Game::GuiScrollListScreen::CaptainItem& entry)
        { initialised.push_back(entry.Item()); },
        20109001);
    // The initialiser runs once per captain, in list order, and the entry already holds its
    // captain by then.
    EXPECT_EQ(initialised, captains);
    const auto& entries = m_List->CaptainHandler()->ActiveItems();
    // Guards the access to entries[2] below.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(m_List->CaptainItemTransform_Tutorial, &entries[2]->GetTransform());
}

// Sets the captain data anew after each change of the flag, since the header is checked as that
// call leaves it. The second half proves that a hidden button comes back.
TEST_F(GuiListScreenTest, TheCloseButtonHidesWhileAFreeCaptainMustBeTaken)
{
    Ostrel::Game::GameServices::BlackBoard().SetCaptainBuyForFree(true);
    m_List->SetCaptainData({}, {}, {}, 20109001);
    EXPECT_FALSE(m_List->GetParts().DefaultHeader->IsCloseButtonVisible());
    Ostrel::Game::GameServices::BlackBoard().SetCaptainBuyForFree(false);
    m_List->SetCaptainData({}, {}, {}, 20109001);
    EXPECT_TRUE(m_List->GetParts().DefaultHeader->IsCloseButtonVisible());
}

// The upgrade callback opens a popup on top of the list. Closing that popup uncovers the list,
// which then closes itself instead of showing data from before the upgrade.
TEST_F(GuiListScreenTest, TheListClosesItselfWhenThePlayerComesBackFromItsUpgrade)
{
    int32_t upgrades = 0;
    m_List->SetArtifactData(
        {}, {}, {},
        [this, &upgrades]
        {
            ++upgrades;
            m_Main->ShowPopup("Upgrade", "Done", false);
        },
        false, 0.0f);
    // Runs the button's click handling directly, without simulating a tap.
    m_List->GetParts().UpgradeButton->UniveralListener();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(m_Main->Top(), m_Main->FindScreen<Ostrel::Game::GuiGenericPopup>());
    // Closes just the popup, and the stack is empty right after; the list goes within the same
    // call, with no frame in between.
    m_Main->Top()->Close();
    EXPECT_TRUE(m_Main->Stack().empty());
    // Its close button and upgrade listener went with it.
    EXPECT_EQ(m_List->GetParts().UpgradeButton->ListenerCount(), 0u);
    EXPECT_EQ(m_List->GetParts().DefaultHeader->CloseButton()->ListenerCount(), 0u);
}

// The list is the only screen SetUp opened, so one close must leave the stack empty.
TEST_F(GuiListScreenTest, TheHeadersCloseButtonClosesTheList)
{
    m_List->GetParts().DefaultHeader->CloseButton()->UniveralListener();
    EXPECT_TRUE(m_Main->Stack().empty());
}

// Sets up a 100 by 60 target carrying the renderer, and a source with a 200 by 120 size volume,
// two clips and a staged visual. The renderer shows a copy of the source, so the tests look at the
// copy through Visual().
class GuiSpriteRendererTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        m_Canvas = MakeCanvas();
        m_Target = Engine::RectTransform::Create("Target", &m_Canvas->GetTransform());
        m_Target->SetSizeDelta({100.0f, 60.0f});
        // Gives the target a known layer, so that a test can see it handed down to the copy and
        // its children.
        m_Target->GetGameObject().SetLayer(5);
        // The name given here is the animation that plays until SetAnim asks for another.
        m_Renderer = m_Target->GetGameObject().AddComponent<Ostrel::Game::GuiSpriteRenderer>("Idle");

        m_Source = Engine::GameObject::CreateTemplate("Ship");
        // The source stands away from the origin on purpose: a copy that kept this position would
        // miss the centre of the target.
        m_Source->GetTransform().SetLocalPosition({3.0f, 1.0f, 0.0f});
        Engine::GameObject* volume = Engine::GameObject::Create("SizeVolume_UI", &m_Source->GetTransform());
        // A box twice as wide and twice as high as the target, centred 0.5 units right of the ship.
        volume->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{200.0f, 120.0f},
                                                    Engine::Vector2{0.5f, 0.0f});
        auto* animation = m_Source->AddComponent<Engine::Animation>();
        // With automatic play off, a clip that runs in the copy was started by the renderer.
        animation->SetPlayAutomatically(false);
        // Both clips hold the scale at 1 from start to end, so they can be told apart by name but
        // change nothing in the picture.
        for (const char* name : {"Idle", "Sail"})
        {
            auto clip = std::make_shared<Engine::AnimationClip>();
            clip->Name = name;
            // Looping keeps IsPlaying from turning false merely because a clip has run out.
            clip->Wrap = Engine::WrapMode::Loop;
            clip->Curves = {{"",
                             Engine::AnimatedProperty::LocalScale,
                             Engine::CurveInterpolation::Linear,
                             {{0.0f, {1.0f, 1.0f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}},
                             {}}};
            clip->Prepare();
            animation->AddClip(clip);
        }
        m_Source->AddComponent<StagedVisual>();
    }

    // Looks the component up on every call, so it follows the renderer to a new copy. Visual()
    // must not be null here.
    Engine::Animation* CopyAnimation() const
    {
        return m_Renderer->Visual()->GetComponentInChildren<Engine::Animation>(true);
    }

    Engine::GameObject* m_Canvas = nullptr;
    Engine::RectTransform* m_Target = nullptr;
    Ostrel::Game::GuiSpriteRenderer* m_Renderer = nullptr;
    // Owned by the fixture; the renderer gets a plain pointer to it and must leave the object
    // itself unchanged.
    std::unique_ptr<Engine::GameObject> m_Source;
};

// Width gives 100 / 200 = 0.5 and height 60 / 120 = 0.5, so both axes agree on the scale.
TEST_F(GuiSpriteRendererTest, ABoxTwiceTheTargetsSizeIsShownAtHalfScale)
{
    m_Renderer->SetSource(m_Source.get());
    Engine::GameObject* holder = m_Renderer->Visual();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetTransform().Parent(), &m_Target->GetTransform());
    // The depth scale is 0, which flattens the world visual into the plane of the screen.
    EXPECT_EQ(holder->GetTransform().LocalScale(), (Engine::Vector3{0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(holder->GetTransform().LocalPosition(), Engine::Vector3::Zero());
    // The box's centre sits on the target's pivot.
    Engine::Transform& copy = *holder->GetTransform().GetChild(0);
    // The box's centre is 0.5 right of the ship, so the copy moves 0.5 left inside the holder:
    // -0.5 + 0.5 = 0, and scaling the holder leaves that point in place. The source's own position
    // of (3, 1) is dropped.
    EXPECT_EQ(copy.LocalPosition(), (Engine::Vector3{-0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(copy.GetGameObject().Layer(), 5);
    // The layer has to reach the children too, not just the copy's root.
    EXPECT_EQ(copy.Find("SizeVolume_UI")->GetGameObject().Layer(), 5);
    EXPECT_EQ(m_Renderer->Source(), m_Source.get());
}

// Puts one picture on a moved and enlarged child, so the box is right only if the child's position
// and scale are both taken into account.
TEST_F(GuiSpriteRendererTest, AWorldVisualGetsASizeVolumeOverItsPicturesThatTakesNoTaps)
{
    std::unique_ptr<Engine::GameObject> visual = Engine::GameObject::CreateTemplate("Farm");
    Engine::GameObject* building = Engine::GameObject::Create("Building", &visual->GetTransform());
    building->GetTransform().SetLocalPosition({2.0f, 1.0f, 0.0f});
    building->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* picture = building->AddComponent<Engine::SpriteRenderer>();
    picture->SetSprite("Art/Icons/Coin");
    Engine::Rect bounds;
    // Without bounds the expected numbers below would mean nothing, so the test stops here.
    ASSERT_TRUE(picture->GetLocalBounds(bounds));

    // The null in the list is passed over; the box comes out as the one picture's bounds.
    Ostrel::Game::GuiSpriteRenderer::AddSizeVolume(*visual, {picture, nullptr});
    const Engine::Transform* volume = visual->GetTransform().Find("SizeVolume_UI");
    ASSERT_NE(volume, nullptr);
    const auto* box = volume->GetGameObject().GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // The disabled collider takes no taps, yet its size can still be read, and the renderer fits
    // the copy by it at the end of this test.
    EXPECT_FALSE(box->Enabled());
    EXPECT_FLOAT_EQ(box->Size().x, bounds.width * 2.0f);
    EXPECT_FLOAT_EQ(box->Size().y, bounds.height * 2.0f);
    // The picture's centre in its own space is scaled by 2 and then moved by the building's
    // position. A picture 1 wide that starts at -0.5 would give 2 + (-0.5 + 0.5) * 2 = 2, with a
    // box 2 wide.
    EXPECT_FLOAT_EQ(box->Offset().x, 2.0f + (bounds.x + bounds.width * 0.5f) * 2.0f);
    EXPECT_FLOAT_EQ(box->Offset().y, 1.0f + (bounds.y + bounds.height * 0.5f) * 2.0f);

    // A copy of it is fitted into the target.
    m_Renderer->SetSource(visual.get());
    EXPECT_NE(m_Renderer->Visual(), nullptr);
}

// Walks through the default clip, a known one, an unknown one and back to the default, all on a
// single copy.
TEST_F(GuiSpriteRendererTest, TheCopyPlaysTheAnimationAskedForAndStopsForAnUnknownOne)
{
    m_Renderer->SetSource(m_Source.get());
    EXPECT_TRUE(CopyAnimation()->IsPlaying("Idle"));
    m_Renderer->SetAnim("Sail");
    EXPECT_TRUE(CopyAnimation()->IsPlaying("Sail"));
    // No clip has this name, so the copy stands still; it does not carry on with "Sail".
    m_Renderer->SetAnim("Capsize");
    EXPECT_FALSE(CopyAnimation()->IsPlaying());
    m_Renderer->SetAnim("");
    // Anim() is again the name passed to the constructor, and its clip restarts without a new copy
    // being made.
    EXPECT_EQ(m_Renderer->Anim(), "Idle");
    EXPECT_TRUE(CopyAnimation()->IsPlaying("Idle"));
}

TEST_F(GuiSpriteRendererTest, TheCopyShowsTheStageAskedFor)
{
    // Set while there is no copy yet: the renderer has to remember the stage and apply it once
    // SetSource makes one.
    m_Renderer->SetStage(3);
    m_Renderer->SetSource(m_Source.get());
    auto* stages = m_Renderer->Visual()->GetComponentInChildren<StagedVisual>(true);
    EXPECT_EQ(stages->Shown, 3);
    // Now a copy exists and is told at once. The same component is read again, so the change did
    // not come from a replacement copy.
    m_Renderer->SetStage(5);
    EXPECT_EQ(stages->Shown, 5);
    EXPECT_EQ(m_Source->GetComponent<StagedVisual>()->Shown, -1);
}

TEST_F(GuiSpriteRendererTest, ANewSourceReplacesTheCopyAndNoneLeavesItEmpty)
{
    m_Renderer->SetSource(m_Source.get());
    Engine::GameObject* first = m_Renderer->Visual();
    // Setting the same source again is not skipped; it makes a fresh copy, which would pick up
    // changes made to the source.
    m_Renderer->SetSource(m_Source.get());
    EXPECT_NE(m_Renderer->Visual(), first);
    // The old copy is switched off at once but removed later, which is why first may still be read
    // here.
    EXPECT_FALSE(first->ActiveSelf());
    m_Renderer->SetSource(nullptr);
    EXPECT_EQ(m_Renderer->Visual(), nullptr);
    // Lets the pending removals happen; only then is the target without children.
    Frame();
    EXPECT_EQ(m_Target->GetTransform().ChildCount(), 0u);
}

TEST_F(GuiSpriteRendererTest, ASourceWithoutASizeVolumeIsLoggedAndLeavesTheRendererEmpty)
{
    std::vector<std::string> errors;
    // The hook refers to the local vector, so it must be removed before the vector goes out of
    // scope.
    const int32_t hook = Engine::Debug::Subscribe(
        [&errors](Engine::LogType type, std::string_view line)
        {
            if (type == Engine::LogType::Error)
                errors.emplace_back(line);
        });
    std::unique_ptr<Engine::GameObject> shapeless = Engine::GameObject::CreateTemplate("Rock");
    m_Renderer->SetSource(shapeless.get());
    // Unsubscribes ahead of the checks, because a failing ASSERT leaves the test early and would
    // skip it.
    Engine::Debug::Unsubscribe(hook);
    EXPECT_EQ(m_Renderer->Visual(), nullptr);
    // The rejected source is not remembered either, so the renderer does not claim to show
    // something it could not fit.
    EXPECT_EQ(m_Renderer->Source(), nullptr);
    // Exactly one message, and a guard for errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("SizeVolume_UI"));
    // No frame has passed, so no half-made copy was left waiting for removal.
    EXPECT_EQ(m_Target->GetTransform().ChildCount(), 0u);
}

// Draws a real picture and samples a pixel on either side of the popup's edge, since draw order
// cannot be read from the objects.
TEST_F(GuiSpriteRendererTest, AScreenOpenedLaterDrawsOverTheCopyWhateverItsWorldSortingOrder)
{
    std::string error;
    std::unique_ptr<Engine::RenderDevice> device = Engine::RenderDevice::CreateHeadless(540, 960, error);
    ASSERT_TRUE(device) << error;
    // The world picture: a red block filling the size volume, sorted high as the port's units are.
    Engine::GameObject* body = Engine::GameObject::Create("Body", &m_Source->GetTransform());
    // Placed at the size volume's centre and as large as the volume, so at half scale it covers
    // the 100 by 60 target.
    body->GetTransform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    auto* shape = body->AddComponent<Engine::ShapeRenderer>(
        Engine::ShapeKind::Rectangle, Engine::Vector2{200.0f, 120.0f}, Engine::Color::FromHex(0xd03030));
    // Has to be set before SetSource, which takes the copy. If the order of 40 counted across the
    // canvas, the block would cover the popup.
    shape->SetSortingOrder(40);
    m_Renderer->SetSource(m_Source.get());
    // A popup opened after the screen, covering the left half of the picture.
    Engine::RectTransform* popup = Box("Popup", m_Canvas->GetTransform(), {-25.0f, 0.0f}, {50.0f, 60.0f});
    popup->GetGameObject().GetComponent<Engine::Image>()->SetColor(Engine::Color::FromHex(0x3050d0));
    Frame();
    const Engine::PixelImage image = TestSupport::DrawAndSave(*device, "sprite-copy-under-a-popup");
    // The image is 540 wide, so its middle is at 270. The popup spans 50 units to the left of it:
    // 250 lies under the popup, 295 on the part of the copy left free.
    EXPECT_TRUE(TestSupport::Near(image, 250, 480, 0x3050d0)) << std::hex << image.At(250, 480);
    EXPECT_TRUE(TestSupport::Near(image, 295, 480, 0xd03030)) << std::hex << image.At(295, 480);
    // Takes the canvas down while the device, a local, still exists. The fixture's pointers to the
    // canvas, target and renderer must not be used after this.
    Engine::Object::DestroyImmediate(m_Canvas);
}

// Odd counts use the row of five and even counts the row of four, so the stars shown are centred
// in both cases.
TEST_F(GuiListTest, ThreeStarsAreTheMiddleThreeOfTheFiveStarRow)
{
    auto* stars = m_Canvas->AddComponent<Ostrel::Game::GuiStarSystem>();
    stars->Full = Engine::Sprite::Load("Art/Icons/Star");
    stars->Empty = Engine::Sprite::Load("Art/Icons/Star_Empty");
    // Were both sprites null, the full and empty checks below would pass without proving anything.
    ASSERT_NE(stars->Full, nullptr);
    ASSERT_NE(stars->Empty, nullptr);
    for (size_t i = 0; i < 5; ++i)
        stars->Stars5[i] = Box("Star5_" + std::to_string(i), m_Canvas->GetTransform(), {}, {10.0f, 10.0f})
                               ->GetGameObject()
                               .GetComponent<Engine::Image>();
    for (size_t i = 0; i < 4; ++i)
        stars->Stars4[i] = Box("Star4_" + std::to_string(i), m_Canvas->GetTransform(), {}, {10.0f, 10.0f})
                               ->GetGameObject()
                               .GetComponent<Engine::Image>();
    stars->Init(3);
    // Nine flags in one list: the first five for the row of five, the other four for the row of
    // four.
    std::vector<bool> shown;
    for (Engine::Image* image : stars->Stars5)
        shown.push_back(image->GetGameObject().ActiveSelf());
    for (Engine::Image* image : stars->Stars4)
        shown.push_back(image->GetGameObject().ActiveSelf());
    EXPECT_THAT(shown, ElementsAre(false, true, true, true, false, false, false, false, false));
    // Two of the three stars are earned: they fill from the left and the third gets the empty
    // sprite.
    stars->ShowStars(2);
    EXPECT_EQ(stars->Stars()[0]->GetSprite(), stars->Full);
    EXPECT_EQ(stars->Stars()[1]->GetSprite(), stars->Full);
    EXPECT_EQ(stars->Stars()[2]->GetSprite(), stars->Empty);
    stars->Init(2);
    // Two stars are the middle pair of the row of four, index 1 and 2.
    EXPECT_THAT(stars->Stars(), ElementsAre(stars->Stars4[1], stars->Stars4[2]));
    // Neither row can hold seven, so no stars are chosen.
    stars->Init(7);
    EXPECT_TRUE(stars->Stars().empty());
}

} // namespace UiTests
