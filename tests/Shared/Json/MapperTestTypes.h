/*
 * Gives the mapper tests their sample types, together with descriptions that name the members to
 * read and write. A class describes itself in a static DescribeType, an enum through a free
 * function of that name, and both fill in the TypeBuilder they are handed. Derived classes name
 * their base, so Puppy, Dog and Animal are described one level at a time. RegisterAnimals enters
 * the concrete classes in one shared registry, and the round trip tests call it before they read
 * through base pointers. Everything combines values, lists, maps, pointers and optionals in one
 * record, while Node gives nesting of a chosen depth.
 */
#pragma once

// Records of every member kind, described for the mapper tests.

#include "FailureOf.h"
#include "Shared/Json/ICustomSerialization.h"
#include "Shared/Json/Mapper.h"
#include "Shared/Json/TypeBuilder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MapperTest
{

namespace Json = Ostrel::Shared::Json;
using Ostrel::Shared::OrderedMap;

// A public field a and a property B with public getter and setter.
class FieldAndProperty
{
public:
    int32_t a = 0;
    const std::string& B() const { return m_B; }
    void SetB(std::string value) { m_B = std::move(value); }

    static void DescribeType(Json::TypeBuilder<FieldAndProperty>& t)
    {
        // The field is given by a member pointer, but m_B is private and is described through its
        // getter and setter, so B and SetB must keep matching types.
        t.Name("MapperTest.FieldAndProperty")
            .Field("a", &FieldAndProperty::a)
            .Property("B", &FieldAndProperty::B, &FieldAndProperty::SetB);
    }

private:
    std::string m_B;
};

enum class EColour : int32_t
{
    Red = 1,
    Green = 2,
    // The numbers skip 3, so a colour's number is not its position in the list: Blue is third but
    // has the value 4.
    Blue = 4,
};

// An enum cannot have member functions, so its description is a free function in the enum's own
// namespace.
inline void DescribeType(Json::TypeBuilder<EColour>& t)
{
    t.Name("MapperTest.EColour")
        .Value("Red", EColour::Red)
        .Value("Green", EColour::Green)
        .Value("Blue", EColour::Blue);
}

enum class EWide : uint64_t
{
    // This is 18446744073709551600, above the int64_t maximum; passed through a signed 64-bit
    // integer it would turn into -16.
    Big = 0xFFFF'FFFF'FFFF'FFF0ull,
};

enum class ESigned64 : int64_t
{
    // The opposite case to EWide: passed through an unsigned 64-bit integer, -1 would turn into
    // 18446744073709551615.
    MinusOne = -1,
};

// Every built-in value type.
struct Numbers
{
    bool Flag = false;
    int8_t SByte = 0;
    uint8_t Byte = 0;
    int16_t Short = 0;
    uint16_t UShort = 0;
    int32_t Int = 0;
    uint32_t UInt = 0;
    int64_t Long = 0;
    uint64_t ULong = 0;
    float Float = 0.0f;
    double Double = 0.0;
    Ostrel::Decimal Decimal;
    char16_t Char = u'\0';
    std::string Text;
    Ostrel::Shared::DateTime Date;
    Ostrel::Shared::TimeSpan Span;
    // No colour has the value zero, so the default names Red to start from a declared value.
    EColour Colour = EColour::Red;
    EWide Wide = EWide::Big;
    ESigned64 Signed64 = ESigned64::MinusOne;

    static void DescribeType(Json::TypeBuilder<Numbers>& t)
    {
        // Numbers is the one type in this header marked with ValueType(). A member added above
        // also needs a Field entry below, or its value will not be part of the description.
        t.Name("MapperTest.Numbers").ValueType();
        t.Field("Flag", &Numbers::Flag).Field("SByte", &Numbers::SByte).Field("Byte", &Numbers::Byte);
        t.Field("Short", &Numbers::Short).Field("UShort", &Numbers::UShort).Field("Int", &Numbers::Int);
        t.Field("UInt", &Numbers::UInt).Field("Long", &Numbers::Long).Field("ULong", &Numbers::ULong);
        t.Field("Float", &Numbers::Float)
            .Field("Double", &Numbers::Double)
            .Field("Decimal", &Numbers::Decimal);
        t.Field("Char", &Numbers::Char).Field("Text", &Numbers::Text).Field("Date", &Numbers::Date);
        t.Field("Span", &Numbers::Span).Field("Colour", &Numbers::Colour).Field("Wide", &Numbers::Wide);
        t.Field("Signed64", &Numbers::Signed64);
    }
};

// An abstract root, a concrete class directly below it and one two levels below.
class Animal
{
public:
    // Pet and Zoo own their animals through unique_ptr<Animal>, so deleting a Dog or Bird through
    // that pointer needs a virtual destructor.
    virtual ~Animal() = default;
    // Being pure virtual, this keeps Animal from being created itself; an object read for an
    // Animal pointer has to be of a concrete class.
    virtual int32_t Legs() const = 0;

    int32_t Age() const { return m_Age; }
    void SetAge(int32_t age) { m_Age = age; }
    std::string Name;

    static void DescribeType(Json::TypeBuilder<Animal>& t)
    {
        t.Name("MapperTest.Animal")
            .Property("Age", &Animal::Age, &Animal::SetAge)
            .Field("Name", &Animal::Name);
    }

private:
    int32_t m_Age = 0;
};

class Dog : public Animal
{
public:
    int32_t Legs() const override { return 4; }

    bool Barks() const { return m_Barks; }
    void SetBarks(bool barks) { m_Barks = barks; }
    int32_t Bones = 0;

    static void DescribeType(Json::TypeBuilder<Dog>& t)
    {
        // Base<Animal>() refers to the base for Age and Name, so only the members that Dog adds
        // are listed here.
        t.Name("MapperTest.Dog")
            .Base<Animal>()
            .Property("Barks", &Dog::Barks, &Dog::SetBarks)
            .Field("Bones", &Dog::Bones);
    }

private:
    bool m_Barks = false;
};

// Inherits Legs from Dog and so returns 4 as well; its description names Dog, its direct base, and
// reaches Animal through it.
class Puppy : public Dog
{
public:
    int32_t Toys = 0;

    static void DescribeType(Json::TypeBuilder<Puppy>& t)
    {
        t.Name("MapperTest.Puppy").Base<Dog>().Field("Toys", &Puppy::Toys);
    }
};

class Bird : public Animal
{
public:
    int32_t Legs() const override { return 2; }
    float Wingspan = 0.0f;

    static void DescribeType(Json::TypeBuilder<Bird>& t)
    {
        t.Name("MapperTest.Bird").Base<Animal>().Field("Wingspan", &Bird::Wingspan);
    }
};

// Not part of the animal family.
class Stone
{
public:
    virtual ~Stone() = default;
    int32_t Weight = 0;

    static void DescribeType(Json::TypeBuilder<Stone>& t)
    {
        t.Name("MapperTest.Stone").Field("Weight", &Stone::Weight);
    }
};

// Registers the concrete animals by name, as the game does at start-up.
inline void RegisterAnimals()
{
    // Instance() gives the one registry that the tests share. Several tests call this function, so
    // the same types may be registered repeatedly in one process. Animal is left out because it is
    // abstract.
    Json::TypeRegistry& registry = Json::TypeRegistry::Instance();
    registry.Register<Dog>();
    registry.Register<Puppy>();
    registry.Register<Bird>();
    registry.Register<Stone>();
}

// One value of every member kind.
struct Everything
{
    Numbers Values;
    std::vector<int32_t> List;
    std::vector<std::vector<std::string>> Nested;
    OrderedMap<std::string, int32_t> Map;
    OrderedMap<std::string, std::vector<Numbers>> MapOfLists;
    std::unique_ptr<Animal> Pet;
    std::vector<std::unique_ptr<Animal>> Zoo;
    std::shared_ptr<Stone> Rock;
    std::optional<int32_t> Maybe;
    std::optional<std::string> MaybeText;
    // A Dog held by value, so its type is fixed, unlike Pet, where the object behind the pointer
    // may be of any class derived from Animal.
    Dog Kennel;
    // The unique_ptr members make Everything movable but not copyable.
    std::unique_ptr<Json::Data> Raw;

    static void DescribeType(Json::TypeBuilder<Everything>& t)
    {
        t.Name("MapperTest.Everything");
        t.Field("Values", &Everything::Values)
            .Field("List", &Everything::List)
            .Field("Nested", &Everything::Nested);
        t.Field("Map", &Everything::Map)
            .Field("MapOfLists", &Everything::MapOfLists)
            .Field("Pet", &Everything::Pet);
        t.Field("Zoo", &Everything::Zoo).Field("Rock", &Everything::Rock).Field("Maybe", &Everything::Maybe);
        t.Field("MaybeText", &Everything::MaybeText)
            .Field("Kennel", &Everything::Kennel)
            .Field("Raw", &Everything::Raw);
    }
};

// A chain of objects, each holding the next as its only member.
struct Node
{
    std::unique_ptr<Node> Next;

    static void DescribeType(Json::TypeBuilder<Node>& t)
    {
        t.Name("MapperTest.Node").Field("Next", &Node::Next);
    }

    // Builds the chain from its tail: each new node takes the current head as its Next and becomes
    // the head. Chain(3) gives three nested nodes, the innermost with a null Next, and a length of
    // zero or less gives null. Destroying the chain recurses once per node, so a very long one
    // uses a lot of stack.
    static std::unique_ptr<Node> Chain(int32_t length)
    {
        std::unique_ptr<Node> head;
        for (int32_t i = 0; i < length; ++i)
        {
            auto node = std::make_unique<Node>();
            node->Next = std::move(head);
            head = std::move(node);
        }
        return head;
    }
};

} // namespace MapperTest
