// The browser build's floating-point charconv (cmake/web-include/charconv) against what the
// standard asks of it; run.sh compiles it with em++ and runs it in node. Exits non-zero on a
// difference, naming it.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Failures are counted, not fatal, so one run reports each difference before main turns the count
// into an exit status.
int g_failures = 0;

void Fail(const std::string& what) {
    std::printf("charconv: %s\n", what.c_str());
    ++g_failures;
}

// A null format selects the to_chars overload that picks the shorter notation itself. to_chars
// writes no terminator, so the string is built from the range up to result.ptr. A failed
// conversion yields "error", which matches no expected text and so shows up as a mismatch.
std::string Written(double value, const std::chars_format* format = nullptr) {
    char buffer[64];
    const auto result = format ? std::to_chars(buffer, buffer + sizeof buffer, value, *format)
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : "error";
}

}  // namespace

int main() {
    struct Out {
        double value;
        const char* text;
    };
    // Shortest text that reads back as the value.
    for (const Out& c : {Out{0.5, "0.5"}, Out{0.1, "0.1"}, Out{11.0, "11"}, Out{1e21, "1e+21"},
                         Out{-2.25, "-2.25"}, Out{1.0 / 3, "0.3333333333333333"}, Out{0.0, "0"}}) {
        if (Written(c.value) != c.text)
            Fail("to_chars(" + std::string(c.text) + ") wrote " + Written(c.value));
    }
    // Named variables, because Written takes the format by address.
    const std::chars_format fixed = std::chars_format::fixed, scientific = std::chars_format::scientific;
    if (Written(2.5, &fixed) != "2.5") Fail("fixed 2.5 wrote " + Written(2.5, &fixed));
    if (Written(12345.678, &scientific) != "1.2345678e+04")
        Fail("scientific wrote " + Written(12345.678, &scientific));
    // 12345.678 needs nine characters, so three bytes must give value_too_large.
    char small[3];
    if (std::to_chars(small, small + sizeof small, 12345.678).ec != std::errc::value_too_large)
        Fail("a short buffer was not refused");

    // `used` is how many characters from_chars consumes: "1.5x" stops at the x after 3, while " 1"
    // and "+1" are refused with the pointer still at the start, giving 0.
    struct In {
        const char* text;
        bool ok;
        double value;
        size_t used;
    };
    for (const In& c :
         {In{"1.5", true, 1.5, 3}, In{"1.5x", true, 1.5, 3}, In{"-2e3", true, -2000, 4},
          In{" 1", false, 0, 0}, In{"+1", false, 0, 0}, In{"0x10", false, 0, 0}, In{"--1", false, 0, 0},
          In{"abc", false, 0, 0}, In{"", false, 0, 0}, In{"-", false, 0, 0}}) {
        // No accepted row expects -7, so a parse that reports success without storing a value is
        // caught.
        double value = -7;
        const auto result = std::from_chars(c.text, c.text + std::strlen(c.text), value);
        const bool ok = result.ec == std::errc{};
        if (ok != c.ok || (ok && value != c.value) || static_cast<size_t>(result.ptr - c.text) != c.used)
            Fail("from_chars(\"" + std::string(c.text) + "\") read " + std::to_string(value) +
                 (ok ? " ok" : " refused"));
    }
    // 1e50 fits a double but exceeds float's maximum of about 3.4e38, so the float overload must
    // apply its own range.
    const char* huge = "1e50";
    float f = 0;
    if (std::from_chars(huge, huge + 4, f).ec != std::errc::result_out_of_range) Fail("1e50 fit a float");
    return g_failures == 0 ? 0 : 1;
}
