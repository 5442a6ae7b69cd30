// Prints the standard library's answers to the conversions, comparisons and algorithms that the browser
// build's compat headers supply (src/platform/web/compat/). check.sh builds it for the host, whose
// library has them natively, and for the browser, and compares the two outputs line by line.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Fixed words, not the library's own message text, keep a difference in wording between the two
// builds out of the comparison. A value-initialised `errc` is what both conversions return on
// success.
const char* ErrorName(std::errc error) {
    if (error == std::errc{}) return "ok";
    if (error == std::errc::invalid_argument) return "invalid";
    if (error == std::errc::result_out_of_range) return "range";
    if (error == std::errc::value_too_large) return "too large";
    return "other";
}

// `to_chars` writes no terminating zero, so the text is printed by length, `result.ptr - text`.
// Without a format it picks the shorter notation: 100000.0 gives `1e+05`, five characters against
// six.
template <class T>
void Write(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::printf("to_chars(%.17g) = %.*s %s\n", static_cast<double>(value), static_cast<int>(result.ptr - text), text,
                ErrorName(result.ec));
}

template <class T>
void Read(const char* text, const char* type) {
    // `from_chars` leaves the value alone when nothing matches, so the -1 shows through: an empty
    // text prints -1, 0 read, invalid.
    T value = static_cast<T>(-1);
    // A leading plus or space is refused, and reading stops at the first character that does not
    // fit: `-0.25x` reads 5 characters, `12abc` reads 2.
    const auto result = std::from_chars(text, text + std::strlen(text), value);
    std::printf("from_chars<%s>(\"%s\") = %.17g, %d read, %s\n", type, text, static_cast<double>(value),
                static_cast<int>(result.ptr - text), ErrorName(result.ec));
}

}  // namespace

int main() {
    for (double value : {0.0, -0.0, 0.1, 1.0 / 3, 3.0, -2.5, 100000.0, 123456789.0, 1e20, 1e21, 1e-7, 123.456,
                         5e-324, std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()}) {
        Write(value);
    }
    for (float value : {0.1f, 1.0f / 3, 16777216.0f, 1e-7f, 3.4028235e38f}) Write(value);
    char small[3];
    // `0.125` needs five characters, so three bytes give "too large".
    std::printf("to_chars into 3 bytes: %s\n", ErrorName(std::to_chars(small, small + 3, 0.125).ec));
    for (const char* text : {"1.5", "-0.25x", "+5", " 5", "-", "", ".5", "5.", "1e3", "1e", "0x10", "inf", "nan",
                             "1e999", "1e-999", "12abc"}) {
        Read<double>(text, "double");
        Read<float>(text, "float");
    }
    using namespace std::chrono;
    const system_clock::time_point early{seconds(1)};
    const system_clock::time_point late{milliseconds(1500)};
    std::printf("time points: %d %d %d\n", (early <=> late) < 0, (late <=> early) > 0, (early <=> early) == 0);
    struct Item {
        int size;
    };
    const std::vector<Item> items{{1}, {4}, {9}};
    const std::vector<Item> none;
    // `big` takes an int and so needs the `&Item::size` projection; `odd` takes the whole item.
    // With sizes 1, 4 and 9 the line reads any 1 1 0, all 0 1 1, none 0 0 1; the empty vector
    // gives the last of each three.
    auto big = [](int size) { return size > 3; };
    auto odd = [](const Item& item) { return item.size % 2 == 1; };
    std::printf("ranges: any %d %d %d, all %d %d %d, none %d %d %d\n", std::ranges::any_of(items, big, &Item::size),
                std::ranges::any_of(items, odd), std::ranges::any_of(none, odd), std::ranges::all_of(items, big, &Item::size),
                std::ranges::all_of(items.begin(), items.begin() + 1, odd), std::ranges::all_of(none, odd),
                std::ranges::none_of(items, big, &Item::size), std::ranges::none_of(items.begin() + 1, items.end(), odd),
                std::ranges::none_of(none, odd));
    return 0;
}
