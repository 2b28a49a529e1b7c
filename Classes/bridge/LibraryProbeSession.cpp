// What the desktop host's played session needs to see and steer: the screen mode, the panels and the message
// shown, the player's money and level, where a control is drawn (in frame pixels, for the host's touches), typing
// into the edit box in focus, waiting for the server's answers, a seeded random source, and what each aquarium
// holds.
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Util/MenuButton.h"
#include "Util/MessageLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/ProgressNetworkLayer.h"
#include "bridge/JavaString.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/input/EditBox.h"
#include "engine/network/HttpClient.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "item/SystemRandom.h"
#include "model/GameCore.h"
#include "network/Server.h"
#include "model/MossSprite.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/CameraLayer.h"
#include "scene/FishDetailLayer.h"
#include "scene/FishSellListLayer.h"
#include "scene/GameScene.h"
#include "scene/LevelUpLayer.h"
#include "scene/SelfGameScene.h"
#include "scene/StatusLayer.h"
#include "scene/TutorialLayer.h"
#include "scene/WaterBoxLayer.h"
#include "scene/WaterBoxSelectBoardSprite.h"
#include "scene/WaterLayer.h"
#include "scene/WindowMode.h"
#include "shop/PurchaseLayer.h"
#include "shop/ShopBoardLayer.h"
#include "shop/ShopLayer.h"
#include "side/ChallengeLayer.h"
#include "side/EventPopupLayer.h"
#include "side/FavoriteLayer.h"
#include "side/FavoriteRankInLayer.h"
#include "side/FriendLayer.h"
#include "side/InfoLayer.h"
#include "side/LoginBonusLayer.h"
#include "side/PushLayer.h"
#include "side/SettingLayer.h"

namespace {

engine::Node* sceneLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return static_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0));
}

GameScene* gameScene() { return dynamic_cast<GameScene*>(sceneLayer()); }

// Every node under `root` in drawing order (children below zero first, then the node, then the rest); a hidden
// node hides its subtree. `visit` returns false to skip a node's children.
void walkShown(engine::Node* root, const std::function<bool(engine::Node*)>& visit) {
    if (!root || !root->isVisible()) return;
    engine::Array* children = root->getChildren();
    const unsigned count = children->count();
    unsigned i = 0;
    std::vector<engine::Node*> before, after;
    for (; i < count; ++i) {
        auto* child = static_cast<engine::Node*>(children->objectAtIndex(i));
        if (child->getZOrder() >= 0) break;
        before.push_back(child);
    }
    for (; i < count; ++i) after.push_back(static_cast<engine::Node*>(children->objectAtIndex(i)));
    for (engine::Node* child : before) walkShown(child, visit);
    if (!visit(root)) return;
    for (engine::Node* child : after) walkShown(child, visit);
}

bool showsSomething(engine::Node* node) {
    bool shown = false;
    walkShown(node, [&](engine::Node* n) {
        if (n != node && dynamic_cast<engine::Sprite*>(n)) shown = true;
        return !shown;
    });
    return shown;
}

// The name a player would give the panel or pop-up, or "" for the heads-up layers and the rest.
std::string panelName(engine::Node* node) {
    if (dynamic_cast<ShopBoardLayer*>(node)) return "count board";
    if (dynamic_cast<ShopLayer*>(node)) return "shop";
    if (dynamic_cast<ChallengeLayer*>(node)) return "challenges";
    if (dynamic_cast<FriendLayer*>(node)) return "friends";
    if (dynamic_cast<SettingLayer*>(node)) return "settings";
    if (dynamic_cast<InfoLayer*>(node)) return "mailbox";
    if (dynamic_cast<FavoriteLayer*>(node)) return "likes";
    if (dynamic_cast<PurchaseLayer*>(node)) return "store purchase";
    if (dynamic_cast<FishSellListLayer*>(node)) return "sell list";
    if (dynamic_cast<FishDetailLayer*>(node)) return "fish detail";
    if (dynamic_cast<LevelUpLayer*>(node)) return "level-up board";
    if (dynamic_cast<LoginBonusLayer*>(node)) return "login bonus";
    if (dynamic_cast<FavoriteRankInLayer*>(node)) return "like ranking pop-up";
    if (dynamic_cast<EventPopupLayer*>(node)) return "event pop-up";
    if (dynamic_cast<PushLayer*>(node)) return "push pop-up";
    // The camera button stays on the plain aquarium; the camera is open while its board shows.
    if (auto* camera = dynamic_cast<CameraLayer*>(node)) return camera->isBoardVisible() ? "camera" : "";
    if (dynamic_cast<TutorialLayer*>(node)) return "tutorial";
    if (dynamic_cast<OnePointHelpLayer*>(node)) return "help picture";
    if (auto* switcher = dynamic_cast<WaterBoxLayer*>(node)) {
        return switcher->isShowSelectBoard() ? "aquarium switcher" : "";
    }
    return "";
}

