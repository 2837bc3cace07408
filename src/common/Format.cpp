#include "common/Format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace zorvane {

namespace {

// A non-negative finite number as decimal digits: value = 0.d1d2d3... x 10^point,
// i.e. `point` digits stand before the decimal point (negative: zeros after it first).
struct DecimalDigits {
    std::string digits;  // no leading zero unless the value is zero
    int point = 0;
};

// The value's decimal form with `significant` digits, correctly rounded (locale-free).
DecimalDigits decimalDigits(double magnitude, int significant)
{
    DecimalDigits d;
    if (magnitude == 0.0) {
        d.digits.assign(static_cast<std::size_t>(significant), '0');
        d.point = 1;
        return d;
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    // "d.ddde+xx" (or "de+xx" for one digit): the mantissa without its point.
    const std::size_t e = text.find('e');
    d.digits.assign(text.data(), 1);
    if (e > 2)
        d.digits.append(text.data() + 2, e - 2);
    // The exponent is "e+dd" or "e-dd"; from_chars takes no "+".
    const char* exponentStart = text.data() + e + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, text.data() + text.size(), exponent);
    d.point = exponent + 1;
    return d;
}

// Powers of ten from 1e-300 to 1e300, each the nearest double to its value.
constexpr int PowerMin = -300, PowerMax = 300;
const std::array<double, PowerMax - PowerMin + 1>& powersOfTen()
{
    static const auto table = [] {
        std::array<double, PowerMax - PowerMin + 1> t{};
        std::array<char, 8> text{};
        for (int p = PowerMin; p <= PowerMax; ++p) {
            const auto end = std::to_chars(text.data() + 2, text.data() + text.size(), p).ptr;
            text[0] = '1';
            text[1] = 'e';
            std::from_chars(text.data(), end, t[static_cast<std::size_t>(p - PowerMin)]);
        }
        return t;
    }();
    return table;
}

// The first `count` (1 to 9) significant digits of a positive magnitude as decimalDigits(m, 15)
// followed by roundTo(count) give them, when one scaled product decides them beyond doubt.
// y = m 10^p carries a relative error below 2.3e-16 (the power and the product each rounded
// once), so below 2.3e-7 of the last kept digit; the 15-digit form lies within 0.5e-6 of it
// (count 9). Away from a half (1e-5 of the kept digit), the 15-digit form and y are on the same
// side of it and round to the same digits, a carry to the next power of ten included.
bool fastDigits(double m, int count, DecimalDigits& d)
{
    if (count < 1 || count > 9 || !(m >= 1e-280 && m <= 1e280))
        return false;
    const auto& powers = powersOfTen();
    int binaryExponent = 0;
    std::frexp(m, &binaryExponent);
    int e10 = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));  // within one
    const double low = powers[static_cast<std::size_t>(count - 1 - PowerMin)];
    const double high = powers[static_cast<std::size_t>(count - PowerMin)];
    double y = m * powers[static_cast<std::size_t>(count - 1 - e10 - PowerMin)];
    if (y >= high) {
        ++e10;
        y = m * powers[static_cast<std::size_t>(count - 1 - e10 - PowerMin)];
    }
    if (y < low || y >= high)
        return false;
    const double whole = std::floor(y);
    const double rest = y - whole;  // exact: both in the same range below 2^53
    if (std::fabs(rest - 0.5) < 1e-5)
        return false;
    auto digits = static_cast<std::uint64_t>(whole) + (rest > 0.5 ? 1 : 0);
    d.point = e10 + 1;
    if (static_cast<double>(digits) == high) {
        digits /= 10;
        ++d.point;
    }
    d.digits.resize(static_cast<std::size_t>(count));
    for (int i = count - 1; i >= 0; --i, digits /= 10)
        d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + digits % 10);
    return true;
}

