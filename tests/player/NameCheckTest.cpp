/*
 * Checks which names Player::validateName accepts: null means the name may be used, otherwise it
 * returns the message to show.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/String.h"
#include "model/ModelFixture.h"
#include "model/Player.h"

namespace {

class NameCheckTest : public modeltest::ModelTest {};

TEST_F(NameCheckTest, NamesOfOneToEightLettersMayBeUsed) {
    struct Case {
        const char* name;
        const char* message;  // null: the name may be used
    };
    // The limit counts characters and not bytes: eight letters of three bytes make 24 bytes and
    // pass, while a ninth letter is refused. Percent signs are ordinary letters, not a format.
    const Case cases[] = {
        {"", "Please enter your name."},
        {"A", nullptr},
        {"Coralune", nullptr},
        {"Coralunes", "Name must be within 8 letters."},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", nullptr},                          // two bytes each
        {"\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f", nullptr},                          // three bytes each
        {"\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f\u3051", "Name must be within 8 letters."},
        {"%s%n%d", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::String* message = Player::validateName(c.name);
        if (!c.message) {
            EXPECT_EQ(message, nullptr);
        } else {
            // Stops the case here on null, since the next line dereferences the message.
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->getString(), c.message);
        }
    }
}

}  // namespace
