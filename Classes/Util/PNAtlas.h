#pragma once

#include <string>

#include "engine/draw/LabelAtlas.h"

// Number labels drawn from digit pictures. A type fixes the picture, the glyph
// cell (design units, halved on SD art), the first glyph, the text format and
// the widest value; the label's tag is its type. To change a label's number,
// set its text to the matching ...ToString result of the same type.
class PNAtlas {
public:
    enum PNATLAS_TYPE {
        PNATLAS_TYPE_LEVEL = 0,
        PNATLAS_TYPE_LIST_LEVEL = 1,
        PNATLAS_TYPE_EXPERIENCE = 2,
        PNATLAS_TYPE_COIN = 3,
        PNATLAS_TYPE_DIAMOND = 4,
        PNATLAS_TYPE_HOLDER_COUNT = 5,
        PNATLAS_TYPE_BUY_PRICE = 6,
        PNATLAS_TYPE_SELL_PRICE = 7,
        PNATLAS_TYPE_GROW_HOURS = 8,
        PNATLAS_TYPE_GROW_MINUTES = 9,
        PNATLAS_TYPE_GROW_MINUTES_AFTER_HOURS = 10,
        PNATLAS_TYPE_FISH_WINDOW_SELL_PRICE = 11,
        PNATLAS_TYPE_FISH_WINDOW_GROW_HOURS = 12,
        PNATLAS_TYPE_FISH_WINDOW_GROW_MINUTES = 13,
        PNATLAS_TYPE_FISH_WINDOW_GROW_MINUTES_AFTER_HOURS = 14,
        PNATLAS_TYPE_BUTTON_AMOUNT = 15,
        PNATLAS_TYPE_BUTTON_DIAMOND = 16,
        PNATLAS_TYPE_WATERBOX_PRICE = 17,
        PNATLAS_TYPE_GROW_BUTTON_AMOUNT = 18,
        PNATLAS_TYPE_LEVEL_UP_LEVEL = 19,
        PNATLAS_TYPE_LEVEL_UP_LEVEL_YELLOW = 20,
        PNATLAS_TYPE_EXPERIENCE_AMOUNT = 21,
        PNATLAS_TYPE_FRIEND_COUNT = 22,
        PNATLAS_TYPE_ELAPSED_TIME = 23,
        PNATLAS_TYPE_VISIT_LAST_SIGN_IN = 24,
        PNATLAS_TYPE_VISIT_LEVEL = 25,
        PNATLAS_TYPE_VISIT_EXPERIENCE = 26,
        PNATLAS_TYPE_VISIT_COIN = 27,
        PNATLAS_TYPE_VISIT_DIAMOND = 28,
        PNATLAS_TYPE_BADGE = 29,
        PNATLAS_TYPE_CHALLENGE_PROGRESS = 30,
        PNATLAS_TYPE_REWARD_AMOUNT = 31,
        PNATLAS_TYPE_LOGIN_DAY = 32,
        PNATLAS_TYPE_LOGIN_ITEM_AMOUNT = 33,
        PNATLAS_TYPE_PRESENT_AMOUNT = 34,
        PNATLAS_TYPE_CHARGE_AMOUNT = 35,
        PNATLAS_TYPE_CHARGE_PRICE = 36,
        PNATLAS_TYPE_WATERBOX_NUMBER = 37,
        PNATLAS_TYPE_WATERBOX_HOLDER_COUNT = 38,
        PNATLAS_TYPE_FRIEND_LIST_NUMBER = 39,
        PNATLAS_TYPE_RANKING_LIKES = 40,
        PNATLAS_TYPE_RANK = 41,
        PNATLAS_TYPE_RANK_TEXT = 42,
        PNATLAS_TYPE_SHOP_BOARD_COUNT = 43,
    };
    static constexpr int PNATLAS_TYPES = 44;

    // A label of an integer type (all but the slash types and the text type)
    // showing the value; null for another type or when the picture is missing.
    static engine::LabelAtlas* createAtlasInt(PNATLAS_TYPE type, int value);
    // "%d", or "%02d" for the minutes-after-hours types; "" for a type that is
    // not an integer type.
    static std::string createAtlasIntToString(PNATLAS_TYPE type, int value);

    // A label of a slash type (2, 5, 22, 26, 30, 38) showing "a/b"; null for
    // another type or when the picture is missing.
    static engine::LabelAtlas* createAtlasIntSlashInt(PNATLAS_TYPE type, int a, int b);
    // "a/b" for a slash type; "" otherwise.
    static std::string createAtlasIntSlashIntToString(PNATLAS_TYPE type, int a, int b);

    // A label of the text type showing the text unchanged; null for another
    // type or when the picture is missing.
    static engine::LabelAtlas* createAtlasChar(PNATLAS_TYPE type, const std::string& text);

    // Drops the type's picture from the texture cache; nothing for an unknown type.
    static void removeTexture(PNATLAS_TYPE type);

    // A store price with two decimals in the purchase screen's price digits.
    static engine::LabelAtlas* createPurchasePriceEn(float price);

    PNAtlas() = delete;
};