// Keeps the first `count` digits (count may be 0 or negative), rounding half away from zero.
void roundTo(DecimalDigits& d, int count)
{
    if (count < 0) {
        d.digits = "0";
        d.point = 1;
        return;
    }
    if (count >= static_cast<int>(d.digits.size()))
        return;
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (!up) {
        if (d.digits.find_first_not_of('0') == std::string::npos) {
            d.digits = "0";
            d.point = 1;
        }
        return;
    }
    int i = count - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
        d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
    } else {  // 999 -> 1000, or 0.6 kept to no digit -> 1
        d.digits.insert(0, "1");
        d.digits.resize(static_cast<std::size_t>(std::max(count, 1)));
        ++d.point;
    }
}

// The digit of decimal place `place` (0 = units, -1 = tenths, ...).
char digitAt(const DecimalDigits& d, int place)
{
    const int index = d.point - 1 - place;
    if (index < 0 || index >= static_cast<int>(d.digits.size()))
        return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

// --- Patterns ---

struct Token {
    enum Kind { IntegerDigit, FractionDigit, ExponentDigit, Point, Exponent, Literal } kind;
    std::string text;  // the placeholder character, the exponent letter or the literal text
};

struct Pattern {
    std::vector<Token> tokens;
    int integerZeros = 0;     // integer digits always shown
    int fractionZeros = 0;    // decimals always shown (up to the last 0 after the point)
    int fractionDigits = 0;   // decimals shown at most
    int exponentZeros = 0;
    int integerPlaceholders = 0;
    int exponentPlaceholders = 0;
    bool scientific = false;
    bool exponentPlus = false;
    bool grouping = false;
    bool percent = false;
    std::size_t tokensLength = 0;  // the texts of all tokens together
};

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

Pattern parsePattern(std::string_view text)
{
    Pattern p;
    enum { Integer, Fraction, ExponentPart } part = Integer;
    bool seenIntegerDigit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isPlaceholder(c)) {
            if (part == Integer) {
                p.tokens.push_back({Token::IntegerDigit, std::string(1, c)});
                ++p.integerPlaceholders;
                seenIntegerDigit = true;
                if (c == '0')
                    ++p.integerZeros;
            } else if (part == Fraction) {
                p.tokens.push_back({Token::FractionDigit, std::string(1, c)});
                ++p.fractionDigits;
                if (c == '0')
                    p.fractionZeros = p.fractionDigits;
            } else {
                p.tokens.push_back({Token::ExponentDigit, std::string(1, c)});
                ++p.exponentPlaceholders;
                if (c == '0')
                    ++p.exponentZeros;
            }
        } else if (c == '.' && part == Integer) {
            p.tokens.push_back({Token::Point, "."});
            part = Fraction;
        } else if (c == ',' && part == Integer && seenIntegerDigit) {
            p.grouping = true;
        } else if ((c == 'E' || c == 'e') && part != ExponentPart && i + 1 < text.size()
                   && (text[i + 1] == '+' || text[i + 1] == '-')) {
            p.tokens.push_back({Token::Exponent, std::string(1, c)});
            p.scientific = true;
            p.exponentPlus = text[i + 1] == '+';
            part = ExponentPart;
            ++i;
        } else if (c == '\\' && i + 1 < text.size()) {
            p.tokens.push_back({Token::Literal, std::string(1, text[++i])});
        } else if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            p.tokens.push_back({Token::Literal, std::string(text.substr(i + 1, end - i - 1))});
            i = end;
        } else {
            if (c == '%')
                p.percent = true;
            p.tokens.push_back({Token::Literal, std::string(1, c)});
        }
    }
    p.exponentZeros = std::max(p.exponentZeros, 1);
    for (const Token& t : p.tokens)
        p.tokensLength += t.text.size();
    return p;
}

