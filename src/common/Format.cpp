#include "common/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace zorvane {

namespace {

// A non-negative finite number as decimal digits: value = 0.d1d2d3... x 10^point,
// i.e. `point` digits stand before the decimal point (negative: zeros after it first).
// At most 15 digits: the general form's and the 15-digit form that patterns round.
struct DecimalDigits {
    std::array<char, 16> digits{};  // no leading zero unless the value is zero
    int length = 0;
    int point = 0;

    std::string_view text() const { return {digits.data(), static_cast<std::size_t>(length)}; }
    bool isZero() const { return text().find_first_not_of('0') == std::string_view::npos; }
    void setZero()
    {
        digits[0] = '0';
        length = 1;
        point = 1;
    }
    // Sets the digits to the `count` digits of n (below 10^count, at most 16 digits), the last
    // of them at decimal place `lastPlace`.
    void setDigits(std::uint64_t n, int count, int lastPlace)
    {
        for (int i = count - 1; i >= 0; --i, n /= 10)
            digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
        length = count;
        point = count + lastPlace;
    }
};

// The value's decimal form with `significant` (1 to 15) digits, correctly rounded (locale-free).
DecimalDigits decimalDigits(double magnitude, int significant)
{
    DecimalDigits d;
    d.length = significant;
    if (magnitude == 0.0) {
        std::fill_n(d.digits.begin(), significant, '0');
        d.point = 1;
        return d;
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    // "d.ddde+xx" (or "de+xx" for one digit): the mantissa without its point.
    const std::size_t e = text.find('e');
    d.digits[0] = text[0];
    if (e > 2)
        std::copy(text.data() + 2, text.data() + e, d.digits.begin() + 1);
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
struct PowersOfTen {
    static constexpr int Min = -300, Max = 300;
    std::array<double, Max - Min + 1> values{};

    double operator[](int p) const { return values[static_cast<std::size_t>(p - Min)]; }
};

PowersOfTen readPowersOfTen()
{
    PowersOfTen t;
    std::array<char, 8> text{};
    for (int p = PowersOfTen::Min; p <= PowersOfTen::Max; ++p) {
        const auto end = std::to_chars(text.data() + 2, text.data() + text.size(), p).ptr;
        text[0] = '1';
        text[1] = 'e';
        std::from_chars(text.data(), end, t.values[static_cast<std::size_t>(p - PowersOfTen::Min)]);
    }
    return t;
}

// The shortcuts below decide digits from one scaled product y = m 10^p of at most ten digits
// before its point. y carries a relative error below 2.3e-16 (the power and the product each
// rounded once), so below 2.3e-6 of its last unit; the value's 15-digit form lies within 0.5e-5
// of that unit. Away from a half (1e-5 of the unit), the 15-digit form and y are on the same
// side of it and round half away from zero to the same integer, a carry included.
constexpr double MaxScaled = 1e10;
constexpr double HalfMargin = 1e-5;

// y (0 <= y < MaxScaled) rounded half away from zero, or nothing when y lies too close to a half
// to decide.
std::optional<std::uint64_t> roundedBeyondDoubt(double y)
{
    const auto truncated = static_cast<std::uint64_t>(y);
    const auto whole = static_cast<double>(truncated);
    const double rest = y - whole;  // exact: y below 2^53
    if (std::fabs(rest - 0.5) < HalfMargin)
        return std::nullopt;
    return truncated + (rest > 0.5 ? 1 : 0);
}

// The first `count` (1 to 10) significant digits of a positive magnitude, as decimalDigits(m, 15)
// followed by roundTo(count) give them, when one scaled product decides them beyond doubt.
bool fastDigits(double m, int count, const PowersOfTen& powers, DecimalDigits& d)
{
    if (count < 1 || count > 10 || !(m >= 1e-280 && m <= 1e280))
        return false;
    // m is normal: its binary exponent is the biased exponent field less 1023.
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(m) >> 52) - 1023;
    int e10 = (binaryExponent * 78913) >> 18;  // floor(binaryExponent log10(2)), exact over this range
    const double low = powers[count - 1];
    const double high = powers[count];
    double y = m * powers[count - 1 - e10];
    if (y >= high) {
        ++e10;
        y = m * powers[count - 1 - e10];
    }
    if (y < low || y >= high)
        return false;
    const std::optional<std::uint64_t> rounded = roundedBeyondDoubt(y);
    if (!rounded)
        return false;
    std::uint64_t digits = *rounded;
    int lastPlace = e10 + 1 - count;
    if (static_cast<double>(digits) == high) {
        digits /= 10;
        ++lastPlace;
    }
    d.setDigits(digits, count, lastPlace);
    return true;
}

// The digits of a non-negative magnitude rounded to `decimals` places, as decimalDigits(m, 15)
// followed by roundTo(point + decimals) give them (up to trailing zeros), when m 10^decimals
// stays below 10^10 and one product decides them beyond doubt.
bool fastFixedDigits(double m, int decimals, const PowersOfTen& powers, DecimalDigits& d)
{
    if (decimals > PowersOfTen::Max)
        return false;
    const double y = m * powers[decimals];
    if (!(y < MaxScaled))
        return false;
    const std::optional<std::uint64_t> rounded = roundedBeyondDoubt(y);
    if (!rounded)
        return false;
    if (*rounded == 0) {
        d.setZero();
        return true;
    }
    int count = 1;
    for (std::uint64_t power = 10; *rounded >= power; power *= 10)
        ++count;
    d.setDigits(*rounded, count, -decimals);
    return true;
}

// Keeps the first `count` digits (count may be 0 or negative), rounding half away from zero.
void roundTo(DecimalDigits& d, int count)
{
    if (count < 0) {
        d.setZero();
        return;
    }
    if (count >= d.length)
        return;
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.length = count;
    if (!up) {
        if (d.isZero())
            d.setZero();
        return;
    }
    int i = count - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
        d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
    } else {  // 999 -> 1000 (kept as 100 and one more place), or 0.6 kept to no digit -> 1
        d.digits[0] = '1';
        d.length = std::max(count, 1);
        ++d.point;
    }
}

// The digit of decimal place `place` (0 = units, -1 = tenths, ...).
char digitAt(const DecimalDigits& d, int place)
{
    const int index = d.point - 1 - place;
    if (index < 0 || index >= d.length)
        return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

// --- Patterns ---

struct Token {
    enum Kind { IntegerDigit, FractionDigit, ExponentDigit, Point, Exponent, Literal } kind;
    std::string text;  // the placeholder characters, the exponent letter or the literal text
    int count = 1;     // placeholders: how many stand side by side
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
    bool point = false;
    char exponentLetter = 'E';
    // Integer digits, then the point and decimals, then the exponent, with nothing else: the
    // text is those parts side by side.
    bool plain = false;
    std::size_t tokensLength = 0;  // the texts of all tokens together
};

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

// Placeholders side by side make one token: they are written together.
void addPlaceholder(std::vector<Token>& tokens, Token::Kind kind, char c)
{
    if (!tokens.empty() && tokens.back().kind == kind) {
        tokens.back().text.push_back(c);
        ++tokens.back().count;
    } else {
        tokens.push_back({kind, std::string(1, c)});
    }
}

// Integer digits, then [the point [and decimals]], then [the exponent letter and its digits].
bool isPlainSequence(const std::vector<Token>& tokens)
{
    std::size_t i = 0;
    const auto next = [&tokens, &i](Token::Kind kind) {
        const bool found = i < tokens.size() && tokens[i].kind == kind;
        i += found ? 1 : 0;
        return found;
    };
    if (!next(Token::IntegerDigit))
        return false;
    if (next(Token::Point))
        next(Token::FractionDigit);
    if (next(Token::Exponent) && !next(Token::ExponentDigit))
        return false;
    return i == tokens.size();
}

Pattern parsePattern(std::string_view text)
{
    Pattern p;
    enum { Integer, Fraction, ExponentPart } part = Integer;
    bool seenIntegerDigit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isPlaceholder(c)) {
            if (part == Integer) {
                addPlaceholder(p.tokens, Token::IntegerDigit, c);
                ++p.integerPlaceholders;
                seenIntegerDigit = true;
                if (c == '0')
                    ++p.integerZeros;
            } else if (part == Fraction) {
                addPlaceholder(p.tokens, Token::FractionDigit, c);
                ++p.fractionDigits;
                if (c == '0')
                    p.fractionZeros = p.fractionDigits;
            } else {
                addPlaceholder(p.tokens, Token::ExponentDigit, c);
                ++p.exponentPlaceholders;
                if (c == '0')
                    ++p.exponentZeros;
            }
        } else if (c == '.' && part == Integer) {
            p.tokens.push_back({Token::Point, "."});
            p.point = true;
            part = Fraction;
        } else if (c == ',' && part == Integer && seenIntegerDigit) {
            p.grouping = true;
        } else if ((c == 'E' || c == 'e') && part != ExponentPart && i + 1 < text.size()
                   && (text[i + 1] == '+' || text[i + 1] == '-')) {
            p.tokens.push_back({Token::Exponent, std::string(1, c)});
            p.exponentLetter = c;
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
    p.plain = !p.grouping && !p.percent && isPlainSequence(p.tokens);
    return p;
}

// Copies a text of a few characters; returns the end.
inline char* put(char* out, std::string_view text)
{
    for (const char c : text)
        *out++ = c;
    return out;
}

// The digits of `text` dealt to `count` placeholders right to left, the leftmost one taking
// whatever remains: writes at `out` the shares of the `n` placeholders from `first` on
// (0 = leftmost) and returns the end of what it wrote.
char* writeSlots(char* out, std::string_view text, int count, int first, int n)
{
    if (first == 0 && n == count)  // all of them: the whole text
        return put(out, text);
    const int length = static_cast<int>(text.size());
    const int rest = length - (count - 1);  // what the leftmost placeholder takes
    for (int slot = first; slot < first + n; ++slot) {
        if (slot == 0) {
            if (rest > 0)
                out = put(out, text.substr(0, static_cast<std::size_t>(rest)));
        } else if (rest + slot - 1 >= 0) {
            *out++ = text[static_cast<std::size_t>(rest + slot - 1)];
        }
    }
    return out;
}

// The digits before the point (those past the kept ones are zeros) without leading zeros,
// padded to `zeros` digits, with "," between groups of three when asked. Returns the end.
inline char* writeInteger(char* out, const DecimalDigits& d, int zeros, bool grouping)
{
    const int significant = d.point > 0 && !d.isZero() ? d.point : 0;
    const int length = std::max(significant, zeros);
    if (!grouping && significant <= d.length) {  // the usual case: padding, then digits
        for (int i = significant; i < length; ++i)
            *out++ = '0';
        return put(out, d.text().substr(0, static_cast<std::size_t>(significant)));
    }
    for (int i = 0; i < length; ++i) {
        if (grouping && i > 0 && (length - i) % 3 == 0)
            *out++ = ',';
        const int index = i - (length - significant);
        *out++ = index >= 0 && index < d.length ? d.digits[static_cast<std::size_t>(index)] : '0';
    }
    return out;
}

// The first `count` decimals, without the trailing zeros past the first `zeros`. Returns the end.
inline char* writeFraction(char* out, const DecimalDigits& d, int count, int zeros)
{
    // Decimal i is digit point + i: zeros before the first digit, then the digits, then zeros.
    const int point = d.point;
    const int lead = std::min(std::max(-point, 0), count);
    const int end = std::max(lead, std::min(count, d.length - point));
    char* const start = out;
    for (int i = 0; i < lead; ++i)
        *out++ = '0';
    for (int i = lead; i < end; ++i)
        *out++ = d.digits[static_cast<std::size_t>(point + i)];
    for (int i = end; i < count; ++i)
        *out++ = '0';
    while (out - start > zeros && out[-1] == '0')
        --out;
    return out;
}

// The exponent's digits without its sign, padded to `zeros` digits. Returns the end.
inline char* writeExponent(char* out, int exponent, int zeros)
{
    int value = std::abs(exponent);
    int length = 1;
    for (int rest = value; rest >= 10; rest /= 10)
        ++length;
    for (int i = length; i < zeros; ++i)
        *out++ = '0';
    for (int i = length - 1; i >= 0; --i, value /= 10)
        out[i] = static_cast<char>('0' + value % 10);
    return out + length;
}

// The digits of a non-negative finite magnitude as the pattern shows them; `exponent` gets the
// power of ten when it is scientific.
DecimalDigits digitsShown(double magnitude, const Pattern& p, int& exponent)
{
    static const PowersOfTen powers = readPowersOfTen();  // for the shortcuts, read once
    DecimalDigits d;
    exponent = 0;
    if (p.scientific) {
        const int integerDigits = p.integerPlaceholders > 0 ? std::max(p.integerZeros, 1) : 0;
        const int count = std::max(integerDigits + p.fractionDigits, 1);
        if (!fastDigits(magnitude, count, powers, d)) {
            d = decimalDigits(magnitude, 15);
            roundTo(d, count);
        }
        if (!d.isZero()) {
            exponent = d.point - integerDigits;
            d.point = integerDigits;
        }
    } else if (!fastFixedDigits(magnitude, p.fractionDigits, powers, d)) {
        d = decimalDigits(magnitude, 15);
        roundTo(d, d.point + p.fractionDigits);
    }
    return d;
}

// The length a plain pattern's text can reach.
std::size_t plainBound(const DecimalDigits& d, const Pattern& p)
{
    return static_cast<std::size_t>(std::max({d.point, p.integerZeros, 0}) + p.fractionDigits
                                    + std::max(p.exponentZeros, 3)) + 5;
}

// A plain pattern's text, written at `out`; returns the end.
char* writePlain(char* out, const DecimalDigits& d, int exponent, const Pattern& p, bool minus)
{
    if (minus)
        *out++ = '-';
    out = writeInteger(out, d, p.integerZeros, false);
    if (p.point)
        *out++ = '.';
    out = writeFraction(out, d, p.fractionDigits, p.fractionZeros);
    if (p.scientific) {
        *out++ = p.exponentLetter;
        if (exponent < 0)
            *out++ = '-';
        else if (p.exponentPlus)
            *out++ = '+';
        out = writeExponent(out, exponent, p.exponentZeros);
    }
    return out;
}

// Any pattern: the integer digits, the decimals and the exponent digits that the placeholders
// share out, written token by token.
void appendByTokens(std::string& out, const DecimalDigits& d, int exponent, const Pattern& p, bool minus)
{
    // The parts, on the stack unless the number is long.
    const std::size_t integerBound = static_cast<std::size_t>(std::max({d.point, p.integerZeros, 0})) * 4 / 3 + 1;
    const std::size_t piecesBound = integerBound + static_cast<std::size_t>(p.fractionDigits + p.exponentZeros) + 12;
    std::array<char, 128> local;
    std::string large;
    char* const pieces = piecesBound <= local.size() ? local.data() : (large.resize(piecesBound), large.data());
    char* const integerEnd = writeInteger(pieces, d, p.integerZeros, p.grouping);
    char* const fractionEnd = writeFraction(integerEnd, d, p.fractionDigits, p.fractionZeros);
    char* const exponentEnd = writeExponent(fractionEnd, exponent, p.exponentZeros);
    const std::string_view integer(pieces, static_cast<std::size_t>(integerEnd - pieces));
    const std::string_view fraction(integerEnd, static_cast<std::size_t>(fractionEnd - integerEnd));
    const std::string_view exponentText(fractionEnd, static_cast<std::size_t>(exponentEnd - fractionEnd));

    // Every token writes at most its own text, the digits it stands for and a sign.
    const std::size_t start = out.size();
    out.resize(start + 1 + p.tokensLength + integer.size() + fraction.size() + exponentText.size() + 1);
    char* w = out.data() + start;
    if (minus)
        *w++ = '-';
    int integerIndex = 0, exponentIndex = 0;
    std::size_t fractionIndex = 0;
    for (const Token& t : p.tokens) {
        switch (t.kind) {
        case Token::IntegerDigit:
            w = writeSlots(w, integer, p.integerPlaceholders, integerIndex, t.count);
            integerIndex += t.count;
            break;
        case Token::FractionDigit:
            w = put(w, fraction.substr(std::min(fractionIndex, fraction.size()), static_cast<std::size_t>(t.count)));
            fractionIndex += static_cast<std::size_t>(t.count);
            break;
        case Token::ExponentDigit:
            w = writeSlots(w, exponentText, p.exponentPlaceholders, exponentIndex, t.count);
            exponentIndex += t.count;
            break;
        case Token::Exponent:
            w = put(w, t.text);
            if (exponent < 0)
                *w++ = '-';
            else if (p.exponentPlus)
                *w++ = '+';
            break;
        case Token::Point:
        case Token::Literal:
            w = put(w, t.text);
            break;
        }
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

// Appends to `out` the text of a non-negative magnitude, after a "-" when `minus`.
void appendMagnitude(std::string& out, double magnitude, const Pattern& p, bool minus = false)
{
    if (p.percent)
        magnitude *= 100.0;
    if (std::isinf(magnitude)) {  // a percentage past the largest number
        out += minus ? "-Inf" : "Inf";
        return;
    }
    int exponent = 0;
    const DecimalDigits d = digitsShown(magnitude, p, exponent);
    std::array<char, 64> text;
    if (p.plain && plainBound(d, p) <= text.size())
        out.append(text.data(), writePlain(text.data(), d, exponent, p, minus));
    else
        appendByTokens(out, d, exponent, p, minus);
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
    const std::string_view all = d.text();
    const std::string_view significant = all.substr(0, all.find_last_not_of('0') + 1);
    d.length = static_cast<int>(significant.size());
    const int exponent = d.point - 1;

    std::string out = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= digits) {
        out += significant.substr(0, 1);
        if (significant.size() > 1)
            (out += '.') += significant.substr(1);
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2)
            e.insert(0, 1, '0');
        out += (exponent < 0 ? "E-" : "E+") + e;
    } else if (d.point <= 0) {
        out += leadingZero ? "0." : ".";
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += significant;
    } else {
        for (int place = d.point - 1; place >= 0; --place)
            out.push_back(digitAt(d, place));
        if (d.length > d.point)
            (out += '.') += significant.substr(static_cast<std::size_t>(d.point));
    }
    return out;
}

std::string withSignBlank(double value, std::string text)
{
    return value < 0 || std::isnan(value) ? text : " " + text;
}

// Patterns read once: a program uses a handful of them over and over. Each thread keeps those
// it has met (a bounded list, emptied when full).
const NumberFormat& knownFormat(std::string_view pattern)
{
    constexpr std::size_t capacity = 64;
    thread_local std::vector<std::pair<std::string, NumberFormat>> known;
    for (const auto& [text, format] : known)
        if (text == pattern)
            return format;
    if (known.size() == capacity)
        known.clear();
    known.emplace_back(std::string(pattern), NumberFormat(pattern));
    return known.back().second;
}

} // namespace

// A pattern split into its sections and parsed: the positive one, and the negative and zero
// ones when given and not empty.
struct NumberFormat::Sections {
    Pattern positive;
    std::optional<Pattern> negative, zero;
};

NumberFormat::NumberFormat(std::string_view pattern)
{
    if (pattern.empty() || equalsIgnoringCase(pattern, "general number"))
        return;
    if (const std::string_view named = namedPattern(pattern); !named.empty())
        pattern = named;
    const auto parts = sections(pattern);
    auto f = std::make_unique<Sections>(Sections{parsePattern(parts[0]), {}, {}});
    if (parts.size() >= 2 && !parts[1].empty())
        f->negative = parsePattern(parts[1]);
    if (parts.size() >= 3 && !parts[2].empty())
        f->zero = parsePattern(parts[2]);
    sections_ = std::move(f);
}

NumberFormat::~NumberFormat() = default;
NumberFormat::NumberFormat(NumberFormat&&) noexcept = default;
NumberFormat& NumberFormat::operator=(NumberFormat&&) noexcept = default;

std::string NumberFormat::operator()(double value) const
{
    std::string text;
    AppendTo(text, value);
    return text;
}

void NumberFormat::AppendTo(std::string& text, double value) const
{
    if (std::isnan(value)) {
        text += "NaN";
    } else if (std::isinf(value)) {
        text += value < 0 ? "-Inf" : "Inf";
    } else if (!sections_) {
        text += CStr(value);
    } else if (value == 0.0 && sections_->zero) {
        appendMagnitude(text, 0.0, *sections_->zero);
    } else if (value < 0 && sections_->negative) {
        appendMagnitude(text, -value, *sections_->negative);
    } else {
        appendMagnitude(text, std::fabs(value), sections_->positive, value < 0);
    }
}

std::string Format(double value, std::string_view pattern) { return knownFormat(pattern)(value); }

std::string CStr(double value) { return generalText(value, 15, true); }

std::string Str(double value) { return withSignBlank(value, generalText(value, 15, false)); }

std::string CStrSingle(float value) { return generalText(value, 7, true); }

std::string StrSingle(float value) { return withSignBlank(value, generalText(value, 7, false)); }

} // namespace zorvane
