// The server addresses are https only; anything else leaves them unusable.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/Log.h"
#include "engine/network/HttpClient.h"
#include "network/ServerSettings.h"

namespace {

// Checks which server addresses the settings accept, what a refusal logs and leaves behind, how
// the environment and the setters override each other, and how the CA bundle path gets to the HTTP
// client. The settings are static and outlive a test, so the fixture empties the three variables
// before and after each one and then reads the settings again. One table of addresses is run
// against both servers; the other tests are sequences in which the order of setting, reloading and
// reading is the point.
class ServerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { clearEnvironment(); }
    void TearDown() override {
        // The variables have to go before the reload, which would otherwise put this test's values
        // back into the static settings for the next test.
        clearEnvironment();
        ServerSettings::reloadFromEnvironment();
        engine::HttpClient::destroyInstance();
    }
    static void clearEnvironment() {
        unsetenv("CORALUNE_GAME_SERVER_URL");
        unsetenv("CORALUNE_IMAGE_SERVER_URL");
        unsetenv("CORALUNE_CA_BUNDLE");
    }
};

struct AddressCase {
    const char* given;
    const char* usable;  // "" when refused
};

const AddressCase kAddressCases[] = {
    {"https://game.example.com/", "https://game.example.com/"},
    {"https://game.example.com", "https://game.example.com/"},
    {"https://game.example.com:8443/api/", "https://game.example.com:8443/api/"},
    {"https://127.0.0.1:4433/v2", "https://127.0.0.1:4433/v2/"},
    {"http://game.example.com/", ""},
    {"HTTP://game.example.com/", ""},
    {"ftp://game.example.com/", ""},
    {"game.example.com/", ""},
    {"", ""},
    {"https://", ""},
    {"https:///path/", ""},
    {"https://:443/", ""},
    {"https://user:pw@game.example.com/", ""},
    {"https://game.example.com/?next=1", ""},
    {"https://game.example.com/#top", ""},
    {"https://game example.com/", ""},
    {"https://game.example.com/\r\nHost: other/", ""},
    {"https://gäme.example.com/", ""},
};

TEST_F(ServerSettingsTest, OnlyHttpsAddressesWithAHostAreUsable) {
    for (const AddressCase& c : kAddressCases) {
        SCOPED_TRACE(c.given);
        // The empty text marks a refusal, so one column gives both the setter's result and the
        // getter's value.
        const bool usable = *c.usable != '\0';
        engine::LogCapture logged;
        EXPECT_EQ(ServerSettings::setGameServerBaseUrl(c.given), usable);
        EXPECT_EQ(ServerSettings::getGameServerBaseUrl(), c.usable);
        EXPECT_EQ(ServerSettings::setImageServerBaseUrl(c.given), usable);
        EXPECT_EQ(ServerSettings::getImageServerBaseUrl(), c.usable);
        if (usable) {
            EXPECT_TRUE(logged.lines().empty());
        } else {
            // One line from each setter, the game server first because it is called first. This is
            // an ASSERT because the indexing below would read past the end of a shorter list.
            ASSERT_EQ(logged.lines().size(), 2u);
            EXPECT_EQ(logged.lines()[0].text,
                      "refused the game server address: only an https:// address with a host name is used");
            EXPECT_EQ(logged.lines()[1].text,
                      "refused the image server address: only an https:// address with a host name is used");
        }
    }
}

TEST_F(ServerSettingsTest, ARefusedAddressDoesNotKeepTheOneBefore) {
    // Without a stored address, the empty text expected below would prove nothing.
    ASSERT_TRUE(ServerSettings::setGameServerBaseUrl("https://good.example.com/"));
    EXPECT_FALSE(ServerSettings::setGameServerBaseUrl("http://good.example.com/"));
    EXPECT_EQ(ServerSettings::getGameServerBaseUrl(), "");
}

TEST_F(ServerSettingsTest, TheEnvironmentGivesTheSettingsAndDefaultsFillTheRest) {
    // SetUp only removes the variables; the defaults appear once the empty environment has been
    // read.
    ServerSettings::reloadFromEnvironment();
    EXPECT_EQ(ServerSettings::getGameServerBaseUrl(), ServerSettings::kDefaultGameServerBaseUrl);
    EXPECT_EQ(ServerSettings::getImageServerBaseUrl(), ServerSettings::kDefaultImageServerBaseUrl);
    EXPECT_EQ(ServerSettings::getCaBundlePath(), "");

    setenv("CORALUNE_GAME_SERVER_URL", "https://play.example.org", 1);
    setenv("CORALUNE_IMAGE_SERVER_URL", "http://images.example.org/", 1);
    setenv("CORALUNE_CA_BUNDLE", "/etc/coralune/ca.pem", 1);
    {
        engine::LogCapture logged;
        ServerSettings::reloadFromEnvironment();
        // The one line is for the image address, which is http; the game address only lacks its
        // slash and is accepted.
        EXPECT_EQ(logged.lines().size(), 1u);
    }
    EXPECT_EQ(ServerSettings::getGameServerBaseUrl(), "https://play.example.org/");
    // A variable that is set but refused leaves the address empty. The default stands in for an
    // absent variable, not for a bad one.
    EXPECT_EQ(ServerSettings::getImageServerBaseUrl(), "");
    EXPECT_EQ(ServerSettings::getCaBundlePath(), "/etc/coralune/ca.pem");

    // Setters change the settings until the environment is read again.
    ASSERT_TRUE(ServerSettings::setImageServerBaseUrl("https://img.example.org/"));
    ServerSettings::setCaBundlePath("/tmp/other.pem");
    EXPECT_EQ(ServerSettings::getImageServerBaseUrl(), "https://img.example.org/");
    EXPECT_EQ(ServerSettings::getCaBundlePath(), "/tmp/other.pem");
    ServerSettings::reloadFromEnvironment();
    EXPECT_EQ(ServerSettings::getImageServerBaseUrl(), "");
    EXPECT_EQ(ServerSettings::getCaBundlePath(), "/etc/coralune/ca.pem");
}

TEST_F(ServerSettingsTest, TheCaBundleSettingReachesTheHttpClient) {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    ServerSettings::setCaBundlePath("/tmp/test-ca.pem");
    ServerSettings::applyTo(client);
    EXPECT_EQ(client->getCaBundlePath(), "/tmp/test-ca.pem");
    // An empty path has to be passed on as well, or the client would keep the one applied before.
    ServerSettings::setCaBundlePath("");
    ServerSettings::applyTo(client);
    EXPECT_EQ(client->getCaBundlePath(), "");
}

}  // namespace
