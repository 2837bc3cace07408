#pragma once
// Numbers to text: number-format patterns and the general (default) number-to-text form.
// Every text uses "." as decimal separator, whatever the locale.
#include <memory>
#include <string>
#include <string_view>

namespace zorvane {

// Formats `value` with a pattern of the usual number-format language:
//   0        a digit always shown (the integer part is padded with zeros to their count)
//   #        a digit shown only when significant
//   .        the decimal point (shown even when no decimal follows, "0." gives "5.")
//   ,        between integer digits: thousands grouping with ","
//   %        multiplies the value by 100 and shows "%"
//   E+ E- e+ e-  scientific notation; the 0 and # after it are the exponent digits, "E+"
//            always shows the exponent's sign, "E-" only a minus; the mantissa keeps as
//            many integer digits as the pattern has 0 before the point (at least one)
//   "text", \c  literal text; any other character stands for itself
//   ;        up to three sections: positive;negative;zero (the negative one shows no sign)
// Named patterns (case ignored): "Scientific", "Fixed", "Standard", "Percent",
// "General Number". An empty pattern gives the general form of CStr.
// Rounding is half away from zero on the value's 15-significant-digit decimal form,
// as in 0.125 -> "0.13" and 9.999996 with "0.00000E+00" -> "1.00000E+01".
// A negative value that rounds to zero keeps its sign ("-0.00").
// NaN and infinities give "NaN", "Inf" and "-Inf".
std::string Format(double value, std::string_view pattern);

// A pattern read once, for a caller that formats many values with it: the texts of Format.
class NumberFormat {
public:
    explicit NumberFormat(std::string_view pattern);
    ~NumberFormat();
    NumberFormat(NumberFormat&&) noexcept;
    NumberFormat& operator=(NumberFormat&&) noexcept;

    std::string operator()(double value) const;
    // Appends the text of `value` to `text`.
    void AppendTo(std::string& text, double value) const;

private:
    struct Sections;
    std::unique_ptr<const Sections> sections_;  // none for the general form
};

// General number-to-text form: up to 15 significant digits (7 for the single-precision
// forms) without trailing zeros; exponent form ("1E-10", "1.5E+20", "-2.5E-05") when
// the decimal exponent is below -4 or reaches the digit count.
// CStr is the default conversion: "12.5", "-3", "0.5".
// Str puts a blank in place of the sign of a value that is not negative and writes no
// zero before the point of a magnitude below 1: " 12.5", "-3", " .5", "-.5".
std::string CStr(double value);
std::string Str(double value);
std::string CStrSingle(float value);
std::string StrSingle(float value);

} // namespace zorvane
