#include "common/Format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using zorvane::Format;

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

void expectFormats(const std::vector<FormatCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected)
            << "Format(" << c.value << ", \"" << c.pattern << "\")";
}

TEST(Format, ScientificPatterns)
{
    expectFormats({
        {1.5e-3, "0.00000E+00", "1.50000E-03"},
        {0.0, "0.00000E+00", "0.00000E+00"},
        {-2.5e10, "0.00000E+00", "-2.50000E+10"},
        {9.999996, "0.00000E+00", "1.00000E+01"},   // rounding carries into the exponent
        {9.999994, "0.00000E+00", "9.99999E+00"},
        {1e-100, "0.00000E+00", "1.00000E-100"},    // three exponent digits when needed
        {1.7e308, "0.00000E+00", "1.70000E+308"},
        {4.9e-324, "0.00000E+00", "4.94066E-324"},  // smallest subnormal
        {101325.0, "0.0000E+00", "1.0133E+05"},     // half away from zero
        {-101325.0, "0.0000E+00", "-1.0133E+05"},
        {0.0224, "#.00000E+00", "2.24000E-02"},
        {0.0, "#.00000E+00", ".00000E+00"},          // "#" hides the zero digit
        {1234.5678, "###0.000E+00", "1.235E+03"},
        {-8.31451, "0.000000E+00", "-8.314510E+00"},
        {6.022045e23, "0.000E+00", "6.022E+23"},
        {0.999, "#0.000E+00", "9.990E-01"},
        {12345.0, "##0.000E+00", "1.235E+04"},
        {1.2345, "##0.000E+00", "1.235E+00"},        // decided on the 15-digit form 1.23450...
        {0.000123, "0.00E+00", "1.23E-04"},
        {1.5, "0.00#E+00", "1.50E+00"},
        {1.234, "0.00#E+00", "1.234E+00"},
        {1.5e3, "0.00000E-00", "1.50000E03"},        // "E-" shows only a minus
        {1.5e-3, "0.00000E-00", "1.50000E-03"},
        {1.5e-5, "0.00##E+#0", "1.50E-5"},
        {1.23456e12, "0.00##E+#0", "1.2346E+12"},
        {2.0, "0.00##E+#0", "2.00E+0"},
        {1e-6, "0.E+00", "1.E-06"},
        {0.5, "0.E+00", "5.E-01"},
        {0.96, "0.E+00", "1.E+00"},
        {12345.0, "00.0E+00", "12.3E+03"},           // two integer digits in the mantissa
        {0.0123, "scientific", "1.23E-02"},
        {-0.0123, "Scientific", "-1.23E-02"},
    });
    // Enough integer digits to push the exponent past three digits.
    EXPECT_EQ(Format(1.5e-5, std::string(400, '0') + "E+00"), "15" + std::string(398, '0') + "E-404");
}

TEST(Format, FixedPatterns)
{
    expectFormats({
        {300.0, "#000", "300"},
        {5.0, "#000", "005"},
        {2999.5, "#000", "3000"},
        {-5.0, "#000", "-005"},
        {2.5, "###00.000", "02.500"},
        {12345.6789, "###00.000", "12345.679"},
        {2345.678, "#0000.00", "2345.68"},
        {12.345, "#0000.00", "0012.35"},             // 12.345 is 12.3449999... in binary
        {1.4, "0.00000", "1.40000"},
        {0.000004, "0.00000", "0.00000"},
        {0.000005, "0.00000", "0.00001"},
        {1e-20, "0.00000", "0.00000"},
        {7.0, "000", "007"},
        {1234.0, "000", "1234"},                     // more digits than placeholders
        {0.5, "000", "001"},
        {2.6, "00", "03"},
        {7.0, "00", "07"},
        {343.7, "###00", "344"},
        {5.0, "###00", "05"},
        {0.5, "##0.000", "0.500"},
        {-1234.5, "##0.000", "-1234.500"},
        {9.9996, "##0.000", "10.000"},               // carry through every digit
        {1500.0, "##000", "1500"},
        {50.0, "##000", "050"},
        {0.0, "##000", "000"},
        {0.5, "0.00000####", "0.50000"},
        {1.0 / 3.0, "0.00000####", "0.333333333"},
        {1.0000000001, "0.00000####", "1.00000"},
        {0.123456, "0.00000####", "0.123456"},
        {1e20, "0.00", "100000000000000000000.00"},
        {0.125, "0.00", "0.13"},
        {-0.001, "0.00", "-0.00"},                   // the sign of a value rounded to zero stays
        {5.0, "#.##", "5."},
        {0.25, "#.##", ".25"},
    });
}

