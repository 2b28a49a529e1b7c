// The terms scene: the terms page, declining, and accepting with the image
// check, the download question, the download and the fade to the sign-up scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StartUpFixture.h"
#include "Util/ProgressNetworkLayer.h"
#include "engine/draw/Sprite.h"
#include "network/ResourceHttpRequest.h"
#include "scene/LegalScene.h"
#include "scene/SignUpScene.h"
#include "support/EmbeddedJvm.h"

namespace signuptest {
namespace {

namespace fs = std::filesystem;
using testsupport::HostRecord;

// Puts the terms scene on screen before each test and acts on it like a player, tapping buttons
// found by tag and stepping frames until something shows. The results are read from two records:
// the requests httpsServer received and the host calls HostRecord noted. An answer from either
// side has to be set before the step that asks for it. Accepting can lead through the online
// check, the download question and the download, and the tests let it end at different points; the
// sign-up scene follows only when no picture is left missing.
class TermsSceneTest : public StartUpTest {
protected:
    // A fatal failure or a skip inside the base SetUp only returns from that function, so it is
    // asked for here before the scene is run. If the scene is not the running one, the last
    // assertion fails and the test body is not entered with a null terms.
    void SetUp() override {
        StartUpTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        run(LegalScene::scene());
        terms = runningLayer<LegalScene>();
        ASSERT_NE(terms, nullptr);
    }

    // The board is searched for again on each call, so no button pointer is kept between steps.
    // The result is null when there is no board, no child with that tag, or a child that is not a
    // MenuButton.
    MenuButton* button(int tag) {
        engine::Node* board = boardNode();
        return board ? dynamic_cast<MenuButton*>(board->getChildByTag(tag)) : nullptr;
    }

    // The board, the one child of the batch node.
    engine::Node* boardNode() {
        for (engine::Ref* child : *terms->getChildren()) {
            auto* node = static_cast<engine::Node*>(child);
            // The board is recognised by what it holds, not by its place among the children. A
            // node without exactly one child is passed over before objectAtIndex is called, and
            // the single child counts only if it has the accept button.
            if (node->getChildrenCount() == 1 && node->getChildren()->objectAtIndex(0)) {
                auto* board = static_cast<engine::Node*>(node->getChildren()->objectAtIndex(0));
                if (board->getChildByTag(LegalScene::kTagAccept)) return board;
            }
        }
        // button() turns this null into a null button, which the caller can assert on.
        return nullptr;
    }

    // Only the image rows of the first species and item type count, so that a download is a few pictures.
    void answerOnlineCheck() { answer("check_online", R"({"exception":0,"download_no":1})"); }

    // Fish and item pictures are asked about through two host methods, so both need the answer;
    // with one alone, the other kind would not be reported as present.
    static void everyPicturePresent() {
        HostRecord::answer("NativeCodeDownload.existsFile", "true");
        HostRecord::answer("NativeCodeDownload.existsItemFile", "true");
    }

    // The missing pictures of the counted rows, served by the image server.
    std::vector<std::string> serveMissingPictures() {
        // The list is read at the moment of the call, so it has to follow the online check and
        // come before the question is closed. The returned names let a test compare the count and
        // look for the files afterwards.
        std::vector<std::string> names;
        for (const DownloadFileInfo& file : ResourceManager::shared()->_unDownloadFileList()) {
            const bool fish = file.resourceType == ResourceHttpRequest::RESOURCE_TYPE_FISH;
            // The body is the eight-byte PNG signature followed by the file name, so each picture
            // has a body of its own. No image data follows, so it serves to be stored, not to be
            // drawn.
            test_support::ServerAnswer picture = test_support::ServerAnswer::json("\x89PNG\r\n\x1a\n" + file.fileName);
            picture.contentType = "image/png";
            // Any type other than fish is served from the item directory.
            httpsServer->answer(std::string("/image/hd/") + (fish ? "fish/" : "item/") + file.fileName, picture);
            names.push_back(file.fileName);
        }
        return names;
    }

    bool reachedSignUp() {
        return stepUntil([] { return runningLayer<SignUpScene>() != nullptr; });
    }

    static int callsOf(const std::string& method) {
        int count = 0;
        // The comparison adds 1 or 0. The whole record is counted, so a test that wants a count
        // for one case resets the record first.
        for (const auto& call : HostRecord::calls()) count += call.method == method;
        return count;
    }

