// The code search's edit box: typing holds the game core's focus (no event
// pop-up meanwhile), and the focus is given back however editing ends, when
// the layer closes and when it goes away.
#include <functional>

#include "SearchFixture.h"
#include "model/EventManager.h"

namespace friendstest {
namespace {

// Checks who holds the game core's focus while a code is typed. A tap on the box starts editing,
// which takes the focus and locks the layer's buttons; each way of ending it must then release the
// focus, with or without the keyboard's own report. Two tables run these endings on one panel,
// which is brought back to an open chooser between cases because some endings destroy its layers.
// Calls to the host are counted before and after a step, as the record may already hold earlier
// ones.
std::size_t hostCallCount(const std::string& method) {
    std::size_t count = 0;
    for (const auto& call : testsupport::HostRecord::calls()) count += call.method == method;
    return count;
}

// A keyboard that reports less than this engine's does: it passes editing's
// begin on, and its end only when `passEnd` is set; the return key never
// reaches the layer.
class TerseKeyboard : public engine::EditBoxDelegate {
public:
    TerseKeyboard(engine::EditBoxDelegate* layer, bool passEnd) : _layer(layer), _passEnd(passEnd) {}
    void editBoxEditingDidBegin(engine::EditBox* box) override { _layer->editBoxEditingDidBegin(box); }
    void editBoxEditingDidEnd(engine::EditBox* box) override {
        if (_passEnd) _layer->editBoxEditingDidEnd(box);
    }

private:
    // Borrowed, not owned: the layer has to live as long as reports can still come in.
    engine::EditBoxDelegate* _layer;
    bool _passEnd;
};

class SearchEditBoxTest : public FriendSearchTest {
protected:
    // The chooser shown again over an open panel, as after a fresh opening.
    void reopenChooser() {
        // The endings leave different amounts standing, so each part is restored only where it is
        // missing: the panel's place in the scene, its content, then the chooser. The 25 frames
        // let the opening finish before the button is tapped.
        if (!panel->getParent()) stage->addChild(panel);
        if (!panel->getSelectSearchLayer() || !panel->isFullyOpened()) {
            panel->open();
            frame(25);
        }
        if (!panel->getSelectSearchLayer()->isVisible()) tapOn(panel->getSearchButton());
        // Read again each time, because the old layers are gone once the panel has thrown its
        // content away.
        chooser = panel->getSelectSearchLayer();
        codeLayer = chooser->getIdSearchLayer();
        randomLayer = chooser->getRandomSearchLayer();
    }

    // The code search shown and its box tapped.
    engine::EditBox* startTyping() {
        tapOn(chooser->getCodeButton());
        engine::EditBox* box = codeLayer->getEditBox();
        tapOn(box);
        return box;
    }

