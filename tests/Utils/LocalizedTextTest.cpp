/*
 * Tests labels that show a text by its number and follow the current language. A label looks its
 * text up when it starts and again whenever the text database announces a language change, until
 * it is destroyed or given literal text. The database, the data folder and the font overrides are
 * static state shared by all labels, so the fixture sets up its own tables and resets the database
 * before each test.
 */
#include "Utils/LocalizedText.h"
#include "Utils/LocalizedMeshText.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

using Ostrel::Shared::GameLanguage;
using Ostrel::Shared::LocalizedMeshText;
using Ostrel::Shared::LocalizedText;
using Ostrel::Shared::TextDatabase;

// English and German tables in a data folder of the test, a fresh engine and text database.
class LocalizedTextTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        std::filesystem::create_directories(m_Data.Path() / "Texts");
        // Number 0 exists only in the English table; the tests that need it stay in English.
        std::ofstream(m_Data.Path() / "Texts" / "Main.eng.txt") << "0 Zero\n1 Harbour\n2 Ship\n";
        std::ofstream(m_Data.Path() / "Texts" / "Main.ger.txt") << "1 Hafen\n2 Schiff\n";
        Engine::Application::Reset();
        Engine::Resources::SetDataDir(m_Data.Path());
        TextDatabase::Reset();
    }
    // Adding the component alone does not show the text. The frame run here lets it start, so
    // tests that need the state before that create the component themselves.
    template <class T>
    T* Started(int32_t textID)
    {
        T* text = Engine::GameObject::Create("Label")->AddComponent<T>(textID);
        Engine::Application::RunFrame();
        return text;
    }

    TestSupport::TempDir m_Data;
};

TEST_F(LocalizedTextTest, StartShowsTheTextAndFollowsLanguageChanges)
{
    LocalizedText* label = Started<LocalizedText>(1);
    LocalizedMeshText* mesh = Started<LocalizedMeshText>(2);
    EXPECT_EQ(label->Text(), "Harbour");
    EXPECT_EQ(mesh->Text(), "Ship");
    // Clears the flags left by the start, so that the checks below see only what the language
    // change marked.
    label->ClearDirty();
    label->GetGameObject().SetActive(false);
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(label->Text(), "Hafen") << "inactive labels follow too";
    EXPECT_TRUE(label->VerticesDirty());
    EXPECT_TRUE(label->LayoutDirty());
    EXPECT_EQ(mesh->Text(), "Schiff");
    EXPECT_EQ(mesh->HandedText(), "Schiff");
}

TEST_F(LocalizedTextTest, LiteralTextSurvivesLanguageChangesAndClearsTheId)
{
    LocalizedText* label = Started<LocalizedText>(1);
    label->SetText("Literal");
    EXPECT_EQ(label->ID(), 0);
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(label->Text(), "Literal");
    // The literal text set the id to 0, so 1 counts as a new id although it was the first one, and
    // the lookup now uses German.
    label->SetID(1);
    EXPECT_EQ(label->Text(), "Hafen") << "the earlier id shows again";
}

TEST_F(LocalizedTextTest, SetIdChangesOnlyOnANewId)
{
    LocalizedText* label = Started<LocalizedText>(1);
    label->ClearDirty();
    // The label already has id 1, so nothing is looked up or marked for redrawing.
    label->SetID(1);
    EXPECT_FALSE(label->VerticesDirty());
    label->SetID(-7);
    EXPECT_EQ(label->ID(), 0);
    EXPECT_EQ(label->Text(), "Zero") << "a negative id shows the text of id 0";
    label->ClearDirty();
    label->SetText("Zero");
    EXPECT_FALSE(label->VerticesDirty()) << "the same text does nothing";
}

TEST_F(LocalizedTextTest, MeshTextComparesWithTheTextItHandedOver)
{
    Engine::GameObject* object = Engine::GameObject::Create("World text");
    auto* mesh = object->AddComponent<LocalizedMeshText>();
    // The qualified call goes past LocalizedMeshText's own SetText, so the text is shown but not
    // recorded as handed over.
    mesh->Engine::MeshText::SetText("Authored");
    EXPECT_FALSE(mesh->HandedText().has_value());
    mesh->SetText("Authored");
    EXPECT_EQ(mesh->HandedText(), "Authored") << "nothing was handed over yet, so the text differs";
    mesh->SetID(2);
    EXPECT_EQ(mesh->Text(), "Ship");
}

TEST_F(LocalizedTextTest, DestroyedLabelStopsListening)
{
    LocalizedText* label = Started<LocalizedText>(1);
    LocalizedText* other = Started<LocalizedText>(2);
    // Only the difference from this count matters, so other listeners would not disturb the test.
    const size_t listening = TextDatabase::LanguageChangedListenerCount();
    EXPECT_GE(listening, 2u);
    Engine::Object::Destroy(&label->GetGameObject());
    // The destruction is carried out during a frame, and only then does the label stop listening.
    Engine::Application::RunFrame();
    EXPECT_EQ(TextDatabase::LanguageChangedListenerCount(), listening - 1) << "the destroyed label left";
    TextDatabase::SetLanguage(GameLanguage::German); // reaches only the living label
    EXPECT_EQ(other->Text(), "Schiff");
}

TEST_F(LocalizedTextTest, FontOverrideReachesEveryLabelInMemory)
{
    const Engine::Font main("Main");
    const Engine::Font korean("Korean");
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<Engine::Label>();
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden");
    // Deactivated before the label is added, and no frame is run, so the override has to reach a
    // component that never started.
    hidden->SetActive(false);
    auto* inactive = hidden->AddComponent<LocalizedText>(1);
    auto* mesh = Engine::GameObject::Create("Mesh")->AddComponent<Engine::MeshText>();

    LocalizedText::OverrideFont(&main);
    EXPECT_EQ(plain->GetFont(), &main);
    EXPECT_EQ(inactive->GetFont(), &main);
    EXPECT_EQ(mesh->GetFont(), nullptr) << "text meshes have their own override";

    plain->SetFont(&korean);
    // The new font is compared with the stored override, not with the font of each label. Main is
    // already stored, so the call ends early and Korean stays.
    LocalizedText::OverrideFont(&main);
    EXPECT_EQ(plain->GetFont(), &korean) << "the stored font again does nothing";

    LocalizedText* late = Started<LocalizedText>(2);
    EXPECT_EQ(late->GetFont(), &main) << "a label takes the override at start";

    // Text meshes use a different font type, and their override is stored apart from the one for
    // labels.
    const Engine::MeshFont sdf("SDF");
    LocalizedMeshText::OverrideFont(&sdf);
    EXPECT_EQ(mesh->GetFont(), &sdf);
}

} // namespace
