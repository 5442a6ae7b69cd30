#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Where a remote-configuration value came from.
enum class ConfigValueSource {
    Static,   // the key is unknown: empty text
    Default,  // the in-app default
    Remote,   // the activated remote value
};

// A typed read of a value whose text does not convert.
class ConfigValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One remote-configuration value: always text, read as the type the caller expects.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, ConfigValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& AsString() const { return _text; }
    ConfigValueSource Source() const { return _source; }

    // The whole text as a decimal 64-bit integer (optional sign); throws ConfigValueError
    // otherwise (empty, trailing characters, out of range).
    std::int64_t AsInt64() const;
    // "true"/"false", "1"/"0", "yes"/"no", "on"/"off" in any letter case; throws otherwise.
    bool AsBool() const;
    // The whole text as a finite decimal floating-point number; throws otherwise.
    double AsDouble() const;

    // The same reads, empty instead of throwing.
    std::optional<std::int64_t> TryInt64() const;
    std::optional<bool> TryBool() const;
    std::optional<double> TryDouble() const;

private:
    std::string _text;
    ConfigValueSource _source = ConfigValueSource::Static;
};

}  // namespace platform