// The panels and pop-ups shown, bottom first, ", " between.
std::string shownPanels() {
    std::string names;
    walkShown(sceneLayer(), [&](engine::Node* node) {
        const std::string name = panelName(node);
        if (name.empty()) return true;
        if (showsSomething(node)) names += (names.empty() ? "" : ", ") + name;
        return false;
    });
    return names;
}

std::string modeName(int mode) {
    static const char* const names[] = {"normal",  "fish detail", "fish edit", "item edit", "shop",
                                        "challenge", "food",      "cleaning",  "friend",    "setting",
                                        "mailbox", "likes",       "purchase",  "level-up"};
    if (mode < 0 || mode >= static_cast<int>(sizeof names / sizeof names[0])) return "mode " + std::to_string(mode);
    return names[mode];
}

// The texts of the labels shown under a node, " / " between; line breaks as spaces.
std::string textsUnder(engine::Node* root) {
    std::string texts;
    walkShown(root, [&](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
            std::string text = label->getString();
            std::replace(text.begin(), text.end(), '\n', ' ');
            if (!text.empty()) texts += (texts.empty() ? "" : " / ") + text;
        }
        return true;
    });
    return texts;
}

// The message dialog's board in front, as its texts; "" when none shows.
std::string shownMessage() {
    MessageLayer* dialog = nullptr;
    walkShown(sceneLayer(), [&](engine::Node* node) {
        if (auto* found = dynamic_cast<MessageLayer*>(node)) {
            dialog = found;
            return false;
        }
        return true;
    });
    if (!dialog || !MenuButton::isVisibleReflexive(dialog)) return "";
    for (engine::Sprite* board : {dialog->getPurchaseBoard(), dialog->getConfirmBoard2(), dialog->getConfirmBoard1()}) {
        if (board && board->isVisible()) {
            const std::string texts = textsUnder(board);
            return texts.empty() ? "(a confirmation)" : texts;
        }
    }
    engine::Array* boards = dialog->getMessageBoards();
    for (unsigned i = boards ? boards->count() : 0; i > 0; --i) {
        auto* board = static_cast<engine::Node*>(boards->objectAtIndex(i - 1));
        if (!board->isVisible()) continue;
        const std::string texts = textsUnder(board);
        return texts.empty() ? "(a picture)" : texts;
    }
    return "";
}

// A node's box in world coordinates.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The box as the host's frame pixels from the top-left corner: "left top width height".
std::string framePixels(const engine::Rect& box) {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return "";
    const engine::Rect& port = view->getViewPortRect();
    const float left = box.origin.x * view->getScaleX() + port.origin.x;
    const float top =
        view->getFrameSize().height - ((box.origin.y + box.size.height) * view->getScaleY() + port.origin.y);
    char text[96];
    std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", left, top, box.size.width * view->getScaleX(),
                  box.size.height * view->getScaleY());
    return text;
}

bool onWindow(const engine::Rect& box) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float x = box.origin.x + box.size.width / 2, y = box.origin.y + box.size.height / 2;
    return box.size.width > 0 && box.size.height > 0 && x >= 0 && y >= 0 && x <= window.width && y <= window.height;
}

// The front-most shown sprite showing the frame whose centre lies on the window; a button counts only while it
// takes touches.
const engine::Node* shownFrame(const std::string& frameName, int index) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) return nullptr;
    std::vector<const engine::Node*> found;
    walkShown(sceneLayer(), [&](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite || !sprite->isFrameDisplayed(frame) || !onWindow(worldBox(sprite))) return true;
        auto* button = dynamic_cast<MenuButton*>(sprite);
        if (!button || button->canTouch()) found.push_back(sprite);
        return true;
    });
    // Front-most first.
    std::reverse(found.begin(), found.end());
    return index >= 0 && index < static_cast<int>(found.size()) ? found[index] : nullptr;
}

// The front-most shown sprite drawing the whole picture file (a picture loaded by its file name, not a sheet's frame).
const engine::Node* shownPicture(const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey(file);
    const engine::Node* found = nullptr;
    if (!texture) return nullptr;
    walkShown(sceneLayer(), [&](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite && sprite->getTexture() == texture && onWindow(worldBox(sprite))) found = sprite;
        return true;
    });
    return found;
}

WaterBox* currentWaterBox() {
    GameCore* core = GameCore::sharedGameCore();
    WaterBoxManager* boxes = core ? core->getWaterBoxManager() : nullptr;
    return boxes ? boxes->getCurrentWaterBox() : nullptr;
}