    // Not owned by the fixture. Comparing the running layer with this pointer shows that the same
    // layer is still there, and not a new one of the same type.
    LegalScene* terms = nullptr;
};

TEST_F(TermsSceneTest, TheBoardShowsItsThreeButtonsOverTheBackground) {
    engine::Image picture;
    ASSERT_TRUE(renderPicture("terms_board", &picture));
    ASSERT_EQ(picture.getWidth(), static_cast<int>(kWidth));
    for (int tag : {LegalScene::kTagTerms, LegalScene::kTagAccept, LegalScene::kTagDecline}) {
        SCOPED_TRACE(tag);
        MenuButton* shown = button(tag);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->canTouch());
        // The centre is taken in the button's own coordinates and then converted, so the positions
        // of its parents are included. A button of 100 by 40 gives (50, 20) before the conversion.
        const engine::Vec2 centre = shown->convertToWorldSpace(
            engine::Vec2(shown->getContentSize().width / 2, shown->getContentSize().height / 2));
        EXPECT_TRUE(engine::Rect(0, 0, kWidth, kHeight).containsPoint(centre));
        // The button's own colour, not the board's, is drawn at its centre.
        EXPECT_NE(pixelAt(picture, centre), pixelAt(picture, boardNode()->convertToWorldSpace(engine::Vec2(8, 8))));
    }
    EXPECT_FALSE(terms->getMessageLayer()->isVisible());
}

TEST_F(TermsSceneTest, DecliningOnlyExplainsThatTheTermsMustBeAccepted) {
    // Three rounds show that declining can be repeated. Comparing with a list of one entry also
    // proves that messages do not pile up.
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        tapOn(button(LegalScene::kTagDecline));
        EXPECT_EQ(shownMessages(terms->getMessageLayer()), std::vector<std::string>{boardText(text(22))});
        if (time == 1) {
            stepFrames(10);  // the board's open animation
            engine::Image picture;
            ASSERT_TRUE(renderPicture("terms_declined", &picture));
        }
        closeNewestMessage(terms->getMessageLayer());
        EXPECT_TRUE(shownMessages(terms->getMessageLayer()).empty());
    }
    // A scene change or request started late gets sixty frames to appear before the checks that
    // there was none.
    stepFrames(60);
    EXPECT_EQ(runningLayer<LegalScene>(), terms);
    EXPECT_TRUE(httpsServer->requests().empty());
    EXPECT_EQ(callsOf("NativeCodeLauncher.openWebView"), 0);
}

TEST_F(TermsSceneTest, TheTermsPageOpensInTheWebViewInTheAppLanguage) {
    struct PageCase {
        bool japanese;
        const char* language;
        const char* title;
    };
    // The language changes while the scene is already showing, so the address and the title have
    // to be chosen at the tap. For the first case the address ends in /site/en/legal.php.
    for (const PageCase& c : {PageCase{false, "en", "Terms of Service"}, PageCase{true, "ja", "利用規約"}}) {
        SCOPED_TRACE(c.language);
        useLanguage(c.japanese);
        // Without the reset the second round would count two openWebView calls instead of one.
        HostRecord::reset();
        tapOn(button(LegalScene::kTagTerms));
        ASSERT_EQ(callsOf("NativeCodeLauncher.openWebView"), 1);
        for (const auto& call : HostRecord::calls()) {
            if (call.method != "NativeCodeLauncher.openWebView") continue;
            EXPECT_EQ(call.arguments, (std::vector<std::string>{
                                          httpsServer->url("/site/") + c.language + "/legal.php", c.title}));
        }
    }
    EXPECT_TRUE(httpsServer->requests().empty());
}

// The host answers have to be in place before the tap, because accepting is what asks which
// pictures exist. The null lookups afterwards show that the terms scene's frame and texture have
// left the shared caches.
TEST_F(TermsSceneTest, WithEveryPicturePresentAcceptingFadesToTheSignUpSceneWithoutAnOnlineCheck) {
    everyPicturePresent();
    tapOn(button(LegalScene::kTagAccept));
    ASSERT_TRUE(reachedSignUp());
    EXPECT_TRUE(receivedPages().empty());
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("board_newgame2.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("sheet_legal.png"), nullptr);
    // The delegate is held as a ServerDelegate pointer, so the scene is cast to that base before
    // the two addresses are compared.
    EXPECT_EQ(Server::sharedServer()->getDelegate(), dynamic_cast<ServerDelegate*>(runningLayer<SignUpScene>()));
}

TEST_F(TermsSceneTest, MissingPicturesAreDownloadedAfterTheQuestionThenTheSignUpSceneFollows) {
    answerOnlineCheck();
    tapOn(button(LegalScene::kTagAccept));
    ASSERT_TRUE(stepUntil([&] { return !shownMessages(terms->getMessageLayer()).empty(); }));
    EXPECT_EQ(receivedPages(), std::vector<std::string>{"check_online"});
    EXPECT_EQ(ResourceManager::shared()->getDownloadNo(), 1);
    EXPECT_FALSE(terms->getNetworkLayer()->runningIndicator());
    // The pictures are served between the question and its closing: by now the check's download_no
    // of 1 has been stored, and closing the question starts the download.
    const std::vector<std::string> missing = serveMissingPictures();
    ASSERT_FALSE(missing.empty());
    char size[32];
    // The size is formatted as the placeholder in the text asks, with two decimals: 1.5 becomes
    // 1.50.
    std::snprintf(size, sizeof size, "%0.2f", ResourceManager::shared()->getDownloadSizeMB());
    EXPECT_EQ(shownMessages(terms->getMessageLayer()),
              std::vector<std::string>{AppToolBox::fillPlaceholder(text(110), "%0.2f", size)});
    stepFrames(10);
    engine::Image picture;
    ASSERT_TRUE(renderPicture("terms_download_question", &picture));

    closeNewestMessage(terms->getMessageLayer());
    ProgressNetworkLayer* counter = terms->getProgressNetworkLayer();
    EXPECT_EQ(counter->getTotal(), static_cast<int>(missing.size()));
    ASSERT_TRUE(reachedSignUp());
    EXPECT_EQ(counter->getDone(), counter->getTotal());
    EXPECT_TRUE(ResourceManager::shared()->haveFinishedDownloading());
    const fs::path downloads = fs::path(testsupport::EmbeddedJvm::dataDirectory()) / "download";
    // The names carry no resource type, so a file may lie in either directory.
    for (const std::string& name : missing) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::exists(downloads / "fish" / name) || fs::exists(downloads / "item" / name));
    }
}

