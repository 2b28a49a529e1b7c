#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"

namespace engine {
class LabelAtlas;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class AtlasManager;
class MenuButton;
class ProgressBar;

// What the status bar reports to its scene; each operation does nothing
// unless the scene overrides it. The coin, diamond and holder buttons reach
// the scene's PurchaseLayerDelegate side instead, when it has one.
class StatusLayerDelegate {
public:
    virtual ~StatusLayerDelegate() = default;

    virtual void delegate_clickedMailBoxButton() {}
    virtual void delegate_clickedFavoriteButton() {}
    // Never called by the bar.
    virtual void delegate_debugMassExpLevelup() {}
};

// The top bar of both aquarium scenes. At home: the level star, the
// experience gauge, the holder counts of the current aquarium, coins and
// diamonds, the mailbox and like-ranking buttons with their badges. During a
// visit: the visiting player's own level, experience, coins and diamonds in
// the visit look, and a board with the friend's name, relation, level and
// time since the friend's last sign-in; no buttons. The layout is chosen once,
// at creation, by GameCore::isHome.
//
// The numbers are live labels registered with the game core's AtlasManager
// (retained by the bar, so the registration is undone on that same manager
// when the bar goes). The home scene registers its bar with
// GameCore::setMyStatusLayer; the bar forgets itself there when it goes.
class StatusLayer : public DelegateLayer<StatusLayerDelegate>, public MenuButtonDelegate {
public:
    enum {
        kMailBoxTag = 100,
        kGoldTag = 101,
        kDiamondTag = 102,
        kHolderTag = 103,
        kRankingTag = 104,
    };
    // The action tag of the experience pulse.
    static constexpr int kLevelupEffectTag = 1;
    static constexpr float kFadeInSeconds = 0.8f;
    static constexpr std::uint8_t kNoMailOpacity = 70;

    // Builds the home layout (init) or the visit layout (initFriend); null
    // when the layer cannot be made.
    static StatusLayer* create(StatusLayerDelegate* delegate);

    // The home layout.
    bool init() override;
    // The visit layout.
    virtual bool initFriend();

    void delegateClickedMenuButton(engine::Sprite* button) override;

    virtual void show();
    // Shows everything; the coin and diamond buttons and labels fade in and
    // take touches again once the fade has ended.
    virtual void showFadeIn();
    void _showedFadeIn();
    // Hides all but the gauge, the star and the experience.
    virtual void hidden();
    virtual void hiddenAll();
    virtual void lock();
    virtual void unlock();
    // Redraws the mailbox badge from the player's unread notices.
    virtual void reloadInfoBadge();
    // Visit layout: the relation picture of the visited row's relation.
    virtual void reloadRelation();
    engine::Rect getStatusHolderInfoRect() const;
    engine::Rect getInfoButtonRect() const;
    // The short pulse on experience gained; not restarted while it runs.
    virtual void levelupEffect();
    // The long pulse on experience bought; always restarts.
    virtual void buyExpEffect();

    // The frame of the relation picture for a relation state.
    static const char* relationFrameName(int status);
    // The time since a sign-in as the bar shows it: the number and the unit
    // picture ("" for none). `japanese` picks the over-30-days picture.
    struct ElapsedTime {
        int value;
        const char* unitFrame;
    };
    static ElapsedTime elapsedTime(int64_t seconds, bool japanese);

    bool isShown() const { return _shown; }
    // True between lock and unlock (or the fade-in).
    bool isLocked() const { return _locked; }
    ProgressBar* getExperienceGauge() const { return _experienceGauge; }
    engine::Sprite* getStar() const { return _star; }
    MenuButton* getButton(int tag) const;
    engine::Scale9Sprite* getInfoBadge() const { return _infoBadge; }
    engine::LabelAtlas* getInfoBadgeNumber() const { return _infoBadgeNumber; }
    engine::Scale9Sprite* getFavoriteBadge() const { return _favoriteBadge; }
    engine::LabelAtlas* getLevelLabel() const { return _levelLabel; }
    engine::LabelAtlas* getExperienceLabel() const { return _experienceLabel; }
    engine::LabelAtlas* getGoldLabel() const { return _goldLabel; }
    engine::LabelAtlas* getDiamondLabel() const { return _diamondLabel; }
    engine::LabelAtlas* getFishHolderLabel() const { return _fishHolderLabel; }
    engine::LabelAtlas* getItemHolderLabel() const { return _itemHolderLabel; }
    engine::Sprite* getRelationSprite() const { return _relationSprite; }
    engine::Sprite* getTimeUnitSprite() const { return _timeUnitSprite; }
    engine::LabelAtlas* getFriendLevelLabel() const { return _friendLevelLabel; }
    engine::LabelAtlas* getTimeLabel() const { return _timeLabel; }
    engine::Sprite* getFriendBoard() const { return _friendBoard; }

protected:
    friend class DelegateLayer<StatusLayerDelegate>;
    StatusLayer() = default;
    ~StatusLayer() override;

private:
    MenuButton* _addButton(const char* frameName, int tag, bool ownSound);
    // The level label inside the star; the gauge at G with the experience label.
    void _buildGauge(const char* bg, const char* bar, const char* line, const engine::Vec2& point, bool home);
    void _buildStar(const char* frameName, engine::Node* parent, int levelType);
    void _registerLabels();
    // A badge of "letter_badge.png" with its number, centred near the button's top-right corner.
    engine::Scale9Sprite* _addBadge(MenuButton* button, engine::LabelAtlas** number);

    bool _shown = true;
    bool _locked = false;
    AtlasManager* _atlasManager = nullptr;  // retained while labels are registered with it
    // Nodes held by the display tree.
    ProgressBar* _experienceGauge = nullptr;
    engine::Sprite* _star = nullptr;
    MenuButton* _holderButton = nullptr;
    MenuButton* _infoButton = nullptr;
    engine::Scale9Sprite* _infoBadge = nullptr;
    engine::LabelAtlas* _infoBadgeNumber = nullptr;
    MenuButton* _rankingButton = nullptr;
    engine::Scale9Sprite* _favoriteBadge = nullptr;
    MenuButton* _goldButton = nullptr;
    MenuButton* _diamondButton = nullptr;
    engine::LabelAtlas* _levelLabel = nullptr;
    engine::LabelAtlas* _experienceLabel = nullptr;
    engine::LabelAtlas* _goldLabel = nullptr;
    engine::LabelAtlas* _diamondLabel = nullptr;
    engine::LabelAtlas* _fishHolderLabel = nullptr;
    engine::LabelAtlas* _itemHolderLabel = nullptr;
    engine::Sprite* _friendBoard = nullptr;
    engine::Sprite* _relationSprite = nullptr;
    engine::LabelAtlas* _friendLevelLabel = nullptr;
    engine::LabelAtlas* _timeLabel = nullptr;
    engine::Sprite* _timeUnitSprite = nullptr;
};