const engine::Node* objectSprite(const std::string& kind, int index) {
    WaterBox* box = currentWaterBox();
    if (!box || index < 0) return nullptr;
    engine::Array* list = kind == "fish"   ? box->getFishesOrderBuy()
                          : kind == "item" ? box->getItems()
                                           : box->getMosses();
    if (!list || index >= static_cast<int>(list->count())) return nullptr;
    engine::Ref* object = list->objectAtIndex(index);
    if (auto* fish = dynamic_cast<Fish*>(object)) return fish->getSprite();
    if (auto* item = dynamic_cast<Item*>(object)) return item->getSprite();
    return dynamic_cast<engine::Node*>(object);
}

const engine::Node* editBox(int index) {
    std::vector<const engine::Node*> found;
    walkShown(sceneLayer(), [&](engine::Node* node) {
        if (dynamic_cast<engine::EditBox*>(node) && onWindow(worldBox(node))) found.push_back(node);
        return true;
    });
    return index >= 0 && index < static_cast<int>(found.size()) ? found[index] : nullptr;
}

// The edit modes' tank board's button of the aquarium: a drop target, so it takes no touches of its own and is
// not found as a frame.
const engine::Node* tankButton(int waterBoxId) {
    GameScene* scene = gameScene();
    WaterLayer* water = scene ? scene->getWaterLayer() : nullptr;
    WaterBoxSelectBoardSprite* board = water ? water->getSelectBoard() : nullptr;
    MenuButton* button = board ? board->getTank(waterBoxId) : nullptr;
    if (!button || !MenuButton::isVisibleReflexive(button) || !onWindow(worldBox(button))) return nullptr;
    return button;
}

// The status bar's coins, while they take touches. Their frame's name is drawn from several sheets, and closing
// one (the shop's) drops the name from the frame cache, so they are not always found as a frame.
const engine::Node* statusCoins() {
    GameScene* scene = gameScene();
    StatusLayer* status = scene ? scene->getStatusLayer() : nullptr;
    MenuButton* button = status ? status->getButton(StatusLayer::kGoldTag) : nullptr;
    if (!button || !button->canTouch() || !MenuButton::isVisibleReflexive(button)) return nullptr;
    return onWindow(worldBox(button)) ? button : nullptr;
}

// "frame NAME [N]" (the N-th front-most shown sprite of that frame), "picture FILE", "fish N", "item N",
// "moss N" (of the current aquarium), "edit N" (the N-th shown edit box), "tank ID" (the edit modes' tank board's
// button of the aquarium), "coins" (the status bar's).
const engine::Node* findControl(const std::string& query) {
    char kind[16] = {0};
    char name[128] = {0};
    int index = 0;
    if (std::sscanf(query.c_str(), "frame %127s %d", name, &index) >= 1) return shownFrame(name, index);
    if (std::sscanf(query.c_str(), "picture %127s", name) == 1) return shownPicture(name);
    if (query == "coins") return statusCoins();
    if (std::sscanf(query.c_str(), "%15s %d", kind, &index) == 2) {
        const std::string k = kind;
        if (k == "fish" || k == "item" || k == "moss") return objectSprite(k, index);
        if (k == "edit") return editBox(index);
        if (k == "tank") return tankButton(index);
    }
    return nullptr;
}

std::string countsByType(engine::Array* list) {
    std::map<int, int> counts;
    for (unsigned i = 0; list && i < list->count(); ++i) {
        engine::Ref* object = list->objectAtIndex(i);
        if (auto* fish = dynamic_cast<Fish*>(object)) ++counts[static_cast<int>(fish->getFishType())];
        if (auto* item = dynamic_cast<Item*>(object)) ++counts[static_cast<int>(item->getItemType())];
    }
    std::string text;
    for (const auto& [type, count] : counts) {
        text += (text.empty() ? "" : " ") + std::to_string(count) + "x" + std::to_string(type);
    }
    return text.empty() ? "none" : text;
}

