#pragma once

#include "Shared/Culture.h"
#include "Shared/NumberFormatter.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Shared
{

// A value that can fill a format item: any type with
//   void AppendFormatted(std::string& out, std::string_view format, const Culture& culture) const
// (the format string is the item's text after ':'; dates and time spans have one).
template <class T>
concept SelfFormatting = requires(const T& value, std::string& out, std::string_view format,
                                  const Culture& culture)
{
    value.AppendFormatted(out, format, culture);
};
// ... or with a ToString() member (the item's format string is then ignored).
template <class T>
concept HasToStringMember = requires(const T& value)
{
    {
        value.ToString()
        } -> std::convertible_to<std::string_view>;
};

// One argument of a composite format, referring to the caller's value (valid for the call only).
class FormatArg
{
public:
    template <class T>
    FormatArg(const T& value) // NOLINT(google-explicit-constructor): built from the argument list
    {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::same_as<V, bool>)
            SetBool(value);
        else if constexpr (std::same_as<V, char>)
            SetString(std::string_view(&value, 1));
        else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
            SetNumber(Kind::Int64, static_cast<int64_t>(value));
        else if constexpr (std::is_integral_v<V>)
            SetNumber(Kind::UInt64, static_cast<uint64_t>(value));
        else if constexpr (std::same_as<V, float>)
            SetNumber(Kind::Float, value);
        else if constexpr (std::same_as<V, double>)
            SetNumber(Kind::Double, value);
        else if constexpr (std::same_as<V, std::nullptr_t>)
            m_Kind = Kind::Null;
        else if constexpr (std::is_convertible_v<const V&, std::string_view>)
            SetText(value);
        else if constexpr (SelfFormatting<V>)
            SetCustom(&value, [](std::string& out, const void* object, std::string_view format,
                                 const Culture& culture)
                      { static_cast<const V*>(object)->AppendFormatted(out, format, culture); });
        else if constexpr (HasToStringMember<V>)
            SetCustom(&value, [](std::string& out, const void* object, std::string_view, const Culture&)
                      { out.append(std::string_view(static_cast<const V*>(object)->ToString())); });
        else
            static_assert(sizeof(V) == 0, "type cannot be formatted: give it AppendFormatted or ToString()");
    }

    // Appends the text of the value formatted with format ("" for an item without ':').
    void AppendTo(std::string& out, std::string_view format, const Culture& culture) const;

private:
    using AppendFunction = void (*)(std::string&, const void*, std::string_view, const Culture&);
    enum class Kind : uint8_t
    {
        Null,
        String,
        Int64,
        UInt64,
        Float,
        Double,
        Custom,
    };

    void SetBool(bool value);
    void SetString(std::string_view text);
    template <class T>
    void SetText(const T& value)
    {
        if constexpr (std::is_pointer_v<T>)
        {
            if (value == nullptr)
            {
                m_Kind = Kind::Null;
                return;
            }
        }
        SetString(std::string_view(value));
    }
    void SetNumber(Kind kind, int64_t value);
    void SetNumber(Kind kind, uint64_t value);
    void SetNumber(Kind kind, float value);
    void SetNumber(Kind kind, double value);
    void SetCustom(const void* object, AppendFunction append);

    Kind m_Kind = Kind::Null;
    union
    {
        int64_t m_Int;
        uint64_t m_UInt;
        float m_Float;
        double m_Double;
        const void* m_Object;
        const char* m_Chars;
    };
    union
    {
        std::size_t m_Length;
        AppendFunction m_Append;
    };
};

// Composite formatting: the format's items "{index[,alignment][:format]}" are replaced by the
// arguments, "{{" and "}}" stand for single braces. Alignment pads with blanks to that width, on
// the left (positive) or the right (negative). Numbers are formatted as by AppendFormatted, strings
// as they are, bool as "True"/"False", nullptr and null strings as nothing. A malformed format or
// an index beyond the arguments raises FormatException.
void AppendFormatArgs(std::string& out, const Culture& culture, std::string_view format,
                      std::span<const FormatArg> args);

// Appends with the current culture.
template <class... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args)
{
    const FormatArg list[] = {FormatArg(args)..., FormatArg(nullptr)};
    AppendFormatArgs(out, Culture::Current(), format, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <class... Args>
void AppendFormat(std::string& out, const Culture& culture, std::string_view format, const Args&... args)
{
    const FormatArg list[] = {FormatArg(args)..., FormatArg(nullptr)};
    AppendFormatArgs(out, culture, format, std::span<const FormatArg>(list, sizeof...(Args)));
}

// The formatted text, with the current culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    std::string text;
    AppendFormat(text, format, args...);
    return text;
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args)
{
    std::string text;
    AppendFormat(text, culture, format, args...);
    return text;
}

} // namespace Ostrel::Shared