TEST(Format, LiteralsSectionsAndNamedFormats)
{
    expectFormats({
        {5.0, "0 \"mol\"", "5 mol"},
        {5.0, "0\\K", "5K"},
        {12.0, "T = 0 K", "T = 12 K"},
        {0.25, "0%", "25%"},
        {1234567.0, "#,##0", "1,234,567"},
        {123.0, "#,##0", "123"},
        {-5.0, "0;(0)", "(5)"},
        {5.0, "0;(0)", "5"},
        {0.0, "0.0;-0.0;\"zero\"", "zero"},
        {1234.5, "Fixed", "1234.50"},
        {1234.5, "Standard", "1,234.50"},
        {0.125, "Percent", "12.50%"},
        {0.5, "General Number", "0.5"},
        {0.5, "", "0.5"},
    });
}

TEST(Format, NonFiniteValuesDoNotThrow)
{
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "0.00000E+00"), "NaN");
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "0.0000E+00"), "Inf");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "#000"), "-Inf");
    EXPECT_EQ(Format(1e307, "0%"), "Inf");  // a percentage past the largest number
    EXPECT_EQ(Format(-1e307, "0.00%"), "-Inf");
}

// What the scientific patterns promise, written out plainly: the value's correctly rounded
// 15-digit form, rounded half away from zero to `count` digits ("d.ddE+xx", "d.E+xx").
std::string scientificReference(double value, int count)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = std::stoi(text.substr(e + 1));
    const bool up = digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(count));
    int i = count - 1;
    while (up && i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
        digits[static_cast<std::size_t>(i--)] = '0';
    if (up && i >= 0)
        ++digits[static_cast<std::size_t>(i)];
    if (up && i < 0) {
        digits.insert(0, "1");
        digits.resize(static_cast<std::size_t>(count));
        ++exponent;
    }
    std::string exponentText = std::to_string(std::abs(exponent));
    if (exponentText.size() < 2)
        exponentText.insert(0, "0");
    return digits.substr(0, 1) + "." + digits.substr(1) + (exponent < 0 ? "E-" : "E+") + exponentText;
}

// Values that sit on or next to a rounding boundary of `count` digits, across the whole range,
// subnormals included, and random bit patterns.
std::vector<double> hardValues()
{
    std::vector<double> values;
    const auto withNeighbours = [&values](double v) {
        values.push_back(v);
        values.push_back(std::nextafter(v, 0.0));
        if (v < std::numeric_limits<double>::max())
            values.push_back(std::nextafter(v, std::numeric_limits<double>::infinity()));
    };
    const char* mantissas[] = {"1.2345", "9.999995", "9.9999995", "9.99995", "1.0000005", "1.000005",
                               "2.5", "9.5", "1", "1.5", "7.0000005", "6.0221405", "3.3971065",
                               "9.99999999999999", "9.999999999999995", "1.00000000000005"};
    for (const char* m : mantissas)
        for (int e = -323; e <= 308; ++e) {
            const std::string text = std::string(m) + "e" + std::to_string(e);
            double v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            if (v > 0 && std::isfinite(v))
                withNeighbours(v);
        }
    for (double v = 1; v < 1e9; v *= 2)
        withNeighbours(v);
    withNeighbours(std::numeric_limits<double>::denorm_min());
    withNeighbours(std::numeric_limits<double>::min());
    withNeighbours(std::numeric_limits<double>::max());
    std::mt19937_64 random(21);
    for (int k = 0; k < 40000; ++k) {
        const std::uint64_t bits = random() & 0x7fefffffffffffffULL;
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (v > 0)
            values.push_back(v);
    }
    return values;
}

TEST(Format, ScientificDigitsAreTheHalfAwayRoundingOfTheFifteenDigitForm)
{
    const std::vector<double> values = hardValues();
    for (int count = 1; count <= 10; ++count) {
        const std::string pattern = "0." + std::string(static_cast<std::size_t>(count - 1), '0') + "E+00";
        int faults = 0;
        for (double v : values) {
            const std::string expected = scientificReference(v, count);
            const std::string got = Format(v, pattern);
            if (got != expected && ++faults <= 5)
                ADD_FAILURE() << "Format(" << v << ", \"" << pattern << "\") = " << got << ", expected " << expected;
        }
        EXPECT_EQ(faults, 0) << pattern;
    }
}

