/*
 * Turns a label type and a number into a text, and that text into a label drawn from a digit
 * picture. The type picks a row of the style table, and each create method goes on only if the
 * row's format is the one it serves; otherwise it returns null or an empty string. The string
 * methods share the formatting helpers with the label methods, so a text set later looks the same
 * as the one the label was made with. No state is kept between calls.
 */
#include "Util/PNAtlas.h"

#include <cstdio>

#include "Util/WindowUtility.h"
#include "engine/resources/TextureCache.h"

using engine::LabelAtlas;

namespace {

// Decides which create method accepts a type: Int and TwoDigits go to the integer methods, Slash
// to the two-number ones and Text to createAtlasChar.
enum class Format { Int, TwoDigits, Slash, Text };

// Glyph rows start at "." (".", "/", "0"-"9"); the game picture starts one
// earlier with "-".
constexpr unsigned kFromDot = '.';
// The first character must match the picture, because a glyph's cell is its character code minus
// this one. For '7' (55) that is cell 9 in a row starting at '.' (46) and cell 10 in one starting
// at '-' (45); a wrong start shifts every digit.
constexpr unsigned kFromMinus = '-';

// One row per type, found by the type's number, so the rows must stay in the order of PNATLAS_TYPE
// and a new type needs its row at the same index. `widest` gives the text a label is first created
// with; it is no limit, and larger values are neither clamped nor rejected here.
struct Style {
    const char* picture;
    int cellWidth;  // design units
    int cellHeight;
    unsigned firstChar;
    Format format;
    int widest;  // both numbers of a slash type; unused for text
};

constexpr const char* kLevel = "count_number_level.png";
constexpr const char* kLevelShop = "count_number_level_shop.png";
constexpr const char* kEx = "count_number_ex.png";
// The picture whose rows use kFromMinus, so the types drawn from it are the ones with a glyph for
// a minus sign.
constexpr const char* kGame = "count_number_game.png";
constexpr const char* kItem = "count_number_item.png";
// Shared by several types that differ in format or widest value, such as hours (8), minutes (9)
// and minutes after hours (10).
constexpr const char* kShop = "count_number_shop.png";
constexpr const char* kSell = "count_number_sell.png";
constexpr const char* kGrow = "count_number_grow.png";
constexpr const char* kButtonGrow = "count_number_btn_grow.png";
constexpr const char* kLevelUp = "count_number_lvup.png";
constexpr const char* kLevelUpYellow = "count_number_lvup_yellow.png";
constexpr const char* kLevelUpYellowSmall = "count_number_lvup_yellow_small.png";
constexpr const char* kFriend = "count_number_friend.png";
constexpr const char* kLog = "count_number_log.png";
constexpr const char* kLogYellow = "count_number_log_y.png";
constexpr const char* kVisitLevel = "count_number_visit_level.png";
constexpr const char* kVisitEx = "count_number_visit_ex.png";
constexpr const char* kBadge = "count_number_badge.png";
constexpr const char* kReward = "count_number_reward.png";
constexpr const char* kLoginDay = "count_number_login_day.png";
constexpr const char* kLoginItem = "count_number_login_item.png";
constexpr const char* kCharge = "count_number_charge.png";
constexpr const char* kChargePrice = "count_number_charge_price.png";
constexpr const char* kTank = "count_number_tank.png";

// By type number.
constexpr Style kStyles[PNAtlas::PNATLAS_TYPES] = {
    {kLevel, 24, 36, kFromDot, Format::Int, 450},                     // 0
    {kLevelShop, 22, 32, kFromDot, Format::Int, 450},                 // 1
    {kEx, 16, 24, kFromDot, Format::Slash, 99999},                    // 2
    {kGame, 16, 22, kFromMinus, Format::Int, 99999999},               // 3
    {kGame, 16, 22, kFromMinus, Format::Int, 99999999},               // 4
    {kItem, 12, 18, kFromDot, Format::Slash, 99},                     // 5
    {kShop, 18, 24, kFromDot, Format::Int, 99999999},                 // 6
    {kShop, 18, 24, kFromDot, Format::Int, 99999999},                 // 7
    {kShop, 18, 24, kFromDot, Format::Int, 99},                       // 8
    {kShop, 18, 24, kFromDot, Format::Int, 59},                       // 9
    {kShop, 18, 24, kFromDot, Format::TwoDigits, 59},                 // 10
    {kSell, 18, 24, kFromDot, Format::Int, 99999999},                 // 11
    {kGrow, 14, 16, kFromDot, Format::Int, 99},                       // 12
    {kGrow, 14, 16, kFromDot, Format::Int, 59},                       // 13
    {kGrow, 14, 16, kFromDot, Format::TwoDigits, 59},                 // 14
    {kButtonGrow, 22, 30, kFromDot, Format::Int, 99999999},           // 15
    {kButtonGrow, 22, 30, kFromDot, Format::Int, 99999999},           // 16
    {kButtonGrow, 22, 30, kFromDot, Format::Int, 999},                // 17
    {kButtonGrow, 22, 30, kFromDot, Format::Int, 99999999},           // 18
    {kLevelUp, 36, 48, kFromDot, Format::Int, 450},                   // 19
    {kLevelUpYellow, 38, 48, kFromDot, Format::Int, 450},             // 20
    {kLevelUpYellowSmall, 28, 40, kFromDot, Format::Int, 99999999},   // 21
    {kFriend, 18, 26, kFromDot, Format::Slash, 99},                   // 22
    {kLog, 16, 22, kFromDot, Format::Int, 99},                        // 23
    {kLogYellow, 16, 22, kFromDot, Format::Int, 99},                  // 24
    {kVisitLevel, 18, 26, kFromDot, Format::Int, 450},                // 25
    {kVisitEx, 12, 18, kFromDot, Format::Slash, 99999},               // 26
    {kItem, 12, 18, kFromDot, Format::Int, 99999999},                 // 27
    {kItem, 12, 18, kFromDot, Format::Int, 99999999},                 // 28
    {kBadge, 16, 20, kFromDot, Format::Int, 150},                     // 29
    {kReward, 18, 28, kFromDot, Format::Slash, 999},                  // 30
    {kShop, 18, 24, kFromDot, Format::Int, 99999999},                 // 31
    {kLoginDay, 16, 24, kFromDot, Format::Int, 18},                   // 32
    {kLoginItem, 18, 26, kFromDot, Format::Int, 99999999},            // 33
    {kShop, 18, 24, kFromDot, Format::Int, 99999999},                 // 34
    {kCharge, 26, 32, kFromDot, Format::Int, 99999999},               // 35
    {kChargePrice, 18, 24, kFromDot, Format::Int, 99999},             // 36
    {kCharge, 26, 32, kFromDot, Format::Int, 9},                      // 37
    {kGame, 16, 22, kFromMinus, Format::Slash, 99},                   // 38
    {kTank, 22, 32, kFromDot, Format::Int, 99},                       // 39
    {kShop, 18, 24, kFromDot, Format::Int, 9999999},                  // 40
    {kLevelUpYellow, 38, 48, kFromDot, Format::Int, 999},             // 41
    {kGame, 16, 22, kFromMinus, Format::Text, 0},                     // 42
    {kLevelUp, 36, 48, kFromDot, Format::Int, 99},                    // 43
};

// Null for a number outside the table, so a stray cast never reads past it.
const Style* styleOf(PNAtlas::PNATLAS_TYPE type) {
    // The enum is compared as an int so that negative numbers are caught as well as those from 44
    // up.
    const int index = static_cast<int>(type);
    return index >= 0 && index < PNAtlas::PNATLAS_TYPES ? &kStyles[index] : nullptr;
}

bool isIntegerFormat(Format format) { return format == Format::Int || format == Format::TwoDigits; }

// TwoDigits pads with a zero: 5 becomes "05", while 59 and 100 stay as they are. The longest int,
// "-2147483648", needs 12 bytes with its terminator, so 16 hold any value.
std::string formatInt(Format format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format == Format::TwoDigits ? "%02d" : "%d", value);
    return text;
}