TEST_F(TermsSceneTest, ADownloadThatLeavesPicturesMissingStaysAndTheNextAcceptAsksAgain) {
    answerOnlineCheck();
    // The second round shows that a failed download leaves the accept button usable and that the
    // online check is made again. The record is not cleared between rounds, so the number of
    // received pages equals the attempt.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        tapOn(button(LegalScene::kTagAccept));
        ASSERT_TRUE(stepUntil([&] { return !shownMessages(terms->getMessageLayer()).empty(); }));
        EXPECT_EQ(receivedPages().size(), static_cast<std::size_t>(attempt));
        // This closes the question and starts the download. The next message to appear is
        // therefore the one about the failure.
        closeNewestMessage(terms->getMessageLayer());
        // The image server knows none of the pictures.
        ASSERT_TRUE(stepUntil([&] { return !shownMessages(terms->getMessageLayer()).empty(); }));
        EXPECT_EQ(shownMessages(terms->getMessageLayer()), std::vector<std::string>{text(111)});
        EXPECT_FALSE(terms->getProgressNetworkLayer()->runningIndicator());
        closeNewestMessage(terms->getMessageLayer());
        stepFrames(60);
        EXPECT_EQ(runningLayer<LegalScene>(), terms);
    }
    EXPECT_EQ(receivedPages(), (std::vector<std::string>{"check_online", "check_online"}));
}

TEST_F(TermsSceneTest, FailuresOfTheOnlineCheckExplainAndStay) {
    struct FailureCase {
        const char* name;
        const char* body;
        std::string shown;
    };
    // The first two answers carry no message of their own and fall back to text 39; the others
    // show the server's exception_message.
    const std::vector<FailureCase> cases = {
        {"unreadable answer (reboot verdict)", "not json", text(39)},
        {"business error", R"({"exception":1})", text(39)},
        {"maintenance", R"({"exception":2,"exception_message":"Back at noon."})", "Back at noon."},
        {"moved account", R"({"exception":4,"exception_message":"Moved."})", "Moved."},
        {"end of service", R"({"exception":9,"exception_message":"Thank you."})", "Thank you."},
        {"update", R"({"exception":3,"exception_message":"Update, please."})", "Update, please."},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's answer before the new one is set.
        httpsServer->clear();
        answer("check_online", c.body);
        HostRecord::reset();
        pressOn(button(LegalScene::kTagAccept));
        // The indicator has to be read before the wait below, since it is off again once the
        // message shows.
        EXPECT_TRUE(terms->getNetworkLayer()->runningIndicator());
        ASSERT_TRUE(stepUntil([&] { return !shownMessages(terms->getMessageLayer()).empty(); }));
        EXPECT_EQ(shownMessages(terms->getMessageLayer()), std::vector<std::string>{boardText(c.shown)});
        EXPECT_FALSE(terms->getNetworkLayer()->runningIndicator());
        closeNewestMessage(terms->getMessageLayer());
        // Only the update case calls the host, and the count is for this case alone because the
        // record was reset above. The name is made a std::string so that text is compared and not
        // pointers.
        EXPECT_EQ(callsOf("NativeCodeLauncher.versionup"), std::string(c.name) == "update" ? 1 : 0);
        stepFrames(60);
        EXPECT_EQ(runningLayer<LegalScene>(), terms);
    }
}

TEST_F(TermsSceneTest, WithoutADownloadDirectoryTheStorageMessageShowsAndNothingIsSent) {
    HostRecord::answer("NativeCodeDownload.createResourceDownloadDir", "false");
    // With the directory refused both times, the storage answer alone picks the text: 113 with
    // external storage, 112 without.
    for (bool external : {true, false}) {
        SCOPED_TRACE(external ? "external storage" : "no external storage");
        HostRecord::answer("NativeCodeDownload.enabledSDCard", external ? "true" : "false");
        tapOn(button(LegalScene::kTagAccept));
        EXPECT_EQ(shownMessages(terms->getMessageLayer()), std::vector<std::string>{boardText(text(external ? 113 : 112))});
        closeNewestMessage(terms->getMessageLayer());
    }
    stepFrames(60);
    EXPECT_TRUE(httpsServer->requests().empty());
    EXPECT_EQ(runningLayer<LegalScene>(), terms);
}

}  // namespace
}  // namespace signuptest
