/*
 * Turns numbers and number templates into text, written from the last character to the first so
 * that no length has to be known beforehand. The Get overloads hand a print function to Build,
 * which runs it through a Writer on the shared buffer and copies out the written tail. The
 * separators and the minus sign sit in the same shared state as the buffer, taken from the culture
 * on first use and replaced by SetupLocalization. Because of that one buffer, a print function
 * must not call Get itself.
 */
#include "UI/GuiGame/GuiStringBuilder.h"

#include "Simulation/Numbers/LargeNumberDisplay.h"

#include <array>

namespace Ostrel::Game
{

namespace
{

constexpr std::string_view DIGITS = "0123456789";

struct State
{
    // These three defaults last only until SharedState overwrites them from the current culture.
    std::string SGN = "-";
    std::string DEC_SEPARATOR = ",";
    std::string GRP_SEPARATOR = ".";
    std::array<char, GuiStringBuilder::BufferSize> m_Buff{};
};

State& SharedState()
{
    // Initialised once, on the first call from anywhere; a culture that becomes current later has
    // no effect here until SetupLocalization is called with it.
    static State state = []
    {
        State initial;
        const Shared::Culture& culture = Shared::Culture::Current();
        initial.SGN = culture.NegativeSign();
        initial.DEC_SEPARATOR = culture.DecimalSeparator();
        initial.GRP_SEPARATOR = culture.GroupSeparator();
        return initial;
    }();
    return state;
}

// The digits the large form shows of a mantissa: Digits / 10^Decimals, cut (never rounded) from
// the mantissa's hundredths to at most three significant digits.
struct ShownMantissa
{
    int32_t Digits = 0;
    int32_t Decimals = 0;
};

ShownMantissa Shown(const LargeNumber& x, bool decimalDigits)
{
    // Works in hundredths: above exponent 0 with decimals on, 1.99 gives 199 and two decimals,
    // 12.75 gives 1275 and then 127 with one, and 123.45 gives 12345 and then 123 with none. At
    // exponent 0 the decimals are dropped, so 12.75 gives 12. Integer division cuts towards zero,
    // so negative values lose digits the same way.
    const int32_t b = (x.Mantissa() * Ostrel::Decimal(int32_t(100))).ToInt32();
    const int32_t magnitude = b < 0 ? -b : b;
    if (magnitude > 9999 || !decimalDigits || x.Exponent() == 0)
        return {b / 100, 0};
    if (magnitude >= 1000)
        return {b / 10, 1};
    return {b, 2};
}

// Writes text leftwards into a buffer: every print gets the index where its LAST character goes
// and returns the index of its FIRST character (idx + 1 when it writes nothing). Characters left
// of the buffer's start are not written; the returned index then tells how much room was needed.
class Writer
{
public:
    Writer(char* buffer, const State& state) : m_Buffer(buffer), m_State(state) {}

    int32_t Print(int32_t idx, char c)
    {
        // Only the store is skipped left of the buffer; the index keeps counting down, which is
        // how Build learns the full length.
        if (idx >= 0)
            m_Buffer[idx] = c;
        return idx;
    }

    int32_t Print(int32_t idx, std::string_view str) { return Print(idx, str, 0, int32_t(str.size()) - 1); }

    // str[from] ... str[to], str[to] at idx.
    int32_t Print(int32_t idx, std::string_view str, int32_t from, int32_t to)
    {
        if (from > to)
            return idx + 1;
        for (int32_t i = to; i >= from; --i, --idx)
            Print(idx, str[size_t(i)]);
        return idx + 1;
    }

    // The whole number with separator between groups of three digits.
    int32_t Print(int32_t idx, int64_t val, std::string_view separator)
    {
        // Negating in unsigned arithmetic also covers the smallest int64_t, whose positive
        // counterpart does not fit the signed type.
        uint64_t magnitude = val < 0 ? 0 - uint64_t(val) : uint64_t(val);
        int32_t count = 0;
        // Leaves the leading digit to the line after the loop, so a separator written here has at
        // least one more digit to its left: 123456 gives "123.456" and 123 gives "123". An empty
        // separator leaves the index where it was.
        for (; magnitude >= 10; magnitude /= 10)
        {
            idx = Print(idx, DIGITS[magnitude % 10]) - 1;
            if (++count == 3)
            {
                idx = Print(idx, separator) - 1;
                count = 0;
            }
        }
        idx = Print(idx, DIGITS[magnitude]) - 1;
        if (val < 0)
            idx = Print(idx, m_State.SGN) - 1;
        return idx + 1;
    }

