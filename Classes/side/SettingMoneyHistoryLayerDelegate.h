/*
 * Lets the money breakdown tell its owner that it closed.
 */
#pragma once

class SettingMoneyHistoryLayerDelegate {
public:
    virtual ~SettingMoneyHistoryLayerDelegate() = default;

    virtual void delegate_closedSettingMoneyHistoryLayer() = 0;
};
