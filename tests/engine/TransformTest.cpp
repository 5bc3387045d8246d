/*
 * Checks how transforms combine through a hierarchy and how a parent keeps its list of children.
 * The first tests set local values on a parent and child and read world values back, then go the
 * other way by setting world values and reading local ones. Others move objects between parents,
 * look them up by path, and turn rotations into Euler angles and back. The last test follows one
 * parent's shown children through a chain of changes, in which each step builds on the state left
 * by the one before.
 */
#include "EngineFixture.h"

#include "engine/Core/Transform.h"

#include <string>
#include <vector>

using namespace EngineTests;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace
{
class TransformTest : public EngineFixture
{
};

// Compares by component within 0.0001, since rotations leave small rounding errors. A failure is
// reported at these lines and not at the caller's, so the printed values are the clue to which
// check it was.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy)
{
    Transform& parent = GameObject::Create("parent")->GetTransform();
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    Transform& child = GameObject::Create("child", &parent)->GetTransform();
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});

    // The parent's scale comes first, then its rotation, then its position: (1, 0) doubles to (2,
    // 0), turns by 90 degrees to (0, 2) and moves to (10, 2).
    ExpectNear(child.Position(), {10.0f, 2.0f, 0.0f});
    ExpectNear(child.LossyScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(child.EulerAngles(), {0.0f, 0.0f, 90.0f});
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());
    ExpectNear(child.Up(), {-1.0f, 0.0f, 0.0f});

    // The same steps undone in reverse order: (10, -4) less (10, 0) is (0, -4), turned back by 90
    // degrees (-4, 0), and halved (-2, 0).
    child.SetPosition({10.0f, -4.0f, 0.0f});
    ExpectNear(child.LocalPosition(), {-2.0f, 0.0f, 0.0f});
    child.SetRotation(Quaternion::Identity());
    // To cancel the parent's 90 degrees the child needs -90, which is reported as 270.
    ExpectNear(child.LocalEulerAngles(), {0.0f, 0.0f, 270.0f});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues)
{
    Transform& parent = GameObject::Create("parent")->GetTransform();
    parent.SetLocalPosition({5.0f, 5.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    Transform& a = GameObject::Create("a")->GetTransform();
    a.SetLocalPosition({7.0f, 5.0f, 0.0f});
    // By default the object stays where it is in the world and its local values are worked out
    // anew: (7 - 5) / 2 = 1 for x, and 1 / 2 = 0.5 for the scale.
    a.SetParent(&parent);
    ExpectNear(a.Position(), {7.0f, 5.0f, 0.0f});
    ExpectNear(a.LocalPosition(), {1.0f, 0.0f, 0.0f});
    ExpectNear(a.LocalScale(), {0.5f, 0.5f, 1.0f});

    Transform& b = GameObject::Create("b")->GetTransform();
    b.SetLocalPosition({1.0f, 1.0f, 0.0f});
    // With false the local values stay and the object moves in the world, to 5 + 2 * 1 = 7.
    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {1.0f, 1.0f, 0.0f});
    ExpectNear(b.Position(), {7.0f, 7.0f, 0.0f});
}

TEST_F(TransformTest, SiblingsAndFind)
{
    Transform& root = GameObject::Create("root")->GetTransform();
    Transform& a = GameObject::Create("a", &root)->GetTransform();
    Transform& b = GameObject::Create("b", &root)->GetTransform();
    // A grandchild, which ChildCount of the root must not include.
    GameObject::Create("deep", &b);
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    // Moving b to the front pushes a from index 0 to 1.
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // An index past the end gives null and no error, as does a path that leads nowhere.
    EXPECT_EQ(root.GetChild(5), nullptr);
    EXPECT_EQ(root.Find("b/deep")->GetGameObject().Name(), "deep");
    EXPECT_EQ(root.Find("b/none"), nullptr);
    EXPECT_EQ(&root.Find("b/deep")->Root(), &root);
    EXPECT_TRUE(root.Find("b/deep")->IsChildOf(b));
    EXPECT_FALSE(a.IsChildOf(b));
}

struct EulerCase
{
    Vector3 degrees;
};

// Takes the parameter through WithParamInterface, because TransformTest already derives from the
// test base class and TestWithParam would bring in a second one.
class EulerRoundTripTest : public TransformTest, public ::testing::WithParamInterface<EulerCase>
{
};

TEST_P(EulerRoundTripTest, EulerAnglesGiveTheSameRotation)
{
    const Quaternion q = Quaternion::Euler(GetParam().degrees);
    // The angles themselves are not compared, because different triples can mean one rotation; at
    // 90 degrees about x, the other two turn about the same axis. Where the three unit axes end up
    // settles the rotation completely.
    const Quaternion back = Quaternion::Euler(q.EulerAngles());
    for (const Vector3 v : {Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)})
        ExpectNear(back * v, q * v);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTripTest,
                         ::testing::Values(EulerCase{{0.0f, 0.0f, 0.0f}}, EulerCase{{30.0f, 45.0f, 60.0f}},
                                           EulerCase{{-20.0f, 170.0f, 10.0f}},
                                           EulerCase{{90.0f, 30.0f, 0.0f}}, EulerCase{{0.0f, 0.0f, 180.0f}}),
                         // "X30_Y45_Z60", a minus written as "Minus".
                         [](const ::testing::TestParamInfo<EulerCase>& info)
                         {
                             // Test names may hold only letters, digits and underscores, hence the
                             // word for the minus. The cast drops fractions, so cases must differ
                             // in whole degrees to get different names.
                             const auto part = [](const char* axis, float degrees)
                             {
                                 const int32_t whole = static_cast<int32_t>(degrees);
                                 return std::string(axis) + (whole < 0 ? "Minus" : "") +
                                        std::to_string(whole < 0 ? -whole : whole);
                             };
                             const Vector3& d = info.param.degrees;
                             return part("X", d.x) + "_" + part("Y", d.y) + "_" + part("Z", d.z);
                         });
} // namespace