    static GameCore* core() { return GameCore::sharedGameCore(); }
};

TEST_F(SearchEditBoxTest, TheFocusIsGivenBackHoweverEditingEnds) {
    struct Case {
        const char* name;
        std::function<void()> end;
        // What is left of the code search afterwards: still open, closed under a living chooser,
        // or thrown away with the panel's content. In the last case only the focus and the box are
        // checked.
        enum { kShown, kClosed, kGone } after;
    };
    const Case cases[] = {
        {"return key", [] { engine::EditBox::injectReturn(); }, Case::kShown},
        {"touch outside", [this] { touches()->tap(5, 5); }, Case::kShown},
        {"keyboard closed by the core", [] { core()->hideFocusNativeView(); }, Case::kShown},
        {"back key", [this] { panel->keyBackClickedForLayer(); }, Case::kClosed},
        {"chooser closes the innermost layer", [this] { chooser->close(); }, Case::kClosed},
        {"panel content thrown away", [this] { panel->destoryLayer(); }, Case::kGone},
        {"panel removed from the scene", [this] { panel->removeFromParent(); }, Case::kGone},
    };
    // The last case takes the panel out of the scene, which gives up the scene's reference; this
    // one keeps it alive until the loop is over.
    panel->retain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopenChooser();
        // Keeps the layer and its box readable after the endings that throw them away.
        codeLayer->retain();
        engine::EditBox* box = startTyping();
        ASSERT_TRUE(box->isEditing());
        EXPECT_EQ(core()->getFocusEditBox(), box);
        EXPECT_TRUE(buttonsLocked(codeLayer)) << "buttons wait while the keyboard is up";
        EXPECT_FALSE(box->isTouchEnabled());

        c.end();
        EXPECT_FALSE(box->isEditing());
        EXPECT_FALSE(core()->isFocusNativeView());
        if (c.after != Case::kGone) {
            // Layer and chooser are never open to taps together: if the search is still shown its
            // buttons and box answer and the chooser's do not, and once it is closed this is
            // reversed.
            const bool shown = c.after == Case::kShown;
            EXPECT_EQ(codeLayer->isVisible(), shown);
            EXPECT_EQ(buttonsUnlocked(codeLayer), shown);
            EXPECT_EQ(buttonsLocked(codeLayer), !shown);
            EXPECT_EQ(box->isTouchEnabled(), shown);
            EXPECT_EQ(buttonsUnlocked(chooser), !shown) << "the chooser answers once the search closed";
            if (shown) tapOn(codeLayer->getCloseButton());
        }
        codeLayer->release();
    }
    panel->release();
}

// Where the return key is not reported, the end of editing, the closing of
// the layer and its destruction each give the focus back by themselves.
TEST_F(SearchEditBoxTest, WithoutTheReturnKeyTheFocusIsGivenBackAllTheSame) {
    struct Case {
        const char* name;
        bool passEnd;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"touch outside", true, [this] { touches()->tap(5, 5); }},
        {"keyboard closed by the core", true, [] { core()->hideFocusNativeView(); }},
        {"layer closed, its end unreported", false, [this] { panel->keyBackClickedForLayer(); }},
        {"layer destroyed, its end unreported", false, [this] {
             // The keyboard closes first, but its end is swallowed by the delegate, so the focus
             // is still held when the layer is destroyed and only the destruction can give it
             // back.
             codeLayer->getEditBox()->closeKeyboard();
             panel->destoryLayer();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopenChooser();
        tapOn(chooser->getCodeButton());
        engine::EditBox* box = codeLayer->getEditBox();
        TerseKeyboard keyboard(codeLayer, c.passEnd);
        // Put in after the layer opened and before the tap, so that it sees this editing from its
        // beginning.
        box->setDelegate(&keyboard);
        tapOn(box);
        ASSERT_EQ(core()->getFocusEditBox(), box);
        c.end();
        EXPECT_FALSE(core()->isFocusNativeView());
        if (panel->getSelectSearchLayer()) {
            box->setDelegate(codeLayer);
            if (codeLayer->isVisible()) tapOn(codeLayer->getCloseButton());
        }
    }
}

TEST_F(SearchEditBoxTest, TypingHoldsTheCrossPromotionAndEventPopUpsBack) {
    const std::size_t hidden = hostCallCount("NativeCodeAD.nonDisplayDovucon");
    const std::size_t shownAgain = hostCallCount("NativeCodeAD.displayDovucon");
    startTyping();
    EXPECT_EQ(hostCallCount("NativeCodeAD.nonDisplayDovucon"), hidden + 1);

    // The event is already waiting when the core is asked to run it, so only the held focus can
    // keep it back. Later the return key starts it without another call to event().
    core()->getEventManager()->stackAchievementEvent(5);
    core()->event();
    EXPECT_FALSE(core()->getEventManager()->isEventing()) << "no pop-up while the code is typed";

    engine::EditBox::injectText("1234");
    engine::EditBox::injectReturn();
    EXPECT_TRUE(core()->getEventManager()->isEventing()) << "the return key lets the next one appear";
    EXPECT_EQ(hostCallCount("NativeCodeAD.displayDovucon"), shownAgain + 1);
    EXPECT_EQ(std::string(codeLayer->getEditBox()->getText()), "1234");
}

TEST_F(SearchEditBoxTest, AFocusHeldByAnotherViewIsLeftAlone) {
    tapOn(chooser->getCodeButton());
    // The focus now belongs to a web view and no box is being edited. Closing and destroying the
    // search must release only a focus taken by its own box, so this one has to survive both.
    core()->focusInfoCustomWebView();
    codeLayer->close();
    panel->destoryLayer();
    EXPECT_TRUE(core()->isFocusNativeView());
    EXPECT_EQ(core()->getFocusEditBox(), nullptr);
}

}  // namespace
}  // namespace friendstest
