// The settings screen's rename, transfer-code and money-breakdown dialogs,
// touched where their controls are drawn, with the game server played by the
// local HTTPS server and the clipboard by the host stand-in.

#include "SettingsFixture.h"
#include "Util/MenuButton.h"
#include "engine/draw/LabelTTF.h"
#include "engine/input/EditBox.h"
#include "model/Player.h"
#include "side/ReNameLayer.h"
#include "side/ReNameLayerDelegate.h"
#include "side/RestoreLayer.h"
#include "side/RestoreLayerDelegate.h"
#include "side/SettingMoneyHistoryLayer.h"
#include "side/SettingMoneyHistoryLayerDelegate.h"

namespace settings_test {
namespace {

// Opens each dialog on a scene, taps and types, and then checks the labels, the player, the
// requests, the clipboard calls and one shared log. The dialogs report their closing to a single
// owner, which writes to the same log as the messages and request handlers, so the order between
// them can be compared. A dialog is created, added to the scene and opened, and its controls take
// taps only after the opening frames have passed. Renaming changes the player from the server's
// answer; the other two dialogs only show what the player holds.
class DialogOwner : public ReNameLayerDelegate,
                    public RestoreLayerDelegate,
                    public SettingMoneyHistoryLayerDelegate {
public:
    explicit DialogOwner(CallLog& log) : _log(log) {}
    void delegate_closedReNameLayer() override { _log.push_back("closedReName"); }
    void delegate_closedRestorLayer() override { _log.push_back("closedRestore"); }
    void delegate_closedSettingMoneyHistoryLayer() override { _log.push_back("closedMoneyHistory"); }

private:
    // Held by reference, so that closings land between the other entries of the fixture's log and
    // not in a list of their own.
    CallLog& _log;
};

class SettingDialogsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function. Without this check
        // the lines below would go on with a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_setting_other_01.plist"));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_setting.plist"));
        Player* player = GameCore::sharedGameCore()->getPlayer();
        // Known starting values: the rename tests compare against "Umi" to see whether the player
        // was changed.
        player->setId(41);
        player->setCode("account-code");
        player->setName("Umi");
    }

    // Twelve frames bring the board to full scale and switch its controls on; after a single frame
    // a tap is still ignored.
    void finishOpening() { stepFrames(12); }

    // Gives null when the board has no such child or the child is of another type.
    static MenuButton* buttonOf(engine::Node* board, int tag) {
        return dynamic_cast<MenuButton*>(board->getChildByTag(tag));
    }

    // Makes a new dialog at each call and returns when it can be tapped. Tests that look at the
    // state before or during the opening go through these steps themselves.
    ReNameLayer* openReName() {
        ReNameLayer* dialog = ReNameLayer::create(&owner);
        scene->addChild(dialog);
        dialog->open();
        finishOpening();
        return dialog;
    }

    // The injected text and return key are not aimed at a box but go to the one being edited, so
    // the tap has to come first. The name already shown is emptied so that only the typed one
    // stands. The return key ends the editing, which the dialog's buttons wait for. A failed
    // ASSERT in here leaves this helper but not the calling test.
    void typeName(ReNameLayer* dialog, const std::string& name) {
        tapOn(dialog->getEditBox());
        ASSERT_TRUE(dialog->getEditBox()->isEditing());
        dialog->getEditBox()->setText("");
        engine::EditBox::injectText(name);
        engine::EditBox::injectReturn();
    }

    // The names sent for renaming, in the order in which the server holds the requests; requests
    // for other pages are passed over.
    std::vector<std::string> renamePages() {
        std::vector<std::string> pages;
        for (const auto& request : httpsServer->requests()) {
            if (request.field("page") == "rename") pages.push_back(request.field("name"));
        }
        return pages;
    }

    // The inherited log is built before this member and destroyed after it, so the reference
    // inside stays valid.
    DialogOwner owner{log};
};

// --- rename

