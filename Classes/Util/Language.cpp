#include "Util/Language.h"

#include "Util/LanguageTable.h"
#include "bridge/GameApp.h"
#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "model/Player.h"

#include <cstdio>

namespace {

constexpr int kLikesPerDayMessage = 105;
constexpr int kFriendDeletionsPerDayMessage = 106;

// Room for either language's text of 105 or 106 with any int in place of %d.
char s_likesPerDayText[256];
char s_friendDeletionsPerDayText[256];

// No application object yet means no language was decided: English, as for
// a host whose language probe fails.
bool appIsJapanese() {
    const GameApp* app = GameApp::sharedApp();
    return app && app->isAppJapanese();
}

// The live maxima read nothing that is not there yet, and build no game core
// when the host asks for a text before one exists.
int favoriteTodayMaxCount() {
    GameCore* core = GameCore::existingGameCore();
    FavoriteManager* likes = core ? core->getFavoriteManager() : nullptr;
    return likes ? likes->getFavoriteTodayMaxCount() : 0;
}

int friendDeleteTodayMaxCount() {
    GameCore* core = GameCore::existingGameCore();
    Player* player = core ? core->getPlayer() : nullptr;
    return player ? player->getFriendDeleteTodayMaxCount() : 0;
}

// `format` is the table's own text with exactly one %d.
template <std::size_t N>
const char* formatWithCount(char (&buffer)[N], const char* format, int count) {
    std::snprintf(buffer, N, format, count);
    return buffer;
}

}  // namespace

const char* Language::lan(int id) {
    const bool japanese = appIsJapanese();
    const LanguageText* entry = findLanguageText(id);
    if (!entry) return "";
    const char* text = japanese ? entry->japanese : entry->english;
    switch (id) {
    case kLikesPerDayMessage:
        return formatWithCount(s_likesPerDayText, text, favoriteTodayMaxCount());
    case kFriendDeletionsPerDayMessage:
        return formatWithCount(s_friendDeletionsPerDayText, text, friendDeleteTodayMaxCount());
    default:
        // Everything else, 108 and 109 included, takes no argument: the stored
        // text is the answer and is never run through a formatter.
        return text;
    }
}

const char* Language::lanIdentifier() {
    return appIsJapanese() ? "ja" : "en";
}
