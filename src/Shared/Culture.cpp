/*
 * Keeps the invariant and the current culture as function-local statics, created on first use and
 * thus independent of static initialisation order.
 */
#include "Shared/Culture.h"

#include <utility>

namespace Ostrel::Shared
{
namespace
{
Culture& CurrentCulture()
{
    static Culture current = Culture::Invariant();
    return current;
}
} // namespace

Culture::Culture(std::string name, std::string decimalSeparator, std::string groupSeparator,
                 std::string negativeSign)
    : m_Name(std::move(name)), m_DecimalSeparator(std::move(decimalSeparator)),
      m_GroupSeparator(std::move(groupSeparator)), m_NegativeSign(std::move(negativeSign))
{
}

const Culture& Culture::Invariant()
{
    static const Culture invariant("", ".", ",", "-");
    return invariant;
}

const Culture& Culture::Current()
{
    return CurrentCulture();
}

void Culture::SetCurrent(const Culture& culture)
{
    // Assigns into the same object, so references obtained earlier from Current() show the new
    // symbols too.
    CurrentCulture() = culture;
}

void Culture::ResetCurrent()
{
    CurrentCulture() = Invariant();
}

} // namespace Ostrel::Shared
