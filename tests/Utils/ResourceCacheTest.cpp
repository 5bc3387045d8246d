/*
 * Covers the object pools and the lazily loaded resources on a running engine fixture.
 * ResourceCache<> pools whole game objects as a stack of idle instances, while the typed form
 * pools components in one array split into a handed-out and an idle part. GlobalResourceCache
 * keeps a pool per resource name on top of that and switches instances on and off. LazyResource
 * derives a load path from an asset path, loads on first use and keeps the result until it is
 * unloaded. Destroyed objects disappear in the next Frame(), so tests run one before they count
 * children.
 */
#include "Utils/ResourceCache.h"
#include "Utils/GlobalResourceCache.h"
#include "Utils/LazyResource.h"

#include "engine/Core/Resources.h"
#include "engine/EngineFixture.h"

#include <string>
#include <vector>

namespace
{

using EngineTests::EngineFixture;
using Ostrel::Shared::GlobalResourceCache;
using Ostrel::Shared::LazyResource;
using Ostrel::Shared::ResourceCache;

// A component for the typed pool and the lazily loaded models.
class Hull : public Engine::Component
{
public:
    // Declaring the copy constructor suppresses the implicit default one, which
    // AddComponent<Hull>() needs.
    Hull() = default;
    Hull(const Hull&) = default;
};

// A holder object, a template "Crate" with a Hull, and a template registered as "Props/Barrel".
class ResourceCacheTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Holder = &Engine::GameObject::Create("Holder")->GetTransform();
        m_Template = Engine::GameObject::CreateTemplate("Crate");
        m_Template->AddComponent<Hull>();
        Engine::Resources::RegisterTemplate("Props/Barrel",
                                            [](Engine::GameObject& barrel) { barrel.AddComponent<Hull>(); });
    }

    Engine::Transform* m_Holder = nullptr;
    // Owned by the fixture and lent to the pools as a raw pointer.
    std::unique_ptr<Engine::GameObject> m_Template;
};

TEST_F(ResourceCacheTest, PoolHandsOutIdleInstancesLastReturnedFirst)
{
    std::vector<std::string> initialised;
    // The numbers are the starting size and the growth step. The callback runs once for each
    // instance as it is made, in index order.
    ResourceCache<> pool(m_Holder, m_Template.get(), 2, 1,
                         [&](Engine::GameObject& object) { initialised.push_back(object.Name()); });
    EXPECT_EQ(initialised, (std::vector<std::string>{"Crate0", "Crate1"}));
    Engine::GameObject* first = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ActiveSelf()) << "handed out inactive";
    EXPECT_EQ(first->GetTransform().Parent(), m_Holder);
    Engine::GameObject* second = pool.Get();
    // Both starting instances are out, so this request makes the pool grow from 2 to 3, and the
    // new instance takes index 2 in its name.
    Engine::GameObject* grown = pool.Get();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(pool.Size(), 3) << "grew by its increment";
    EXPECT_EQ(grown->Name(), "Crate2");

    pool.Return(second);
    // If the repeated return were counted, the same object could later be handed to two holders.
    pool.Return(second);
    EXPECT_EQ(pool.IdleCount(), 1) << "a second return has no effect";
    pool.Return(nullptr);
    EXPECT_EQ(pool.Get(), second);
    EXPECT_NE(first, grown);
}

TEST_F(ResourceCacheTest, PoolWithIncrementZeroRunsDry)
{
    ResourceCache<> pool(m_Holder, m_Template.get(), 1, 0);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.Size(), 1);
    // With a start size of 0 and no growth, this pool has nothing to give from the beginning.
    ResourceCache<> negative(m_Holder, m_Template.get(), 0, -3);
    EXPECT_EQ(negative.Get(), nullptr) << "a negative increment counts as 0";
}

TEST_F(ResourceCacheTest, InstancesAreMadeUnderAHiddenSeparator)
{
    ResourceCache<> pool(m_Holder, m_Template.get(), 1, 1);
    Engine::Transform* separator = m_Holder->Find("__Separator");
    ASSERT_NE(separator, nullptr);
    // Children of an inactive object are inactive in the hierarchy, so stored instances stay
    // dormant whatever their own flag says.
    EXPECT_FALSE(separator->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.ResourceName(), "Crate");
}

TEST_F(ResourceCacheTest, PoolFromAResourcePathAndAMissingOne)
{
    ResourceCache<> barrels(m_Holder, std::string("Props/Barrel"), 1, 1);
    Engine::GameObject* barrel = barrels.Get();
    ASSERT_NE(barrel, nullptr);
    EXPECT_NE(barrel->GetComponent<Hull>(), nullptr);
    // A path that leads to no template still gives a usable pool object. It stays at size 0, and
    // its increment of 1 does not help because there is nothing to clone.
    ResourceCache<> missing(m_Holder, std::string("Props/Nothing"), 2, 1);
    EXPECT_EQ(missing.Get(), nullptr);
    EXPECT_EQ(missing.Size(), 0);
}

