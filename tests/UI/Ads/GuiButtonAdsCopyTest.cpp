// An ads button inside a template: every copy keeps its ads button, showing its captions on its
// own caption label.
#include "AdsUiFixture.h"

#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"

#include <string>
#include <vector>

namespace
{

using Ostrel::Game::GuiButtonAds;

// Builds a template panel holding one ads button, instantiates it, and checks that the copy logs
// nothing but Info lines and that its button points at its own caption label.
class GuiButtonAdsCopyTest : public UiTests::AdsUiFixture
{
};

TEST_F(GuiButtonAdsCopyTest, ACopiedTemplateKeepsItsAdsButtonOnItsOwnCaption)
{
    std::vector<std::string> errors;
    // Gathers each line logged at another level than Info while the template is built and copied,
    // so a warning or error that leaves the result intact still fails the test.
    const int32_t hook = Engine::Debug::Subscribe(
        [&](Engine::LogType type, std::string_view line)
        {
            if (type != Engine::LogType::Info)
                errors.emplace_back(line);
        });
    std::unique_ptr<Engine::GameObject> panel = Engine::GameObject::CreateTemplate("Panel");
    panel->AddComponent<Engine::RectTransform>();
    GuiButtonAds* original = Ostrel::Game::GuiAdsBuilders::BuildButtonAds(
        "Ads Button", panel->GetTransform(), Ostrel::Game::GuiLayout::Fill(), 0, "Watch");
    ASSERT_NE(original, nullptr);

    Engine::GameObject* copy = Engine::GameObject::Instantiate(*panel);
    Engine::Debug::Unsubscribe(hook);
    ASSERT_NE(copy, nullptr);
    auto* button = copy->GetComponentInChildren<GuiButtonAds>(true);
    ASSERT_NE(button, nullptr) << "the copy lost its ads button";
    EXPECT_TRUE(errors.empty()) << errors.front();
    const Engine::Transform* caption = button->GetTransform().Find("Caption");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(button->CaptionText(), nullptr);
    // Compares addresses, because a pointer still aimed at the template's label would pass the
    // null check above; only the transform found under the copied button counts.
    EXPECT_EQ(&button->CaptionText()->GetTransform(), caption) << "the copy shows on the template's label";
    Engine::Object::Destroy(copy);
}

} // namespace
