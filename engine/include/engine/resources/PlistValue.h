#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// One value of a property list: a dictionary, an array, a string, an integer
// (64-bit), a real or a boolean; None stands for "no value".
// Reading helpers convert leniently (data files often keep numbers as
// strings) and never fail: an unsuitable value reads as 0, false or empty.
class PlistValue {
public:
    enum class Type { None, Boolean, Integer, Real, String, Array, Dictionary };
    using Array = std::vector<PlistValue>;
    using Dictionary = std::map<std::string, PlistValue>;

    PlistValue() = default;
    PlistValue(bool value) : _value(value) {}
    template <typename T, std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value, int> = 0>
    PlistValue(T value) : _value(static_cast<std::int64_t>(value)) {}
    template <typename T, std::enable_if_t<std::is_floating_point<T>::value, int> = 0>
    PlistValue(T value) : _value(static_cast<double>(value)) {}
    PlistValue(const char* value) : _value(std::string(value ? value : "")) {}
    PlistValue(std::string value) : _value(std::move(value)) {}
    PlistValue(Array value) : _value(std::move(value)) {}
    PlistValue(Dictionary value) : _value(std::move(value)) {}

    Type getType() const { return static_cast<Type>(_value.index()); }
    bool isNone() const { return getType() == Type::None; }
    bool isArray() const { return getType() == Type::Array; }
    bool isDictionary() const { return getType() == Type::Dictionary; }
    bool isString() const { return getType() == Type::String; }

    // A string is parsed as a decimal number; out-of-range numbers saturate.
    bool asBool() const;
    std::int64_t asInt64() const;
    int asInt() const;
    double asDouble() const;
    std::string asString() const;

    // Empty when the value is of another kind.
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    // Turn the value into an empty container first when it is of another kind.
    Array& mutableArray();
    Dictionary& mutableDictionary();

    // Dictionary entry, or null when absent or when this is no dictionary.
    const PlistValue* find(const std::string& key) const;

    bool operator==(const PlistValue& other) const { return _value == other._value; }
    bool operator!=(const PlistValue& other) const { return !(*this == other); }

private:
    // Alternatives in the order of Type.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary> _value;
};

}  // namespace engine