// Inserts "," between groups of three digits.
std::string grouped(const std::string& digits)
{
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// The digits of `text` dealt to `count` placeholders right to left, the leftmost one taking
// whatever remains: writes at `out` the share of placeholder `slot` (0 = leftmost) and returns
// the end of what it wrote.
char* writeSlot(char* out, std::string_view text, int count, int slot)
{
    const int length = static_cast<int>(text.size());
    const int rest = length - (count - 1);  // what the leftmost placeholder takes
    if (slot == 0) {
        if (rest > 0)
            out = std::copy_n(text.data(), rest, out);
    } else if (rest + slot - 1 >= 0) {
        *out++ = text[static_cast<std::size_t>(rest + slot - 1)];
    }
    return out;
}

// `prefix` ("-" or nothing) starts the text.
std::string formatMagnitude(double magnitude, const Pattern& p, std::string_view prefix = {})
{
    if (p.percent)
        magnitude *= 100.0;

    // Digits of the number shown, and the exponent when scientific.
    DecimalDigits d;
    int exponent = 0;
    if (p.scientific) {
        const int integerDigits = p.integerPlaceholders > 0 ? std::max(p.integerZeros, 1) : 0;
        const int count = std::max(integerDigits + p.fractionDigits, 1);
        if (!fastDigits(magnitude, count, d)) {
            d = decimalDigits(magnitude, 15);
            roundTo(d, count);
        }
        if (d.digits.find_first_not_of('0') != std::string::npos) {
            exponent = d.point - integerDigits;
            d.point = integerDigits;
        }
    } else {
        d = decimalDigits(magnitude, 15);
        roundTo(d, d.point + p.fractionDigits);
    }
    const int length = static_cast<int>(d.digits.size());

    // The digits before the point (those past the kept ones are zeros), without leading zeros,
    // then padded to the pattern's zeros.
    std::string integer;
    if (d.point > 0) {
        const int kept = std::min(d.point, length);
        integer.assign(d.digits, 0, static_cast<std::size_t>(kept));
        integer.append(static_cast<std::size_t>(d.point - kept), '0');
    }
    integer.erase(0, integer.find_first_not_of('0'));
    if (static_cast<int>(integer.size()) < p.integerZeros)
        integer.insert(0, static_cast<std::size_t>(p.integerZeros) - integer.size(), '0');
    if (p.grouping)
        integer = grouped(integer);

    // The decimals, without the trailing zeros the pattern does not require.
    std::string fraction(static_cast<std::size_t>(p.fractionDigits), '0');
    for (int i = 0; i < p.fractionDigits; ++i)
        if (const int index = d.point + i; index >= 0 && index < length)
            fraction[static_cast<std::size_t>(i)] = d.digits[static_cast<std::size_t>(index)];
    std::size_t fractionLength = fraction.size();
    while (static_cast<int>(fractionLength) > p.fractionZeros && fraction[fractionLength - 1] == '0')
        --fractionLength;

    std::array<char, 12> exponentDigits{};
    const char* const exponentEnd =
        std::to_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), std::abs(exponent)).ptr;
    const auto exponentLength = static_cast<int>(exponentEnd - exponentDigits.data());
    std::string exponentText(static_cast<std::size_t>(std::max(p.exponentZeros - exponentLength, 0)), '0');
    exponentText.append(exponentDigits.data(), static_cast<std::size_t>(exponentLength));

    // Every token writes at most its own text, the digits it stands for and a sign.
    // Written on the stack unless it is long, so that a short text costs no allocation.
    const std::size_t bound = prefix.size() + p.tokensLength + integer.size() + fractionLength + exponentText.size() + 1;
    std::array<char, 96> local;
    std::string large;
    char* const start = bound <= local.size() ? local.data() : (large.resize(bound), large.data());
    char* w = std::copy(prefix.begin(), prefix.end(), start);
    int integerIndex = 0, exponentIndex = 0;
    std::size_t fractionIndex = 0;
    for (const Token& t : p.tokens) {
        switch (t.kind) {
        case Token::IntegerDigit:
            w = writeSlot(w, integer, p.integerPlaceholders, integerIndex++);
            break;
        case Token::FractionDigit:
            if (fractionIndex < fractionLength)
                *w++ = fraction[fractionIndex];
            ++fractionIndex;
            break;
        case Token::ExponentDigit:
            w = writeSlot(w, exponentText, p.exponentPlaceholders, exponentIndex++);
            break;
        case Token::Exponent:
            w = std::copy(t.text.begin(), t.text.end(), w);
            if (exponent < 0)
                *w++ = '-';
            else if (p.exponentPlus)
                *w++ = '+';
            break;
        case Token::Point:
        case Token::Literal:
            w = std::copy(t.text.begin(), t.text.end(), w);
            break;
        }
    }
    return std::string(start, w);
}