TEST_F(ResourceCacheTest, DisposeDestroysOnlyIdleInstances)
{
    std::vector<std::string> deinitialised;
    ResourceCache<> pool(m_Holder, m_Template.get(), 3, 1, {},
                         [&](Engine::GameObject& object) { deinitialised.push_back(object.Name()); });
    // Takes Crate2, the last one made, and leaves Crate0 and Crate1 idle. Dispose then works from
    // the top of that stack, which gives Crate1 before Crate0.
    Engine::GameObject* kept = pool.Get();
    pool.Dispose();
    Frame();
    EXPECT_EQ(deinitialised, (std::vector<std::string>{"Crate1", "Crate0"})) << "last returned first";
    EXPECT_EQ(kept->Name(), "Crate2") << "the instance handed out is left alone";
    EXPECT_EQ(m_Holder->Find("__Separator"), nullptr);
    // The remaining child is the instance still handed out. The separator went with the pool.
    EXPECT_EQ(m_Holder->ChildCount(), 1u);
}

TEST_F(ResourceCacheTest, TypedPoolSwapsReturnedItemsIntoTheIdleRange)
{
    // Create returns null when there is no template or it lacks the component, so callers must
    // check the result before using the pool.
    EXPECT_EQ(ResourceCache<Hull>::Create(m_Holder, nullptr, 1, 1), nullptr);
    std::unique_ptr<Engine::GameObject> bare = Engine::GameObject::CreateTemplate("Bare");
    EXPECT_EQ(ResourceCache<Hull>::Create(m_Holder, bare.get(), 1, 1), nullptr)
        << "template without the component";

    auto pool = ResourceCache<Hull>::Create(m_Holder, m_Template.get(), 3, 0);
    ASSERT_NE(pool, nullptr);
    Hull* a = pool->Get();
    Hull* b = pool->Get();
    Hull* c = pool->Get();
    EXPECT_EQ(pool->Get(), nullptr) << "increment 0";
    EXPECT_EQ(a->GetGameObject().Name(), "Crate(Clone)0");
    // The slots are [a, b, c] with all three handed out. Returning a swaps it with c, the last one
    // in use, and lowers the count to 2, giving [c, b | a] with the idle part after the bar.
    pool->Return(a);
    EXPECT_EQ(pool->HandedOutCount(), 2);
    EXPECT_EQ(pool->ItemAt(0), c) << "the last handed-out item moved into the returned one's slot";
    EXPECT_EQ(pool->ItemAt(1), b);
    EXPECT_EQ(pool->ItemAt(2), a);
    pool->Return(a);
    EXPECT_EQ(pool->HandedOutCount(), 2) << "an idle item is not found among the handed-out ones";
    // Get takes the first idle slot, index 2, where the swap put a.
    EXPECT_EQ(pool->Get(), a);
}

TEST_F(ResourceCacheTest, TypedPoolGrowsAndDisposesEverything)
{
    int32_t deinits = 0;
    auto pool = ResourceCache<Hull>::Create(m_Holder, m_Template.get(), 1, 2, {}, [&](Hull&) { ++deinits; });
    pool->Get();
    // The pool starts with one item, so the second request grows it by the increment: 1 + 2 = 3.
    pool->Get();
    EXPECT_EQ(pool->Size(), 3);
    pool->Dispose();
    Frame();
    // One of the three items was never handed out. Unlike the untyped pool, this one also destroys
    // what is still in use, so pointers held by callers are dead after Dispose.
    EXPECT_EQ(deinits, 3) << "handed out or idle";
    EXPECT_EQ(m_Holder->ChildCount(), 0u);
}

