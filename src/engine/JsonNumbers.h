#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

// Range-checked reading of JSON numbers that come from outside. The JSON library converts with a
// plain cast, and a double such as 1e300 cast to an integer or a float is undefined behaviour;
// these give nothing instead, so the reader can refuse the value and say so. A float is accepted
// for an integer when it is in range and is truncated toward zero, as the library would.
// Templates over the JSON type, so this header does not pull in the JSON library.
class JsonNumbers {
public:
    template <class Integer, class Json>
    static std::optional<Integer> ToInteger(const Json& value) {
        using Limits = std::numeric_limits<Integer>;
        if (value.is_number_unsigned()) {
            const auto number = value.template get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            return static_cast<Integer>(number);
        }
        if (value.is_number_integer()) {
            const auto number = value.template get<std::int64_t>();
            if (number < static_cast<std::int64_t>(Limits::min()) || number > static_cast<std::int64_t>(Limits::max())) {
                return std::nullopt;
            }
            return static_cast<Integer>(number);
        }
        if (value.is_number_float()) {
            const double whole = std::trunc(value.template get<double>());
            // min() is 0 or a power of two and max() + 1 a power of two: both exact as doubles.
            const double high = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
            if (!std::isfinite(whole) || whole < static_cast<double>(Limits::min()) || whole >= high) return std::nullopt;
            return static_cast<Integer>(whole);
        }
        return std::nullopt;
    }

    template <class Json>
    static std::optional<std::int32_t> ToInt32(const Json& value) {
        return ToInteger<std::int32_t>(value);
    }

    template <class Json>
    static std::optional<float> ToFloat(const Json& value) {
        if (!value.is_number()) return std::nullopt;
        const double number = value.template get<double>();
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
        return static_cast<float>(number);
    }
};

}  // namespace engine