TEST_F(SettingDialogsTest, RenameShowsTheCurrentNameAtEveryOpening) {
    ReNameLayer* dialog = ReNameLayer::create(&owner);
    scene->addChild(dialog);
    EXPECT_FALSE(dialog->isVisible());
    // Behind the board, the window dimmed.
    auto* dimmer = dynamic_cast<engine::Sprite*>(dialog->getChildren()->objectAtIndex(0));
    ASSERT_NE(dimmer, nullptr);
    // 204 of 255 is 80 percent, so the scene still shows through.
    EXPECT_EQ(dimmer->getOpacity(), 204);
    EXPECT_EQ(dimmer->getContentSize(), engine::Size(kWidth, kHeight));
    dialog->open();
    // The name is filled in by open() itself, before the first frame of the opening.
    EXPECT_EQ(std::string(dialog->getEditBox()->getText()), "Umi");
    EXPECT_FALSE(dialog->getEditBox()->isTouchEnabled()) << "the box waits for the board to open";
    EXPECT_FALSE(dialog->getCancelButton()->canTouch());
    finishOpening();
    EXPECT_FLOAT_EQ(dialog->getBoard()->getScale(), 1.f);
    EXPECT_TRUE(dialog->getEditBox()->isTouchEnabled());
    EXPECT_TRUE(dialog->getCancelButton()->canTouch());
    savePicture("rename_dialog");

    typeName(dialog, "Sora");
    EXPECT_EQ(std::string(dialog->getEditBox()->getText()), "Sora");
    tapOn(dialog->getCancelButton());
    EXPECT_FALSE(dialog->isVisible());
    // Cancelling only closes: the typed "Sora" reaches neither the player nor the server.
    EXPECT_EQ(log, CallLog({"closedReName"}));
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getName(), "Umi");

    // The same dialog is opened again, so the "Sora" left in its box has to be replaced by the
    // player's name.
    dialog->open();
    EXPECT_EQ(std::string(dialog->getEditBox()->getText()), "Umi");
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(SettingDialogsTest, RenameChecksTheNameBeforeSendingIt) {
    answer("rename", R"({"exception":0,"name":"x"})");
    struct Case {
        const char* name;
        std::string typed;
        std::string refusal;  // empty: sent, as `sent`
        std::string sent;
    };
    // Each of these letters takes three bytes in UTF-8, 24 in all, so a limit of eight that
    // counted bytes would refuse the name.
    const std::string eightJapanese = "あいうえおかきく";
    const Case cases[] = {
        {"empty", "", text(17), ""},
        {"eight Japanese letters", eightJapanese, "", eightJapanese},
        // The box takes no ninth letter: what stands is the first eight.
        {"nine Japanese letters", eightJapanese + "け", "", eightJapanese},
        {"one letter", "K", "", "K"},
    };
    std::vector<std::string> expectedSent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ReNameLayer* dialog = openReName();
        typeName(dialog, c.typed);
        tapOn(buttonOf(dialog->getBoard(), ReNameLayer::kOkTag));
        // A refused name adds nothing to expectedSent, so the comparison after the loop also shows
        // that no request left for it.
        if (!c.refusal.empty()) {
            EXPECT_EQ(log, CallLog({"message:" + c.refusal}));
            EXPECT_TRUE(dialog->isVisible());
            continue;
        }
        // Added before the wait, because the server's list is not cleared between rows and the
        // size is the total to wait for: 1 after the first accepted name, 3 after the last.
        expectedSent.push_back(c.sent);
        ASSERT_TRUE(test_support::stepFramesUntil(
            [&] { return httpsServer->waitForRequests(expectedSent.size(), 1) >= expectedSent.size(); }));
        // The request has arrived by now, but its answer is still to be read. Waiting until the
        // dialog hides keeps that answer out of the next row.
        ASSERT_TRUE(test_support::stepFramesUntil([&] { return !dialog->isVisible(); }));
    }
    EXPECT_EQ(renamePages(), expectedSent);
    // No row gets this refusal, since the box stops at eight letters, so only its text is checked.
    EXPECT_EQ(text(18), "Name must be within %d letters.") << "the refusal of a long name, filled with 8";
}

