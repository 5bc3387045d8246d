// The reading half of the mapper.
#include "Shared/Json/Data.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/Mapper.h"
#include "Shared/Json/MapperTables.h"
#include "Shared/Json/Reader.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Ostrel::Shared::Json
{

namespace
{

using namespace MapperDetail;
using Token = Reader::EToken;

// The range from tab to carriage return is codes 9 to 13, so line feed, vertical tab and form feed
// count as blank too.
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the same characters, so the result is valid as long as the text is. Text
// made of blanks alone becomes empty.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The number of an enumeration member's name, of a number written as text, or of comma-separated
// member names (their values or-ed together), as the platform's enumeration parse reads them.
int64_t ParseEnum(const TypeDescription& type, std::string_view text)
{
    const std::string_view value = Trim(text);
    if (value.empty())
        throw ArgumentException("Must specify valid information for parsing in the string.");
    // Builds the exception without throwing it, and quotes the text as it was before trimming.
    const auto notFound = [&]
    { return ArgumentException("Requested value '" + std::string(text) + "' was not found."); };
    // A leading digit or sign settles that the text is a number; it is not tried as a name
    // afterwards.
    if ((value[0] >= '0' && value[0] <= '9') || value[0] == '-' || value[0] == '+')
    {
        // std::from_chars accepts a minus sign but no plus sign, so "+5" is parsed as "5".
        const std::string_view digits = value[0] == '+' ? value.substr(1) : value;
        int64_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole text must be used up. For "12abc" parsing stops at the "a", the unsigned
        // attempt below stops there as well, and the value is reported as not found.
        if (error == std::errc() && end == digits.data() + digits.size())
            return number;
        // A second attempt for numbers above the signed range. 18446744073709551615 overflows
        // int64_t, fits uint64_t and is returned as -1, which has the same bits. A number too far
        // below zero fails here too, since the unsigned parse takes no minus sign.
        uint64_t wide = 0;
        const auto [wideEnd, wideError] = std::from_chars(digits.data(), digits.data() + digits.size(), wide);
        if (wideError != std::errc() || wideEnd != digits.data() + digits.size())
            throw notFound();
        return static_cast<int64_t>(wide);
    }
    // Collects the bits of the names: with members A = 1 and B = 4, the text "A, B" gives 1 | 4 =
    // 5.
    int64_t number = 0;
    for (std::string_view rest = value; !rest.empty();)
    {
        const size_t comma = rest.find(',');
        // Without a comma, the count is npos and substr takes all that is left; rest then becomes
        // empty and ends the loop.
        const std::string_view name = Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const auto& members = type.EnumMembers();
        // Names are compared exactly, so a difference in case is a failure.
        const auto found =
            std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.Name == name; });
        if (found == members.end())
            throw notFound();
        number |= found->Value;
    }
    return number;
}

// Frees a new object unless it was handed over.
struct NewObject
{
    // Must be the type whose Create made the object, because its Destroy is the one that frees it.
    const TypeDescription& Type;
    void* Object;
    ~NewObject()
    {
        if (Object != nullptr)
            Type.Ops().Destroy(Object);
    }
    // Leaves null behind, so the destructor does nothing and the caller owns the object.
    void* Release() { return std::exchange(Object, nullptr); }
};

// Fills described objects from the reader's tokens. FromToken begins on the first token of a value
// and ends on its last, while Value first steps from a member name to its value. Members begins
// inside an object and ends on the closing token. Each method must leave the reader at that point,
// or the next one takes a value for a name.
class ValueReader
{
public:
    // Without a callback, members the type lacks are skipped silently. The callback is kept by
    // address and must outlive the reader.
    explicit ValueReader(Reader& reader, const Mapper::UnknownMemberFunc* unknownMember = nullptr)
        : m_Reader(reader), m_Registry(TypeRegistry::Instance()), m_UnknownMember(unknownMember)
    {
    }

