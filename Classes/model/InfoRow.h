#pragma once

#include "model/VisitRow.h"

namespace engine {
class LabelTTF;
class Texture2D;
}  // namespace engine

// A mailbox row: its kind, whether it was read, and the label of its title or
// sender name, set once when the row is built.
class InfoRow : public VisitRow {
public:
    enum INFO_TABLE_TYPE {
        INFO_TABLE_TYPE_FRIEND_REQUEST = 1,
        INFO_TABLE_TYPE_CLEANING = 2,
        INFO_TABLE_TYPE_LOGIN_BONUS = 9,
        INFO_TABLE_TYPE_SHARE_BONUS = 10,
        INFO_TABLE_TYPE_FRIEND_CODE_BONUS = 20,
        INFO_TABLE_TYPE_FRIEND_CODE_BONUS_2 = 21,
        INFO_TABLE_TYPE_PRESENT = 30,
        INFO_TABLE_TYPE_FAVORITE_RANKING = 31,
        INFO_TABLE_TYPE_NEWS = 99,
    };
    // Any value other than unread counts as read.
    enum INFO_TABLE_STATUS { INFO_TABLE_STATUS_UNREAD = 0, INFO_TABLE_STATUS_READ = 1 };

    InfoRow() = default;
    ~InfoRow() override;

    virtual int getType() const { return _type; }
    virtual void setType(int type) { _type = type; }
    virtual int getStatus() const { return _status; }
    virtual void setStatus(int status) { _status = status; }

    // Retained.
    void setLabel(engine::LabelTTF* label);
    engine::LabelTTF* getLabel() const { return _label; }
    // The picture the boards draw the title from; null without a label.
    engine::Texture2D* getLabelTexture() const;

private:
    engine::LabelTTF* _label = nullptr;
    int _type = INFO_TABLE_TYPE_NEWS;
    int _status = INFO_TABLE_STATUS_UNREAD;
};