// Two ints of 11 characters, the slash and the terminator take at most 24 bytes of the 32.
std::string formatSlash(int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", a, b);
    return text;
}

// Cells follow the art size, truncated to whole pixels.
LabelAtlas* makeLabel(const char* picture, int cellWidth, int cellHeight, unsigned firstChar,
                      const std::string& widestText, const std::string& text, int tag) {
    // The cell sizes in the table are even, so halving them for SD art still gives whole pixels,
    // for example 22 by 32 becomes 11 by 16. An odd size would lose its half pixel to the cast,
    // and the glyph grid would drift from the picture.
    const auto width = static_cast<unsigned>(WindowUtility::resizeX(static_cast<float>(cellWidth)));
    const auto height = static_cast<unsigned>(WindowUtility::resizeY(static_cast<float>(cellHeight)));
    // Created with the widest text and switched to the real one below: type 2 starts as
    // "99999/99999" and then shows, say, "120/300".
    LabelAtlas* label = LabelAtlas::create(widestText, picture, width, height, firstChar);
    if (!label) return nullptr;
    label->setTag(tag);
    label->setString(text);
    return label;
}

// Unpacks a table row for the function above and uses the type's number as the tag.
LabelAtlas* makeLabel(const Style& style, PNAtlas::PNATLAS_TYPE type, const std::string& widestText,
                      const std::string& text) {
    return makeLabel(style.picture, style.cellWidth, style.cellHeight, style.firstChar, widestText, text,
                     static_cast<int>(type));
}