    // Reads the value that starts at the current token into target.
    void FromToken(const TypeDescription& type, void* target)
    {
        const Token token = m_Reader.Token();
        // Tested before null, so a JSON null for a Data target also goes to Data::Read.
        if (type.Kind() == TypeKind::Data)
        {
            *static_cast<Data*>(target) = std::move(*Data::Read(m_Reader));
            return;
        }
        // Comes before the pointer and optional rules, so null empties the holder instead of
        // making an object for it.
        if (token == Token::Null)
        {
            Null(type, target);
            return;
        }
        if (type.Kind() == TypeKind::Pointer)
        {
            Pointer(type, target);
            return;
        }
        if (type.Kind() == TypeKind::Optional)
        {
            // Emplace supplies the storage inside the optional, and the same token is then read
            // again as the element's type.
            FromToken(*type.Element(), type.Ops().Emplace(target));
            return;
        }
        switch (token)
        {
        case Token::ObjectStart:
            Object(type, target);
            return;
        case Token::ArrayStart:
            Array(type, target);
            return;
        case Token::Bool:
        case Token::Int:
        case Token::Long:
        case Token::ULong:
        case Token::Double:
        case Token::String:
            Scalar(type, target);
            return;
        default:
            throw Exception(Messages::NotProperJsonText);
        }
    }

    // Applies the members up to the end of the current object onto object.
    void Members(const TypeDescription& type, void* object)
    {
        if (type.Kind() == TypeKind::Undescribed)
            ThrowUndescribed(type);
        // Looked up once for the whole object. An unsupported key type therefore fails before the
        // first entry is read.
        const KeyConverters keys =
            type.Kind() == TypeKind::Dictionary ? GetKeyConverters(type) : KeyConverters{};
        const ObjectLevels levels(type, object);
        // Starts afresh for each object and goes by reference, so what one lookup leaves in it
        // reaches the next.
        size_t hint = 0;
        // Member uses up a name and its whole value, so the next Read finds another name or the
        // end of the object. Members the text does not mention keep the values they have.
        while (m_Reader.Read() && m_Reader.Token() != Token::ObjectEnd)
            Member(type, object, levels, keys, hint);
    }

private:
    // The member whose name is the current token.
    void Member(const TypeDescription& type, void* object, const ObjectLevels& levels,
                const KeyConverters& keys, size_t& hint)
    {
        const std::string_view name = std::get<std::string_view>(m_Reader.Value());
        // Described members come first even for a dictionary; a name becomes an entry when no
        // member has it.
        if (const TypeDescription::ExportMember* found = type.FindMember(name, hint))
        {
            const MemberDescription& member = *found->Member;
            if (member.FieldAddress != nullptr)
                Value(*member.Type, member.FieldAddress(member, levels[found->Level]));
            else
                member.SetValue(levels[found->Level], [&](void* value) { Value(*member.Type, value); });
        }
        else if (type.Kind() == TypeKind::Dictionary)
            type.Ops().SetEntry(
                object, [&](void* key) { Key(keys, name, key); },
                [&](void* value) { Value(*type.Element(), value); });
        else
        {
            // Called before Skip, while the name is still the reader's current token.
            if (m_UnknownMember != nullptr && *m_UnknownMember)
                (*m_UnknownMember)(type, name);
            // The value has to be consumed even though it is unused, or the loop in Members would
            // take it for the next name.
            Skip();
        }
    }

    void Key(const KeyConverters& keys, std::string_view name, void* key)
    {
        // The converter gets the address of a string_view, the same form in which Convert receives
        // string tokens.
        if (keys.FromString == nullptr)
            *static_cast<std::string*>(key) = name;
        else
            (*keys.FromString)(&name, key);
    }

    void Value(const TypeDescription& type, void* target)
    {
        if (!m_Reader.Read())
            throw Exception(Messages::NotProperJsonText);
        FromToken(type, target);
    }

    void Null(const TypeDescription& type, void* target)
    {
        // Pointers and optionals are emptied. Another type either refuses null or returns to its
        // default; one that accepts null but has no default to assign keeps its value.
        if (type.Kind() == TypeKind::Pointer || type.Kind() == TypeKind::Optional)
            type.Ops().Reset(target, nullptr);
        else if (!type.AcceptsNull())
            throw Exception(FormatMessage(Messages::CantAssignNull, type.FullName()));
        else if (type.Ops().AssignDefault != nullptr)
            type.Ops().AssignDefault(target);
    }

