#pragma once

#include <gtest/gtest.h>

#include <string>

#include "network/JsonMap.h"

namespace testsupport {

// An answer written as JSON text; the test fails on text that is no object.
inline JsonMap answer(const std::string& text) {
    picojson::value value;
    const std::string error = picojson::parse(value, text);
    EXPECT_TRUE(error.empty()) << error;
    if (!value.is<picojson::object>()) {
        ADD_FAILURE() << "not an object: " << text;
        return JsonMap();
    }
    return value.get<picojson::object>();
}

}  // namespace testsupport
