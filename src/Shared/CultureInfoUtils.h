#pragma once

#include "Shared/Culture.h"

#include <optional>
#include <string_view>

// Cultures for localised prices: the store reports a price with its ISO 4217 currency code, and
// the price is shown with the number symbols of a culture that uses that currency.
class CultureInfoUtils
{
public:
    // The first known culture whose region pays in the currency code ("EUR" -> de-DE); the codes
    // compare ordinally (upper case). nullopt for a currency the game does not know.
    static std::optional<Ostrel::Shared::Culture> FromIsoCurrencyCode(std::string_view code);
};
