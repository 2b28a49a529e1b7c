#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "side/MenuNodeInterface.h"

namespace engine {
class Menu;
}
class SecondMenuNodeDelegate;

// The base of the help browser's four topic lists: a menu of topics that
// reports the chosen topic with its text in the app language.
class ListNode : public engine::Node, public MenuNodeInterface {
public:
    // One topic: its tag, the picture of its button and its title.
    struct Topic {
        int tag;
        const char* itemPicture;
        const char* titlePicture;
    };

    float sizeHeight() override { return _height; }
    void lock() override;
    void unlock() override;

    // The title picture of a topic; empty for a tag the list lacks.
    std::string titlePicture(int tag) const;
    // The scale its title picture is drawn at.
    virtual float titleScale(int tag) const;

    engine::Menu* getMenu() const { return _menu; }

protected:
    ListNode() = default;

    // Builds the menu of `topics` in their order, calling `selector` on this
    // node when one is chosen.
    bool initWithTopics(SecondMenuNodeDelegate* delegate, const std::vector<Topic>& topics,
                        engine::SEL_MenuHandler selector);

    // The text of a topic tag in each language.
    virtual std::string _switchMessageJa(int tag) const = 0;
    virtual std::string _switchMessageEn(int tag) const = 0;

    // Tells the delegate the pressed item's tag and its text in the app language.
    void _reportClicked(engine::Ref* sender);

    static bool isAppJapanese();

private:
    SecondMenuNodeDelegate* _delegate = nullptr;  // the browser, not retained
    engine::Menu* _menu = nullptr;                // a child
    float _height = 0.f;
    std::vector<Topic> _topics;
};