    // A value held by a pointer: a new object of the declared type, or of the type "$Type" names.
    void Pointer(const TypeDescription& type, void* holder)
    {
        const TypeDescription& declared = *type.Element();
        // Taken before ReadPrelude, which moves the reader off the opening token.
        const bool object = m_Reader.Token() == Token::ObjectStart && declared.Kind() == TypeKind::Object;
        // If no prelude is read, these defaults mean the declared type, an object not known to be
        // empty and no pending member, so Rest goes straight to Members.
        Prelude prelude{&declared};
        if (object && declared.IsPolymorphic())
            prelude = ReadPrelude(declared, false);
        const TypeDescription& actual = *prelude.Type;
        // Checked after the prelude, because a declared type that cannot be created is fine when
        // "$Type" names a derived one that can.
        if (actual.Ops().Create == nullptr)
            throw InvalidOperationException("Cannot create an instance of " + actual.FullName() + ".");
        NewObject created{actual, actual.Ops().Create()};
        // Anything but an object for a record is read as an ordinary value. For an empty object,
        // the prelude has already consumed the closing token, and reading on would eat tokens of
        // the enclosing value.
        if (!object)
            FromToken(actual, created.Object);
        else if (!prelude.Empty)
            Rest(actual, created.Object, prelude);
        void* value = created.Release();
        // Converts the address one base at a time, since a base part can lie at another address
        // than the whole object. With C derived from B and B from A, a C held as an A takes the
        // steps C to B and B to A.
        for (const TypeDescription* level = &actual; level != &declared; level = level->Base())
            value = level->Ops().ToBase(value);
        // The holder changes only here, so a failure while reading leaves its old value in place.
        type.Ops().Reset(holder, value);
    }

    // A record or dictionary held by value: reset to its default, then filled.
    void Object(const TypeDescription& type, void* target)
    {
        if (type.Kind() == TypeKind::Dictionary)
        {
            // Old entries are dropped, unlike in ApplyOnObject, which calls Members directly and
            // adds to what is there.
            type.Ops().Clear(target);
            Members(type, target);
            return;
        }
        if (type.Kind() == TypeKind::Undescribed)
            ThrowUndescribed(type);
        if (type.Kind() != TypeKind::Object)
            throw Exception(FormatMessage(Messages::CantAssign, "System.Object", type.FullName()));
        // Members missing from the text end up with their defaults and not with values from
        // before.
        if (type.Ops().AssignDefault != nullptr)
            type.Ops().AssignDefault(target);
        if (!type.IsPolymorphic())
        {
            Members(type, target);
            return;
        }
        // Storage held by value has room for the declared type alone, so a name of a derived type
        // is refused.
        const Prelude prelude = ReadPrelude(type, true);
        if (!prelude.Empty)
            Rest(type, target, prelude);
    }

    // What the first member of a polymorphic object says: the type to make ("$Type", else the
    // declared one), or that the object is empty, or the name of a first member to apply.
    struct Prelude
    {
        const TypeDescription* Type = nullptr;
        // True when the closing token has already been read, so there is nothing left to apply.
        bool Empty = false;
        // True when the reader stands on a member name that has not been applied yet.
        bool HasFirstMember = false;
    };

    // Expects the reader on the opening token. It stops on the closing token, on the first
    // member's name or on the value of "$Type", and the result tells the caller which.
    Prelude ReadPrelude(const TypeDescription& declared, bool exactOnly)
    {
        if (!m_Reader.Read())
            throw Exception(Messages::NotProperJsonText);
        if (m_Reader.Token() == Token::ObjectEnd)
            return {&declared, true, false};
        if (std::get<std::string_view>(m_Reader.Value()) != Mapper::TYPE_MEMBER)
            return {&declared, false, true};
        if (!m_Reader.Read())
            throw Exception(Messages::NotProperJsonText);
        // A null type name leaves this empty, which ResolveType takes to mean the declared type.
        std::string_view name;
        if (m_Reader.Token() == Token::String)
            name = std::get<std::string_view>(m_Reader.Value());
        else if (m_Reader.Token() != Token::Null)
            throw Exception(FormatMessage(Messages::CantAssign, SourceType(m_Reader.Token()).FullName(),
                                          "System.String"));
        return {&ResolveType(declared, name, exactOnly), false, false};
    }