// The tutorial's layer while the tour runs over the home scene, else null.
TutorialLayer* runningTutorial() {
    auto* scene = dynamic_cast<SelfGameScene*>(sceneLayer());
    return scene ? scene->getTutorialLayer() : nullptr;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_screenMode(JNIEnv* env, jclass) {
    GameScene* scene = gameScene();
    WindowMode* mode = scene ? scene->getWindowMode() : nullptr;
    return dovunative::newJavaString(env, mode ? modeName(mode->getMode()) : "");
}

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_panels(JNIEnv* env, jclass) {
    return dovunative::newJavaString(env, shownPanels());
}

// The tour's step number, or -1 when no tour runs.
extern "C" JNIEXPORT jint JNICALL Java_jp_dovu_desktop_LibraryProbe_tutorialStep(JNIEnv*, jclass) {
    TutorialLayer* tutorial = runningTutorial();
    return tutorial ? tutorial->getStep() : -1;
}

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_message(JNIEnv* env, jclass) {
    return dovunative::newJavaString(env, shownMessage());
}

// "level L, experience E, coins C, diamonds D, gold tickets G"; "" before an account is signed in.
extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_player(JNIEnv* env, jclass) {
    GameCore* core = gameScene() ? GameCore::sharedGameCore() : nullptr;
    Player* player = core ? core->getPlayer() : nullptr;
    if (!player) return dovunative::newJavaString(env, "");
    const std::string text = "level " + std::to_string(player->getLevel()) + ", experience " +
                             std::to_string(player->getTotalExperience()) + ", coins " +
                             std::to_string(player->getGold()) + ", diamonds " + std::to_string(player->getDiamond()) +
                             ", gold tickets " + std::to_string(player->getGoldTicket());
    return dovunative::newJavaString(env, text);
}

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_controlRect(JNIEnv* env, jclass,
                                                                                    jstring query) {
    const std::string text = dovunative::javaStringToUtf8(env, query);
    // "tutorial N": the N-th place where the tour lets a touch through to the control under it.
    int index = 0;
    if (std::sscanf(text.c_str(), "tutorial %d", &index) == 1) {
        TutorialLayer* tutorial = runningTutorial();
        engine::Array* rects = tutorial && tutorial->isGuided() ? tutorial->getRects() : nullptr;
        if (!rects || index < 0 || index >= static_cast<int>(rects->count())) return dovunative::newJavaString(env, "");
        return dovunative::newJavaString(
            env, framePixels(static_cast<RectObject*>(rects->objectAtIndex(index))->getRect()));
    }
    const engine::Node* node = findControl(text);
    return dovunative::newJavaString(env, node ? framePixels(worldBox(node)) : "");
}

extern "C" JNIEXPORT jboolean JNICALL Java_jp_dovu_desktop_LibraryProbe_typeText(JNIEnv* env, jclass, jstring text) {
    return engine::EditBox::injectText(dovunative::javaStringToUtf8(env, text)) ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT jboolean JNICALL Java_jp_dovu_desktop_LibraryProbe_pressReturn(JNIEnv*, jclass) {
    return engine::EditBox::injectReturn() ? JNI_TRUE : JNI_FALSE;
}

// Requests handed to the HTTP client whose answers the game has not yet taken.
extern "C" JNIEXPORT jint JNICALL Java_jp_dovu_desktop_LibraryProbe_answersAwaited(JNIEnv*, jclass) {
    return static_cast<jint>(engine::HttpClient::getInstance()->getUndeliveredCount());
}

// Blocks until every awaited answer has arrived (the next frame hands them to the game) or the time is up; false
// when some are still on their way.
extern "C" JNIEXPORT jboolean JNICALL Java_jp_dovu_desktop_LibraryProbe_awaitAnswers(JNIEnv*, jclass,
                                                                                     jint milliseconds) {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    const std::size_t awaited = client->getUndeliveredCount();
    if (awaited == 0) return JNI_TRUE;
    return client->waitForCompletions(awaited, std::chrono::milliseconds(milliseconds)) >= awaited ? JNI_TRUE
                                                                                                   : JNI_FALSE;
}

extern "C" JNIEXPORT jboolean JNICALL Java_jp_dovu_desktop_LibraryProbe_serverQueueEmpty(JNIEnv*, jclass) {
    return Server::sharedServer()->isQueueEmpty() ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL Java_jp_dovu_desktop_LibraryProbe_seedRandom(JNIEnv*, jclass, jint seed) {
    engine::Random::seed(static_cast<std::uint32_t>(seed));
    SystemRandom::seed(static_cast<std::uint32_t>(seed));
}

// Each aquarium of the player as "aquarium ID: fish COUNTxTYPE ...; items COUNTxTYPE ...", one line each.
extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_aquariums(JNIEnv* env, jclass) {
    GameCore* core = gameScene() ? GameCore::sharedGameCore() : nullptr;
    WaterBoxManager* boxes = core ? core->getWaterBoxManager_I() : nullptr;
    engine::Array* list = boxes ? boxes->getWaterboxes() : nullptr;
    std::string lines;
    for (unsigned i = 0; list && i < list->count(); ++i) {
        auto* box = static_cast<WaterBox*>(list->objectAtIndex(i));
        if (!lines.empty()) lines += '\n';
        lines += "aquarium " + std::to_string(box->getWaterBoxId()) + ": fish " + countsByType(box->getFishes()) +
                 "; items " + countsByType(box->getItems());
    }
    return dovunative::newJavaString(env, lines);
}