// What the fixed patterns promise: the value's correctly rounded 15-digit form, rounded half
// away from zero to `decimals` places ("ddd.dd", "0.000", "ddd").
std::string fixedReference(double value, int decimals)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::stoi(text.substr(e + 1));
    // Every digit from the leading one (or the units) down to the one past the last kept place.
    std::string column;
    for (int place = std::max(exponent, 0); place >= -decimals - 1; --place) {
        const int index = exponent - place;
        column += index >= 0 && index < 15 ? digits[static_cast<std::size_t>(index)] : '0';
    }
    const bool up = column.back() >= '5';
    column.pop_back();
    int i = static_cast<int>(column.size()) - 1;
    while (up && i >= 0 && column[static_cast<std::size_t>(i)] == '9')
        column[static_cast<std::size_t>(i--)] = '0';
    if (up && i >= 0)
        ++column[static_cast<std::size_t>(i)];
    if (up && i < 0)
        column.insert(0, "1");
    const std::size_t point = column.size() - static_cast<std::size_t>(decimals);
    std::string integer = column.substr(0, point);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    return decimals == 0 ? integer : integer + "." + column.substr(point);
}

TEST(Format, FixedDigitsAreTheHalfAwayRoundingOfTheFifteenDigitForm)
{
    const std::vector<double> values = hardValues();
    for (int decimals = 0; decimals <= 12; ++decimals) {
        const std::string pattern = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
        int faults = 0;
        for (double v : values) {
            const std::string expected = fixedReference(v, decimals);
            const std::string got = Format(v, pattern);
            if (got != expected && ++faults <= 5)
                ADD_FAILURE() << "Format(" << v << ", \"" << pattern << "\") = " << got << ", expected " << expected;
        }
        EXPECT_EQ(faults, 0) << pattern;
    }
}

// The usual patterns have a shorter route than patterns with literals; an empty literal sends
// the same pattern the long way, which must give the same text.
TEST(Format, PatternsWithAndWithoutLiteralsAgree)
{
    const std::vector<double> values = hardValues();
    for (const char* pattern : {"#000", "0.00000####", "###00.000", "###0.000E+00", "#.00000E+00", "0.00##E+#0",
                                "00.0E-00", "0.E+00", "#0.000E+00"}) {
        const std::string longWay = std::string(pattern) + "\"\"";
        int faults = 0;
        for (double v : values)
            for (double signed_ : {v, -v})
                if (Format(signed_, pattern) != Format(signed_, longWay) && ++faults <= 5)
                    ADD_FAILURE() << "Format(" << signed_ << ", \"" << pattern << "\") = " << Format(signed_, pattern)
                                  << ", the long way " << Format(signed_, longWay);
        EXPECT_EQ(faults, 0) << pattern;
    }
}

struct GeneralCase {
    double value;
    const char* cstr;
    const char* str;
};

TEST(GeneralText, FifteenDigitsWithoutTrailingZeros)
{
    const GeneralCase cases[] = {
        {0.0, "0", " 0"},
        {12.5, "12.5", " 12.5"},
        {-3.0, "-3", "-3"},
        {300.0, "300", " 300"},
        {0.5, "0.5", " .5"},
        {-0.5, "-0.5", "-.5"},
        {0.1 + 0.2, "0.3", " .3"},
        {1.0 / 3.0, "0.333333333333333", " .333333333333333"},
        {2.0 / 3.0, "0.666666666666667", " .666666666666667"},
        {0.0001, "0.0001", " .0001"},
        {0.00001, "1E-05", " 1E-05"},
        {1e-10, "1E-10", " 1E-10"},
        {3.76e-10, "3.76E-10", " 3.76E-10"},
        {-2.5e-5, "-2.5E-05", "-2.5E-05"},
        {1.5e20, "1.5E+20", " 1.5E+20"},
        {123456789012345.0, "123456789012345", " 123456789012345"},
        {1e15, "1E+15", " 1E+15"},
        {1234567890123456.0, "1.23456789012346E+15", " 1.23456789012346E+15"},
        {999999999999999.9, "1E+15", " 1E+15"},     // rounding reaches the next power of ten
        {1e100, "1E+100", " 1E+100"},
        {3.1e-300, "3.1E-300", " 3.1E-300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zorvane::CStr(c.value), c.cstr) << c.value;
        EXPECT_EQ(zorvane::Str(c.value), c.str) << c.value;
    }
}

TEST(GeneralText, SinglePrecisionKeepsSevenDigits)
{
    EXPECT_EQ(zorvane::CStrSingle(2.6f), "2.6");
    EXPECT_EQ(zorvane::CStrSingle(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(zorvane::CStrSingle(1234567.0f), "1234567");
    EXPECT_EQ(zorvane::CStrSingle(1e7f), "1E+07");
    EXPECT_EQ(zorvane::CStrSingle(12345678.0f), "1.234568E+07");
    EXPECT_EQ(zorvane::StrSingle(2.0f), " 2");
    EXPECT_EQ(zorvane::StrSingle(-0.25f), "-.25");
}

} // namespace