    // The type "$Type" names: the declared type itself, or (where the place can hold another type)
    // a registered, concrete type derived from it. Any other name is refused.
    const TypeDescription& ResolveType(const TypeDescription& declared, std::string_view name, bool exactOnly)
    {
        // Settled without the registry, so the declared type's own name works even if it is not
        // registered.
        if (name.empty() || name == declared.FullName())
            return declared;
        const TypeDescription* found = exactOnly ? nullptr : m_Registry.FindByName(name);
        // The derivation test also keeps the loop in Pointer sound: walking the bases from this
        // type has to arrive at the declared one.
        if (found == nullptr || found->Kind() != TypeKind::Object || found->IsAbstract() ||
            found->Ops().Create == nullptr || !found->IsAssignableTo(declared))
            throw Exception(FormatMessage(Messages::CantAssign, name, declared.FullName()));
        return *found;
    }

    // The members after the prelude, its first member included.
    void Rest(const TypeDescription& type, void* object, const Prelude& prelude)
    {
        // The reader already stands on this member's name, and Members begins by reading on, so it
        // would miss the name and take the value for one. The member is applied by hand first.
        if (prelude.HasFirstMember)
        {
            const ObjectLevels levels(type, object);
            size_t hint = 0;
            // Empty converters are enough, as a prelude is read for records and not for
            // dictionaries.
            Member(type, object, levels, {}, hint);
        }
        Members(type, object);
    }

    void Array(const TypeDescription& type, void* target)
    {
        if (type.Kind() != TypeKind::List)
            throw Exception(FormatMessage(Messages::CantAssignArray, type.FullName()));
        type.Ops().Clear(target);
        // Read already moves to the element's first token, so FromToken is called directly; Value
        // would read one token too many.
        while (m_Reader.Read() && m_Reader.Token() != Token::ArrayEnd)
            type.Ops().AppendElement(target, [&](void* element) { FromToken(*type.Element(), element); });
    }

    // The described type of a JSON value token.
    const TypeDescription& SourceType(Token token)
    {
        switch (token)
        {
        case Token::Bool:
            return m_Registry.Get<bool>();
        case Token::Int:
            return m_Registry.Get<int32_t>();
        case Token::Long:
            return m_Registry.Get<int64_t>();
        case Token::ULong:
            return m_Registry.Get<uint64_t>();
        case Token::Double:
            return m_Registry.Get<double>();
        default:
            return m_Registry.Get<std::string>();
        }
    }

    // A JSON value that is not a container, into any type.
    void Scalar(const TypeDescription& target, void* out)
    {
        const Reader::TokenValue& token = m_Reader.Value();
        // Turns the token's C++ type into a described source type plus an untyped address, the
        // form that importers take.
        std::visit(
            [&](const auto& value)
            {
                using V = std::decay_t<decltype(value)>;
                if constexpr (!std::is_same_v<V, std::monostate>)
                    Convert(target, out, Source<V>(), &value);
            },
            token);
    }

    template <typename V>
    const TypeDescription& Source()
    {
        // Each V has its own static, so the registry is asked once per token type. A string token
        // is described as std::string although the value behind the address is a string_view; code
        // that reads the address must use string_view.
        static const TypeDescription& source =
            m_Registry.Get<std::conditional_t<std::is_same_v<V, std::string_view>, std::string, V>>();
        return source;
    }

    // Tries the rules from the most direct to the least: same type, importer, enum rule, implicit
    // conversion. The first that applies ends the search, so an importer for an enum wins over the
    // enum rule.
    void Convert(const TypeDescription& target, void* out, const TypeDescription& source, const void* value)
    {
        // Descriptions are compared by address. An Int token for an int32_t target ends here,
        // while the same token for a double goes on to the importers.
        if (&target == &source)
        {
            Assign(target.Primitive(), out, value);
            return;
        }
        if (const Mapper::ImporterFunc* importer = Mapper::GetImporter(source, target))
        {
            (*importer)(value, out);
            return;
        }
        if (target.Kind() == TypeKind::Enum && EnumFrom(target, out, source, value))
            return;
        for (const TypeDescription::Conversion& conversion : target.ImplicitConversions())
        {
            // The source must match exactly; conversions are not chained.
            if (conversion.Source == &source)
            {
                conversion.Convert(value, out);
                return;
            }
        }
        throw Exception(FormatMessage(Messages::CantAssign, source.FullName(), target.FullName()));
    }