TEST_F(SettingDialogsTest, RenameTakesTheNameTheServerStored) {
    // The stored name differs from the typed one, which tells apart a player named from the answer
    // and one named from the box.
    answer("rename", R"({"exception":0,"name":"Sora*"})");
    ReNameLayer* dialog = openReName();
    typeName(dialog, "Sora");
    tapOn(buttonOf(dialog->getBoard(), ReNameLayer::kOkTag));
    waitForLog(4);
    // The closing is logged before requestSuccess because the dialog's own handler runs first and
    // closes it there.
    EXPECT_EQ(log, CallLog({"startRequestIndicator", "message:" + text(27), "closedReName", "requestSuccess"}));
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getName(), "Sora*");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->getEditBox()->isTouchEnabled());
}

TEST_F(SettingDialogsTest, RenameAnswersThatChangeNothingKeepTheDialog) {
    struct Case {
        const char* name;
        std::string body;
        CallLog expected;
    };
    // The first two answers are successes by their code but bring no usable name, so the dialog
    // shows its own text and requestSuccess still follows. The third is a business error and shows
    // the server's message.
    const Case cases[] = {
        {"no name", R"({"exception":0})",
         {"startRequestIndicator", "message:" + text(26), "requestSuccess"}},
        {"a name that is no text", R"({"exception":0,"name":5})",
         {"startRequestIndicator", "message:" + text(26), "requestSuccess"}},
        {"refused", R"({"exception":1,"exception_message":"taken"})",
         {"startRequestIndicator", "requestFailed:taken"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        httpsServer->clear();
        answer("rename", c.body);
        ReNameLayer* dialog = openReName();
        typeName(dialog, "Sora");
        tapOn(buttonOf(dialog->getBoard(), ReNameLayer::kOkTag));
        waitForLog(c.expected.size());
        // waitForLog is given only the number of expected entries; two more frames let a surplus
        // one show up before the comparison.
        stepFrames(2);
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(dialog->isVisible());
        // The typed name stays in the box, so the user can try again without typing it anew.
        EXPECT_EQ(std::string(dialog->getEditBox()->getText()), "Sora");
        EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getName(), "Umi");
        // Takes this row's dialog off the scene, so that the next row's taps meet only its own
        // dialog.
        dialog->removeFromParent();
    }
}

TEST_F(SettingDialogsTest, RenameOfflineSendsNothingAndKeepsTheText) {
    setOnline(false);
    ReNameLayer* dialog = openReName();
    typeName(dialog, "Sora");
    tapOn(buttonOf(dialog->getBoard(), ReNameLayer::kOkTag));
    // No startRequestIndicator comes first: the missing network is noticed before a request is
    // queued.
    EXPECT_EQ(log, CallLog({"offline:" + text(43)}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(std::string(dialog->getEditBox()->getText()), "Sora");
    EXPECT_TRUE(httpsServer->requests().empty());
}

// The game core holds the box while it is edited, and gets it back however
// the editing ends.
TEST_F(SettingDialogsTest, TheEditBoxGivesTheFocusBackHoweverEditingEnds) {
    struct Case {
        const char* name;
        std::function<void(SettingDialogsTest*, ReNameLayer*)> end;
        // kShown leaves the dialog open and usable again, kClosed hides it but leaves it on the
        // scene, and kGone takes it off the scene, so its controls are not looked at afterwards.
        enum { kShown, kClosed, kGone } after;
    };
    const Case cases[] = {
        {"return key", [](SettingDialogsTest*, ReNameLayer*) { engine::EditBox::injectReturn(); }, Case::kShown},
        {"touch outside", [](SettingDialogsTest*, ReNameLayer*) {
             engine::Director::getInstance()->getTouchDispatcher()->tap(5, 5);
         }, Case::kShown},
        {"keyboard closed by the core", [](SettingDialogsTest*, ReNameLayer*) {
             GameCore::sharedGameCore()->hideFocusNativeView();
         }, Case::kShown},
        {"dialog closed", [](SettingDialogsTest*, ReNameLayer* d) { d->close(); }, Case::kClosed},
        {"dialog removed", [](SettingDialogsTest*, ReNameLayer* d) { d->removeFromParent(); }, Case::kGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReNameLayer* dialog = openReName();
        // One row removes the dialog from the scene, which could free it. The extra reference
        // keeps the dialog and its box alive for the checks that follow.
        dialog->retain();
        engine::EditBox* box = dialog->getEditBox();
        tapOn(box);
        ASSERT_TRUE(box->isEditing());
        EXPECT_EQ(GameCore::sharedGameCore()->getFocusEditBox(), box);
        EXPECT_FALSE(dialog->getCancelButton()->canTouch()) << "buttons wait while the keyboard is up";
        EXPECT_FALSE(box->isTouchEnabled());

        c.end(this, dialog);
        // These two hold for all five endings: the box has stopped editing, and the core no longer
        // counts a native view as focused.
        EXPECT_FALSE(box->isEditing());
        EXPECT_FALSE(GameCore::sharedGameCore()->isFocusNativeView());
        if (c.after != Case::kGone) {
            const bool shown = c.after == Case::kShown;
            EXPECT_EQ(dialog->isVisible(), shown);
            // The controls come back only with a dialog that is still shown; a closed one must not
            // take touches.
            EXPECT_EQ(dialog->getCancelButton()->canTouch(), shown);
            EXPECT_EQ(box->isTouchEnabled(), shown);
        }
        dialog->removeFromParent();
        // Matches the retain above and has to come last, since the dialog and its box may be gone
        // after it.
        dialog->release();
    }
}

TEST_F(SettingDialogsTest, AFocusHeldByAnotherViewIsLeftAlone) {
    ReNameLayer* dialog = openReName();
    // The focus now belongs to a web view and not to the dialog's box. Closing the dialog may give
    // back only a focus that its own box took, or the other view would lose it.
    GameCore::sharedGameCore()->focusInfoCustomWebView();
    dialog->close();
    EXPECT_TRUE(GameCore::sharedGameCore()->isFocusNativeView());
}

// --- transfer code

TEST_F(SettingDialogsTest, TransferCodeShowsTheCodesHeldWhenMadeAndCopiesThem) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    player->setFriendCode("AB12CD34");
    player->setExtendCode("pw9Z8y7X");
    // Everything the process prints while the codes are shown and copied.
    const std::size_t jvmMark = testsupport::EmbeddedJvm::outputSize();
    // The capture starts before the dialog is made, so that output from its creation is covered
    // too. What the JVM prints is collected separately and is read from the mark onwards.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    RestoreLayer* dialog = RestoreLayer::create(&owner);
    scene->addChild(dialog);
    // Changed between creation and opening. The labels and the copies must still give the first
    // codes, unlike the rename and money dialogs, which read the player again at each opening.
    player->setFriendCode("ZZZZZZZZ");
    player->setExtendCode("zzzzzzzz");
    dialog->open();
    finishOpening();
    tapOn(buttonOf(dialog->getBoard(), RestoreLayer::kCopyUserCodeTag));
    tapOn(buttonOf(dialog->getBoard(), RestoreLayer::kCopyPasswordTag));
    // Both captures end before the checks, so that a failing check can report to the normal
    // output.
    const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr() +
                                testsupport::EmbeddedJvm::output().substr(jvmMark);
    EXPECT_EQ(printed.find("pw9Z8y7X"), std::string::npos) << "the password is never logged";
    EXPECT_EQ(printed.find("AB12CD34"), std::string::npos);

    EXPECT_EQ(dialog->getUserCodeLabel()->getString(), "AB12CD34");
    EXPECT_EQ(dialog->getPasswordLabel()->getString(), "pw9Z8y7X");
    EXPECT_EQ(dialog->getCloseButton()->getTouchPriority(), -300);
    savePicture("transfer_code_dialog");
    EXPECT_EQ(log, CallLog({"message:" + text(13), "message:" + text(14)}));
    const auto copies = hostCalls("NativeCodeLauncher.copyClipBoard");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].arguments, std::vector<std::string>({"AB12CD34"}));
    EXPECT_EQ(copies[1].arguments, std::vector<std::string>({"pw9Z8y7X"}));

    log.clear();
    // The host now reports that the copy failed, so the message that followed the earlier copies
    // must not appear.
    testsupport::HostRecord::answer("NativeCodeLauncher.copyClipBoard", "false");
    tapOn(buttonOf(dialog->getBoard(), RestoreLayer::kCopyPasswordTag));
    EXPECT_TRUE(log.empty()) << "a failed copy says nothing";

    tapOn(dialog->getCloseButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(log, CallLog({"closedRestore"}));
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(SettingDialogsTest, DialogButtonsWaitForTheBoardToOpen) {
    RestoreLayer* dialog = RestoreLayer::create(&owner);
    scene->addChild(dialog);
    dialog->open();
    stepFrames(1);
    // One frame into the opening the button is there but does not react yet; the same tap works
    // after finishOpening().
    tapOn(dialog->getCloseButton());
    EXPECT_TRUE(dialog->isVisible());
    finishOpening();
    tapOn(dialog->getCloseButton());
    EXPECT_FALSE(dialog->isVisible());
    dialog->close();
    EXPECT_EQ(log, CallLog({"closedRestore"})) << "closing a closed dialog tells nobody";
}

// --- money breakdown

TEST_F(SettingDialogsTest, MoneyBreakdownShowsPurchasedAndGivenCountsAtEachOpening) {
    SettingsTestApp app(false);
    SettingMoneyHistoryLayer* dialog = SettingMoneyHistoryLayer::create(&owner);
    scene->addChild(dialog);
    // The labels are already filled at creation, here with the zero of a player for whom nothing
    // has been saved.
    EXPECT_EQ(dialog->getBuyGoldLabel()->getString(), "Purchased 0 items");
    Player* player = GameCore::sharedGameCore()->getPlayer();
    // Four different counts, so that labels mixed up between gold and diamonds, or between
    // purchased and given, would fail. The JSON numbers are doubles, yet 120.0 has to appear as
    // 120.
    player->save(JsonMap{{"purchase_gold", picojson::value(120.0)},
                         {"gold", picojson::value(30.0)},
                         {"purchase_diamond", picojson::value(7.0)},
                         {"diamond", picojson::value(5.0)}});
    dialog->open();
    finishOpening();
    EXPECT_EQ(dialog->getBuyGoldLabel()->getString(), "Purchased 120 items");
    EXPECT_EQ(dialog->getSystemGoldLabel()->getString(), "Distributed 30 items");
    EXPECT_EQ(dialog->getBuyDiamondLabel()->getString(), "Purchased 7 items");
    EXPECT_EQ(dialog->getSystemDiamondLabel()->getString(), "Distributed 5 items");
    savePicture("money_history_dialog");

    tapOn(dialog->getCloseButton());
    EXPECT_EQ(log, CallLog({"closedMoneyHistory"}));
    // Only the given gold changes, from 30 to 31, while the dialog is closed. The label is right
    // straight after open(), without waiting for the opening frames.
    player->save(JsonMap{{"gold", picojson::value(31.0)}});
    dialog->open();
    EXPECT_EQ(dialog->getSystemGoldLabel()->getString(), "Distributed 31 items");
}

TEST_F(SettingDialogsTest, MoneyBreakdownInJapanese) {
    // Here true selects the Japanese texts, where the test before passes false for the English
    // ones.
    SettingsTestApp app(true);
    GameCore::sharedGameCore()->getPlayer()->save(JsonMap{{"purchase_gold", picojson::value(120.0)}});
    SettingMoneyHistoryLayer* dialog = SettingMoneyHistoryLayer::create(&owner);
    scene->addChild(dialog);
    dialog->open();
    finishOpening();
    // The same 120 as in the English test, placed between the Japanese words by the text's own
    // pattern.
    EXPECT_EQ(dialog->getBuyGoldLabel()->getString(), "購入分 120個");
    savePicture("money_history_dialog_ja");
}

}  // namespace
}  // namespace settings_test