    // val / 10^dot with dot decimals; trailing zero decimals (and then the separator) left out
    // unless trailingZeroes.
    int32_t Print(int32_t idx, int32_t val, int32_t dot, bool trailingZeroes)
    {
        uint32_t magnitude = val < 0 ? 0u - uint32_t(val) : uint32_t(val);
        // While skip holds, zeros at the right end are dropped. With dot 2, 120 becomes "1,2" and
        // 100 becomes "1"; with trailingZeroes they become "1,20" and "1,00".
        bool skip = !trailingZeroes;
        int32_t written = 0;
        for (; magnitude >= 10; magnitude /= 10, --dot)
        {
            // Once dot reaches 0 the digits belong to the whole part, where zeros count: 100 with
            // dot 1 must give "10", not "1".
            skip = skip && dot > 0;
            const uint32_t digit = magnitude % 10;
            if (!skip || digit != 0)
            {
                idx = Print(idx, DIGITS[digit]) - 1;
                ++written;
                skip = false;
            }
            // The last decimal place is done; the separator is written only if some decimal was
            // kept.
            if (dot == 1 && written > 0)
                idx = Print(idx, m_State.DEC_SEPARATOR) - 1;
        }
        idx = Print(idx, DIGITS[magnitude]) - 1;
        if (magnitude != 0)
            ++written;
        // The digits ran out before the whole part, so zeros fill the gap: 5 with dot 2 gives
        // "0,05" and 50 gives "0,5".
        if (dot >= 1 && written > 0)
        {
            for (; dot > 1; --dot)
                idx = Print(idx, '0') - 1;
            idx = Print(idx, m_State.DEC_SEPARATOR) - 1;
            idx = Print(idx, '0') - 1;
        }
        if (val < 0)
            idx = Print(idx, m_State.SGN) - 1;
        return idx + 1;
    }