TEST_F(ResourceCacheTest, GlobalCacheNeedsAPrecacheAndActivatesInstances)
{
    Engine::Transform* root = &Engine::GameObject::Create("GameRoot")->GetTransform();
    GlobalResourceCache cache(root);
    EXPECT_NE(root->Find("Cache_Garbage"), nullptr);
    // Get does not load on demand: without a Precache for that name there is no pool, and the
    // result is null.
    EXPECT_EQ(cache.Get("Props/Barrel"), nullptr) << "never precached";

    cache.Precache("Props/Barrel", 1);
    // A second call for the same name is ignored, even with a larger count.
    cache.Precache("Props/Barrel", 5);
    EXPECT_EQ(cache.Pool("Props/Barrel")->Size(), 1) << "the first pool stays unchanged";
    Engine::GameObject* barrel = cache.Get("Props/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_TRUE(barrel->ActiveSelf());
    EXPECT_NE(cache.Get("Props/Barrel"), nullptr) << "grows by one";
    EXPECT_EQ(cache.Pool("Props/Barrel")->Size(), 2);

    cache.Return(barrel);
    EXPECT_FALSE(barrel->ActiveSelf());
    // The count of 1 idle instance further down shows that this repeated return added nothing.
    cache.Return(barrel);
    Engine::GameObject* foreign = Engine::GameObject::Create("Foreign");
    cache.Return(foreign);
    EXPECT_TRUE(foreign->ActiveSelf()) << "foreign objects are ignored";
    EXPECT_EQ(cache.Pool("Props/Barrel")->IdleCount(), 1);
    EXPECT_EQ(cache.Get("Props/Barrel"), barrel);

    cache.Precache(m_Template.get(), 2);
    // A pool made from a template is filed under the template's name.
    EXPECT_TRUE(cache.HasPool("Crate"));
    cache.Clear();
    EXPECT_FALSE(cache.HasPool("Crate"));
    EXPECT_EQ(cache.Get("Props/Barrel"), nullptr);
}

TEST(LazyResourcePathTest, ResourcePathOfAnAuthoredPath)
{
    struct Case
    {
        const char* AssetPath;
        const char* Expected;
    };
    // The result starts after the first "/Resources/" and drops a "#" suffix and the file
    // extension. In "Set.2/Icon" the dot belongs to a folder, so it is kept.
    // "Resources/Ships/Brig.dat" has no slash before the marker and gives an empty path, as does a
    // path without the folder.
    const Case cases[] = {
        {"Assets/Art/Resources/Ships/Brig.dat", "Ships/Brig"},
        {"Assets/Resources/Fonts/Main.ttf", "Fonts/Main"},
        {"Assets/Resources/Set.2/Icon", "Set.2/Icon"},
        {"Assets/Resources/Ships/Brig.prefab#Hull", "Ships/Brig"},
        {"Assets/Resources/A/Resources/B.x", "A/Resources/B"},
        {"Assets/Art/Ships/Brig.dat", ""},
        {"Resources/Ships/Brig.dat", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LazyResource<Hull>::GetResourcePath(c.AssetPath), c.Expected) << c.AssetPath;
}

TEST_F(ResourceCacheTest, LazyResourceLoadsOnceAndAgainAfterUnload)
{
    int32_t builds = 0;
    // The counter rises each time the template is really built, which tells a load from a cached
    // result.
    Engine::Resources::RegisterTemplate(
        "Ships/Brig",
        [&](Engine::GameObject& brig)
        {
            ++builds;
            brig.AddComponent<Hull>();
            Engine::GameObject::Create("Sails", &brig.GetTransform())->AddComponent<Hull>();
        });
    LazyResource<Hull> model("Assets/Resources/Ships/Brig.prefab", "Ships/Brig");
    EXPECT_EQ(model.ResourcePath(), "Ships/Brig");
    Hull* hull = model.GetAsset();
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(model.GetAsset(), hull);
    EXPECT_EQ(builds, 1);
    model.UnloadAsset();
    // Unloading dropped the cached template, so this call builds it a second time.
    EXPECT_NE(model.GetAsset(), nullptr);
    EXPECT_EQ(builds, 2);

    // The part after "#" names an object inside the loaded template, here the child "Sails".
    Hull* sails = LazyResource<Hull>::LoadAsset("Assets/Resources/Ships/Brig.prefab#Sails");
    ASSERT_NE(sails, nullptr);
    EXPECT_EQ(sails->GetGameObject().Name(), "Sails");
    EXPECT_EQ(LazyResource<Hull>::LoadAsset("Assets/Resources/Ships/Brig.prefab#Mast"), model.GetAsset())
        << "no such sub-asset: the main asset";
    LazyResource<Hull> missing("Assets/Resources/Ships/Nothing.prefab", "Ships/Nothing");
    EXPECT_EQ(missing.GetAsset(), nullptr);
}

TEST(LazyResourceTest, PlainAssetsLoadThroughTheirLoader)
{
    // Font is no component, so it cannot come from a game object template and needs a loader of
    // its own. The loader is static for each resource type.
    struct Font
    {
        std::string Name;
    };
    static Font main{"Main"};
    std::vector<std::string> requests;
    int32_t unloads = 0;
    LazyResource<Font>::SetLoader(
        [&](std::string_view path) -> Font*
        {
            requests.emplace_back(path);
            return path == "Fonts/Main" ? &main : nullptr;
        },
        [&](Font*) { ++unloads; });
    LazyResource<Font> font("Assets/Resources/Fonts/Main.ttf", "Fonts/Main");
    EXPECT_EQ(font.GetAsset(), &main);
    EXPECT_EQ(font.GetAsset(), &main);
    font.UnloadAsset();
    // Nothing is loaded any more, so the second call does not reach the unloader.
    font.UnloadAsset();
    EXPECT_EQ(unloads, 1);
    LazyResource<Font> other("Assets/Resources/Fonts/Other.ttf", "Fonts/Other");
    EXPECT_EQ(other.GetAsset(), nullptr);
    EXPECT_EQ(other.GetAsset(), nullptr);
    // A loaded font is kept, so "Fonts/Main" was requested once for two calls. A null result is
    // not kept, and "Fonts/Other" was requested both times.
    EXPECT_EQ(requests, (std::vector<std::string>{"Fonts/Main", "Fonts/Other", "Fonts/Other"}))
        << "failures retry";
    // The loader's lambdas refer to locals of this test, so it has to be removed before they go
    // out of scope.
    LazyResource<Font>::SetLoader({});
}

} // namespace
