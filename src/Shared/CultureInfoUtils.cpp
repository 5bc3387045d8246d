/*
 * Looks a currency code up in a constant table of number symbols and builds an owning Culture from
 * the matching row.
 */
#include "Shared/CultureInfoUtils.h"

namespace
{

// The views point at string literals, which last for the whole program, so a row owns no memory
// and the table can be constexpr.
struct CurrencyCulture
{
    std::string_view Currency;
    std::string_view Name;
    std::string_view DecimalSeparator;
    std::string_view GroupSeparator;
};

// Both spaces forbid a line break, so a grouped price is not split at its separator.
constexpr std::string_view NBSP = "\u00A0";
constexpr std::string_view NARROW_NBSP = "\u202F";

// The currencies the stores show prices in, each with the culture that comes first for it.
constexpr CurrencyCulture CULTURES[] = {
    {"AUD", "en-AU", ".", ","},      {"BRL", "pt-BR", ",", "."},  {"CAD", "en-CA", ".", ","},
    {"CHF", "de-CH", ".", "\u2019"}, {"CNY", "zh-CN", ".", ","},  {"CZK", "cs-CZ", ",", NBSP},
    {"DKK", "da-DK", ",", "."},      {"EUR", "de-DE", ",", "."},  {"GBP", "en-GB", ".", ","},
    {"HKD", "zh-HK", ".", ","},      {"INR", "hi-IN", ".", ","},  {"JPY", "ja-JP", ".", ","},
    {"KRW", "ko-KR", ".", ","},      {"MXN", "es-MX", ".", ","},  {"NOK", "nb-NO", ",", NBSP},
    {"NZD", "en-NZ", ".", ","},      {"PLN", "pl-PL", ",", NBSP}, {"RUB", "ru-RU", ",", NBSP},
    {"SEK", "sv-SE", ",", NBSP},     {"TRY", "tr-TR", ",", "."},  {"TWD", "zh-TW", ".", ","},
    {"UAH", "uk-UA", ",", NBSP},     {"USD", "en-US", ".", ","},  {"ZAR", "en-ZA", ",", NARROW_NBSP},
};

} // namespace

std::optional<Ostrel::Shared::Culture> CultureInfoUtils::FromIsoCurrencyCode(std::string_view code)
{
    for (const CurrencyCulture& entry : CULTURES)
    {
        // The comparison is exact, so "eur" matches no row and ends in nullopt. Every culture
        // built here gets the same minus sign.
        if (entry.Currency == code)
            return Ostrel::Shared::Culture(std::string(entry.Name), std::string(entry.DecimalSeparator),
                                           std::string(entry.GroupSeparator), "-");
    }
    return std::nullopt;
}