    // The large form: at most three significant digits, cut, then the unit suffix.
    int32_t Print(int32_t idx, const LargeNumber& x, bool decimalDigits, bool trailingZeroes)
    {
        const ShownMantissa shown = Shown(x, decimalDigits);
        // The suffix stands last in the text and is therefore printed first; exponent 0 has
        // neither blank nor suffix.
        if (x.Exponent() >= 1)
        {
            idx = Print(idx, LargeNumber::GetUnits(x.Exponent())) - 1;
            idx = Print(idx, ' ') - 1;
        }
        if (shown.Decimals == 0)
            return Print(idx, int64_t(shown.Digits), m_State.GRP_SEPARATOR);
        return Print(idx, shown.Digits, shown.Decimals, trailingZeroes);
    }

private:
    char* m_Buffer;
    const State& m_State;
};

// Runs print (which writes leftwards from the index it is given and returns its first index)
// into the shared buffer and returns the written tail; a text too long for it is printed again
// into a string of exactly its length.
template <class PrintFunction>
std::string Build(PrintFunction&& print)
{
    State& state = SharedState();
    constexpr int32_t last = int32_t(GuiStringBuilder::BufferSize) - 1;
    Writer shared(state.m_Buff.data(), state);
    // A negative first index measures the overflow: a text of 130 characters in the 128 places
    // returns -2, and 127 + 1 + 2 gives the 130 for the second run. The print function may thus
    // run twice and must write the same text both times.
    const int32_t first = print(shared, last);
    if (first >= 0)
        return std::string(state.m_Buff.data() + first, size_t(last + 1 - first));
    std::string text(size_t(last + 1 - first), '\0');
    Writer own(text.data(), state);
    print(own, int32_t(text.size()) - 1);
    return text;
}

std::string_view Separator(bool separator)
{
    // The view points into the shared state, so it must not be kept across a SetupLocalization
    // call.
    return separator ? SharedState().GRP_SEPARATOR : std::string_view();
}

constexpr size_t PlaceholderLength = 3;

std::string DisplayText(const LargeNumber& value)
{
    return GuiStringBuilder::Get(value, true, false);
}
std::string DisplayInteger(int64_t value)
{
    return GuiStringBuilder::Get(value, true);
}

} // namespace

void GuiStringBuilder::InstallDisplay()
{
    LargeNumberDisplay::Install(&DisplayText, &DisplayInteger);
}

void GuiStringBuilder::SetupLocalization(const Shared::Culture* culture)
{
    if (culture == nullptr)
        return;
    // Changes the state in place, so references obtained earlier from SGN, DEC_SEPARATOR or
    // GRP_SEPARATOR show the new strings too.
    State& state = SharedState();
    state.SGN = culture->NegativeSign();
    state.DEC_SEPARATOR = culture->DecimalSeparator();
    state.GRP_SEPARATOR = culture->GroupSeparator();
}

const std::string& GuiStringBuilder::SGN()
{
    return SharedState().SGN;
}
const std::string& GuiStringBuilder::DEC_SEPARATOR()
{
    return SharedState().DEC_SEPARATOR;
}
const std::string& GuiStringBuilder::GRP_SEPARATOR()
{
    return SharedState().GRP_SEPARATOR;
}

std::string GuiStringBuilder::Get(int64_t x, bool separator)
{
    return Build([&](Writer& w, int32_t idx) { return w.Print(idx, x, Separator(separator)); });
}

std::string GuiStringBuilder::Get(const Currency& x)
{
    const LargeNumber& amount = x.Amount();
    // The range test comes before ToInteger, so only amounts within 32 bits are converted. A Hard
    // amount of 1500 reads "1500", without a group separator.
    if (x.Type() == E_Currency::Hard && amount >= LargeNumber::INT_MIN_VALUE &&
        amount <= LargeNumber::INT_MAX_VALUE)
        return Get(int64_t(amount.ToInteger()), false);
    return Get(amount, true, false);
}

LargeNumber GuiStringBuilder::ShownValue(const LargeNumber& x, bool decimalDigits)
{
    const ShownMantissa shown = Shown(x, decimalDigits);
    Ostrel::Decimal mantissa(shown.Digits);
    // Undoes the scaling of Shown: 199 with two decimals is divided by ten twice and gives 1.99,
    // and the exponent stays that of x. Sharing Shown with the printing keeps this value equal to
    // the text.
    for (int32_t i = 0; i < shown.Decimals; ++i)
        mantissa /= Ostrel::Decimal(int32_t(10));
    return LargeNumber(mantissa, x.Exponent());
}

std::string GuiStringBuilder::Get(const LargeNumber& x, bool decimalDigits, bool trailingZeroes)
{
    return Build([&](Writer& w, int32_t idx) { return w.Print(idx, x, decimalDigits, trailingZeroes); });
}

namespace
{
// format with its first "{0}" replaced by what printNumber writes; "" without a "{0}".
template <class PrintNumber>
std::string WithPlaceholder(std::string_view format, PrintNumber&& printNumber)
{
    const size_t a = format.find("{0}");
    if (a == std::string_view::npos)
        return std::string();
    return Build(
        [&](Writer& w, int32_t idx)
        {
            // Tail, number, head, from right to left. When "{0}" ends the format the range is
            // empty, Print returns idx + 1 and the index stays put.
            idx = w.Print(idx, format, int32_t(a + PlaceholderLength), int32_t(format.size()) - 1) - 1;
            idx = printNumber(w, idx) - 1;
            return w.Print(idx, format, 0, int32_t(a) - 1);
        });
}
} // namespace

std::string GuiStringBuilder::Get(std::string_view format, int32_t x, bool separator)
{
    return WithPlaceholder(format, [&](Writer& w, int32_t idx)
                           { return w.Print(idx, int64_t(x), Separator(separator)); });
}

std::string GuiStringBuilder::Get(std::string_view format, const LargeNumber& x, bool decimalDigits,
                                  bool trailingZeroes)
{
    return WithPlaceholder(format, [&](Writer& w, int32_t idx)
                           { return w.Print(idx, x, decimalDigits, trailingZeroes); });
}

std::string GuiStringBuilder::Get(std::string_view format, int32_t x, int32_t y, bool separator)
{
    const size_t a = format.find("{0}");
    const size_t b = format.find("{1}");
    if (a == std::string_view::npos || b == std::string_view::npos)
        return std::string();
    // Sorts the placeholders by position, since a translation may swap them: "{1} / {0}" with x 3
    // and y 5 has y early and x late and gives "5 / 3".
    const bool xFirst = a < b;
    const size_t early = xFirst ? a : b, late = xFirst ? b : a;
    const int64_t earlyValue = xFirst ? x : y, lateValue = xFirst ? y : x;
    const std::string_view groups = Separator(separator);
    return Build(
        [&](Writer& w, int32_t idx)
        {
            idx = w.Print(idx, format, int32_t(late + PlaceholderLength), int32_t(format.size()) - 1) - 1;
            idx = w.Print(idx, lateValue, groups) - 1;
            idx = w.Print(idx, format, int32_t(early + PlaceholderLength), int32_t(late) - 1) - 1;
            idx = w.Print(idx, earlyValue, groups) - 1;
            return w.Print(idx, format, 0, int32_t(early) - 1);
        });
}

} // namespace Ostrel::Game