    static void Assign(PrimitiveType primitive, void* out, const void* value)
    {
        switch (primitive)
        {
        case PrimitiveType::Bool:
            *static_cast<bool*>(out) = *static_cast<const bool*>(value);
            break;
        case PrimitiveType::Int32:
            *static_cast<int32_t*>(out) = *static_cast<const int32_t*>(value);
            break;
        case PrimitiveType::Int64:
            *static_cast<int64_t*>(out) = *static_cast<const int64_t*>(value);
            break;
        case PrimitiveType::UInt64:
            *static_cast<uint64_t*>(out) = *static_cast<const uint64_t*>(value);
            break;
        case PrimitiveType::Double:
            *static_cast<double*>(out) = *static_cast<const double*>(value);
            break;
        // Strings arrive here as a string_view and are copied, so the target does not depend on
        // the token's text.
        default:
            *static_cast<std::string*>(out) = *static_cast<const std::string_view*>(value);
            break;
        }
    }

    // Names and numbers into an enumeration; false for a boolean, which no rule of its own takes.
    static bool EnumFrom(const TypeDescription& target, void* out, const TypeDescription& source,
                         const void* value)
    {
        int64_t number = 0;
        switch (source.Primitive())
        {
        case PrimitiveType::String:
            number = ParseEnum(target, *static_cast<const std::string_view*>(value));
            break;
        case PrimitiveType::Int32:
            number = *static_cast<const int32_t*>(value);
            break;
        case PrimitiveType::Int64:
            number = *static_cast<const int64_t*>(value);
            break;
        case PrimitiveType::UInt64:
            // Values above the signed maximum keep their bits: 18446744073709551615 becomes -1,
            // the reverse of what the writing half does for wide enums.
            number = static_cast<int64_t>(*static_cast<const uint64_t*>(value));
            break;
        case PrimitiveType::Double:
            // Refused even for a whole number such as 2.0, and by throwing, so implicit
            // conversions are not tried.
            throw ArgumentException(
                "The value passed in must be an enum base or an underlying type for an enum, "
                "such as an Int32.");
        default:
            return false;
        }
        target.Ops().SetEnum(out, number);
        return true;
    }

    // Skips the value of a member the type lacks.
    void Skip()
    {
        // For a scalar this one Read is the whole job.
        if (!m_Reader.Read())
            return;
        const Token token = m_Reader.Token();
        if (token != Token::ObjectStart && token != Token::ArrayStart)
            return;
        // Counts open containers. For [1,[2],3] the depth goes from 1 to 2 at the inner bracket,
        // back to 1 after it and to 0 at the last one.
        for (int32_t depth = 1; depth > 0;)
        {
            // The text ended inside the value. The message depends on the outermost container,
            // whichever one was open at that point.
            if (!m_Reader.Read())
                throw Exception(token == Token::ObjectStart ? Messages::SkippingObjectFailure
                                                            : Messages::SkippingArrayFailure);
            const Token next = m_Reader.Token();
            depth += next == Token::ObjectStart || next == Token::ArrayStart;
            depth -= next == Token::ObjectEnd || next == Token::ArrayEnd;
        }
    }

    Reader& m_Reader;
    TypeRegistry& m_Registry;
    const Mapper::UnknownMemberFunc* m_UnknownMember;
};

} // namespace

void Mapper::ReadValue(const TypeDescription& type, void* target, std::string_view json)
{
    Reader reader(json);
    if (!reader.Read())
    {
        // Text without a token leaves a pointer or optional as it was; other types need a value.
        if (type.Kind() != TypeKind::Pointer && type.Kind() != TypeKind::Optional)
            throw Exception(Messages::NotProperJsonText);
        return;
    }
    ValueReader(reader).FromToken(type, target);
}

void Mapper::ApplyOnObject(const TypeDescription& type, void* obj, std::string_view json)
{
    ApplyOnObject(type, obj, json, {});
}

void Mapper::ApplyOnObject(const TypeDescription& type, void* obj, std::string_view json,
                           const UnknownMemberFunc& unknownMember)
{
    Reader reader(json);
    // This Read also steps onto the opening token, after which Members can start. No default is
    // assigned first, so the text is merged into the existing object.
    if (!reader.Read() || reader.Token() != Reader::EToken::ObjectStart)
        throw Exception(Messages::ReaderNotOnObjectStart);
    ValueReader(reader, &unknownMember).Members(type, obj);
}

} // namespace Ostrel::Shared::Json
