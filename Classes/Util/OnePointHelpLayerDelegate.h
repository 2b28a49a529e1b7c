#pragma once

// The aquarium scene behind the one-point help: it says which queued
// pictures may show now and hears when some of them, and the whole help, close.
class OnePointHelpLayerDelegate {
public:
    virtual ~OnePointHelpLayerDelegate() = default;

    virtual bool delegate_EnableShowHelpTypeDropItem() = 0;
    virtual bool delegate_EnableShowHelpTypeAddWaterBox1() = 0;
    virtual bool delegate_EnableShowHelpTypeAddWaterBox2() = 0;
    virtual bool delegate_EnableShowHelpTypeAddLight() = 0;
    virtual bool delegate_EnableShowHelpTypeAddBox() = 0;
    // The last picture closed and nothing more may show; the layer is hidden.
    virtual void delegate_closedOnePointHelpLayer() = 0;
    virtual void delegate_closedShopLimitItemHelp() = 0;
    // For the like, ranking, daily-mission and gold-fish pictures.
    virtual bool delegate_EventingCheck() = 0;
    virtual void delegate_showAD_FavoriteRankingPage() = 0;
    virtual void delegate_showAD_DailyMission() = 0;
    // Declared for the gold-fish help; the help layer does not call it.
    virtual void delegate_showAD_GoldFish() = 0;
};