// The same cell as row 36 of the table, which uses the same picture; change both together.
constexpr int kChargePriceCellWidth = 18;
constexpr int kChargePriceCellHeight = 24;

}  // namespace

// For type 10 and value 5 the label is created with "59" and then shows "05".
LabelAtlas* PNAtlas::createAtlasInt(PNATLAS_TYPE type, int value) {
    const Style* style = styleOf(type);
    if (!style || !isIntegerFormat(style->format)) return nullptr;
    return makeLabel(*style, type, formatInt(style->format, style->widest), formatInt(style->format, value));
}

std::string PNAtlas::createAtlasIntToString(PNATLAS_TYPE type, int value) {
    const Style* style = styleOf(type);
    if (!style || !isIntegerFormat(style->format)) return std::string();
    return formatInt(style->format, value);
}

// Both numbers share one widest value, so type 5 is created with "99/99".
LabelAtlas* PNAtlas::createAtlasIntSlashInt(PNATLAS_TYPE type, int a, int b) {
    const Style* style = styleOf(type);
    if (!style || style->format != Format::Slash) return nullptr;
    return makeLabel(*style, type, formatSlash(style->widest, style->widest), formatSlash(a, b));
}

std::string PNAtlas::createAtlasIntSlashIntToString(PNATLAS_TYPE type, int a, int b) {
    const Style* style = styleOf(type);
    if (!style || style->format != Format::Slash) return std::string();
    return formatSlash(a, b);
}

LabelAtlas* PNAtlas::createAtlasChar(PNATLAS_TYPE type, const std::string& text) {
    const Style* style = styleOf(type);
    if (!style || style->format != Format::Text) return nullptr;
    // Text has no widest value, so the label is created with the very text it shows.
    return makeLabel(*style, type, text, text);
}

void PNAtlas::removeTexture(PNATLAS_TYPE type) {
    // The key is the picture's name, not the type. Types that share a picture share its cache
    // entry: removing type 6 also drops the entry used by 7 to 10, 31, 34 and 40.
    if (const Style* style = styleOf(type)) engine::TextureCache::getInstance()->removeTextureForKey(style->picture);
}

// Bypasses the table's format, as row 36 is an integer type, but keeps its tag. The decimal point
// is the first glyph of the row, so 4.99 is drawn as "4.99". Even the largest float, with 39
// digits before the point, fits the 64 bytes.
LabelAtlas* PNAtlas::createPurchasePriceEn(float price) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(price));
    return makeLabel(kChargePrice, kChargePriceCellWidth, kChargePriceCellHeight, kFromDot, text, text,
                     PNATLAS_TYPE_CHARGE_PRICE);
}