namespace
{
// The children the per-frame walks read: those active themselves and not being destroyed, in
// their order, after every kind of change to the children.
std::vector<std::string> Shown(const GameObject& parent)
{
    // Copies the names, so a result does not change with later changes to the children.
    std::vector<std::string> names;
    for (const GameObject* child : parent.ShownChildren())
        names.push_back(child->Name());
    return names;
}

TEST_F(TransformTest, ShownChildrenFollowEveryChangeToTheChildren)
{
    using Names = std::vector<std::string>;
    GameObject* parent = GameObject::Create("parent");
    Transform& at = parent->GetTransform();
    GameObject* a = GameObject::Create("a", &at);
    GameObject* b = GameObject::Create("b", &at);
    EXPECT_EQ(Shown(*parent), (Names{"a", "b"}));

    b->SetActive(false);
    EXPECT_EQ(Shown(*parent), (Names{"a"})) << "hidden";
    GameObject::Create("c", &at);
    EXPECT_EQ(Shown(*parent), (Names{"a", "c"})) << "a new child";
    b->SetActive(true);
    EXPECT_EQ(Shown(*parent), (Names{"a", "b", "c"})) << "shown again";
    // The order was a, b, c; taking b to index 0 leaves a and c in their order behind it.
    b->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(Shown(*parent), (Names{"b", "a", "c"})) << "moved first";

    GameObject* other = GameObject::Create("other");
    a->GetTransform().SetParent(&other->GetTransform());
    EXPECT_EQ(Shown(*parent), (Names{"b", "c"})) << "moved to another parent";
    EXPECT_EQ(Shown(*other), (Names{"a"}));

    // The copy goes to the end of the children and gets "(Clone)" added to its name.
    GameObject::Instantiate(*a, &at);
    EXPECT_EQ(Shown(*parent), (Names{"b", "c", "a(Clone)"})) << "a copy placed under it";

    // Destroy takes effect in two steps: b leaves the shown children at once, while ChildCount is
    // only checked after a frame has run.
    Engine::Object::Destroy(b);
    EXPECT_EQ(Shown(*parent), (Names{"c", "a(Clone)"})) << "being destroyed";
    Frame();
    Engine::Object::DestroyImmediate(a);
    EXPECT_EQ(Shown(*other), Names{}) << "destroyed at once";
    EXPECT_EQ(parent->ChildCount(), 2u);
}
} // namespace
