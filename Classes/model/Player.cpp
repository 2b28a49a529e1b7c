#include "model/Player.h"

void Player::initPlayerData(JsonMap response, bool /*isFriend*/) {
    readJsonInt(response, "fdtc", _friendDeleteTodayCount);
    readJsonInt(response, "fdtmc", _friendDeleteTodayMaxCount);
}