// Splits a pattern at the ";" that stand outside quotes and escapes.
std::vector<std::string_view> sections(std::string_view pattern)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '"')
            quoted = !quoted;
        else if (pattern[i] == '\\' && !quoted)
            ++i;
        else if (pattern[i] == ';' && !quoted) {
            parts.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(pattern.substr(start));
    return parts;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The pattern a named format stands for; empty when `pattern` is not a name.
std::string_view namedPattern(std::string_view pattern)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> names{{
        {"scientific", "0.00E+00"},
        {"fixed", "0.00"},
        {"standard", "#,##0.00"},
        {"percent", "0.00%"},
    }};
    for (const auto& [name, meaning] : names)
        if (equalsIgnoringCase(pattern, name))
            return meaning;
    return {};
}

// General form with `digits` significant digits; `leadingZero` writes "0.5" rather than ".5".
std::string generalText(double value, int digits, bool leadingZero)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    if (value == 0.0)
        return "0";

    DecimalDigits d = decimalDigits(std::fabs(value), digits);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    const int exponent = d.point - 1;

    std::string out = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= digits) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += "." + d.digits.substr(1);
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2)
            e.insert(0, 1, '0');
        out += (exponent < 0 ? "E-" : "E+") + e;
    } else if (d.point <= 0) {
        out += leadingZero ? "0." : ".";
        out += std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    } else {
        for (int place = d.point - 1; place >= 0; --place)
            out.push_back(digitAt(d, place));
        if (static_cast<int>(d.digits.size()) > d.point)
            out += "." + d.digits.substr(static_cast<std::size_t>(d.point));
    }
    return out;
}

// A pattern split into its sections and parsed: the positive one, and the negative and zero
// ones when given and not empty.
struct ParsedFormat {
    Pattern positive;
    std::optional<Pattern> negative, zero;
};

ParsedFormat parseFormat(std::string_view pattern)
{
    const auto parts = sections(pattern);
    ParsedFormat f{parsePattern(parts[0]), {}, {}};
    if (parts.size() >= 2 && !parts[1].empty())
        f.negative = parsePattern(parts[1]);
    if (parts.size() >= 3 && !parts[2].empty())
        f.zero = parsePattern(parts[2]);
    return f;
}

// Parsing costs more than formatting, and a program uses a handful of patterns over and over:
// each thread keeps those it has met (a bounded list, emptied when full).
const ParsedFormat& parsedFormat(std::string_view pattern)
{
    constexpr std::size_t capacity = 64;
    thread_local std::vector<std::pair<std::string, ParsedFormat>> known;
    for (const auto& [text, format] : known)
        if (text == pattern)
            return format;
    if (known.size() == capacity)
        known.clear();
    known.emplace_back(std::string(pattern), parseFormat(pattern));
    return known.back().second;
}

std::string withSignBlank(double value, std::string text)
{
    return value < 0 || std::isnan(value) ? text : " " + text;
}

} // namespace

std::string Format(double value, std::string_view pattern)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    if (pattern.empty() || equalsIgnoringCase(pattern, "general number"))
        return CStr(value);
    if (const std::string_view named = namedPattern(pattern); !named.empty())
        pattern = named;

    const ParsedFormat& f = parsedFormat(pattern);
    if (value == 0.0 && f.zero)
        return formatMagnitude(0.0, *f.zero);
    if (value < 0 && f.negative)
        return formatMagnitude(-value, *f.negative);
    return formatMagnitude(std::fabs(value), f.positive, value < 0 ? "-" : "");
}

std::string CStr(double value) { return generalText(value, 15, true); }

std::string Str(double value) { return withSignBlank(value, generalText(value, 15, false)); }

std::string CStrSingle(float value) { return generalText(value, 7, true); }

std::string StrSingle(float value) { return withSignBlank(value, generalText(value, 7, false)); }

} // namespace zorvane
