#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/Ref.h"

namespace engine {

// A reference-counted text.
class String : public Ref {
public:
    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static String* createWithData(const unsigned char* data, std::size_t length);

    explicit String(std::string text = std::string()) : _string(std::move(text)) {}

    const char* getCString() const { return _string.c_str(); }
    const std::string& getString() const { return _string; }
    void setString(const std::string& text) { _string = text; }
    unsigned length() const { return static_cast<unsigned>(_string.size()); }

    // The leading decimal number (0 when there is none), held within the type.
    int intValue() const;
    unsigned uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0" and "false"; true otherwise.
    bool boolValue() const;

    // As strcmp.
    int compare(const char* text) const;
    bool isEqual(const Ref* other) const;

private:
    std::string _string;
};

}  // namespace engine
