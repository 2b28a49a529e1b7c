// Every text the game shows finds ink for each character that is not a space, in both languages: the message
// texts in the game's font (its own file where packaged, else the installed faces that have the character), the
// number and price labels in their digit pictures. A character nothing can draw is named with its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MessageLayerFixture.h"
#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MessageLines.h"
#include "Util/PNAtlas.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/input/Utf8.h"
#include "engine/resources/FontMetrics.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/Texture2D.h"
#include "support/PngPicture.h"

namespace dialog_test {
namespace {

using engine::FontMetrics;

// The message board's font size.
constexpr float kFontSize = 26.f;

struct Character {
    std::string utf8;
    char32_t code;
    bool wellFormed = true;
};

// A malformed byte is a character of its own.
std::vector<Character> charactersOf(const std::string& text) {
    std::vector<Character> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        char32_t code = 0;
        const bool wellFormed = engine::utf8::next(text, pos, code);
        const std::string bytes = text.substr(start, pos - start);
        characters.push_back({bytes, wellFormed ? code : static_cast<unsigned char>(bytes[0]), wellFormed});
    }
    return characters;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x3000; }

// Line breaks shown as "\\n", so a fault stays on one line.
std::string shown(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// The characters of one text that fail the same way, each named once.
class Faults {
public:
    void add(const Character& character, const std::string& why) {
        for (const Entry& entry : _entries) {
            if (entry.why == why && entry.utf8 == character.utf8) return;
        }
        char name[32];
        if (character.wellFormed) {
            std::snprintf(name, sizeof name, "'%s' (U+%04X)", character.utf8.c_str(),
                          static_cast<unsigned>(character.code));
        } else {
            std::snprintf(name, sizeof name, "byte 0x%02X", static_cast<unsigned>(character.code));
        }
        _entries.push_back({why, character.utf8, name});
    }
    // "text": 'c' (U+XXXX) 'd' (U+YYYY) why — one line per way of failing.
    void appendTo(const std::string& text, std::vector<std::string>* lines) const {
        std::vector<std::string> ways;
        for (const Entry& entry : _entries) {
            if (std::find(ways.begin(), ways.end(), entry.why) == ways.end()) ways.push_back(entry.why);
        }
        for (const std::string& why : ways) {
            std::string line = "\"" + shown(text) + "\":";
            for (const Entry& entry : _entries) {
                if (entry.why == why) line += " " + entry.name;
            }
            lines->push_back(line + " " + why);
        }
    }

private:
    struct Entry {
        std::string why;
        std::string utf8;
        std::string name;
    };
    std::vector<Entry> _entries;
};

// The characters of the text that the font cannot draw with ink, by the way they fail.
std::vector<std::string> fontFaults(const std::string& text, const std::string& font) {
    FontMetrics* metrics = FontMetrics::getInstance();
    Faults faults;
    for (const Character& character : charactersOf(text)) {
        if (!character.wellFormed) {
            faults.add(character, "not UTF-8");
            continue;
        }
        if (isSpace(character.code)) continue;
        // A face without the character draws a missing-glyph box: ink, but not the character.
        const std::string file = metrics->resolveFontFileFor(font, character.code);
        if (file.empty()) {
            faults.add(character, "in no installed font");
            continue;
        }
        const engine::Size size = metrics->measureText(character.utf8, font, kFontSize);
        std::vector<unsigned char> coverage;
        metrics->drawLines({character.utf8}, font, kFontSize, static_cast<int>(size.width) + 2,
                           static_cast<int>(size.height) + 2, 0.f, 0.f, &coverage);
        bool ink = false;
        for (unsigned char value : coverage) ink = ink || value > 0;
        if (!ink) faults.add(character, "drawn without ink by " + file);
    }
    std::vector<std::string> lines;
    faults.appendTo(text, &lines);
    return lines;
}

// The bytes of the label's text whose cell is missing from its picture or empty.
std::vector<std::string> atlasFaults(const engine::LabelAtlas* label) {
    Faults faults;
    const std::string& text = label->getString();
    const engine::Texture2D* texture = label->getTexture();
    const unsigned perRow = label->getItemsPerRow();
    const unsigned cells = perRow * label->getItemsPerColumn();
    const std::vector<std::uint8_t>& pixels = texture->getPixels();
    for (unsigned char byte : text) {
        const Character character{std::string(1, static_cast<char>(byte)), byte};
        if (isSpace(byte)) continue;
        if (byte < label->getMapStartChar() || byte - label->getMapStartChar() >= cells) {
            faults.add(character, "without a cell in the digit picture");
            continue;
        }
        const unsigned cell = byte - label->getMapStartChar();
        const unsigned left = cell % perRow * label->getItemWidth();
        const unsigned top = cell / perRow * label->getItemHeight();
        bool ink = false;
        for (unsigned y = top; y < top + label->getItemHeight() && !ink; ++y) {
            for (unsigned x = left; x < left + label->getItemWidth() && !ink; ++x) {
                ink = pixels[(static_cast<std::size_t>(y) * texture->getPixelsWide() + x) * 4 + 3] > 0;
            }
        }
        if (!ink) faults.add(character, "with an empty cell in the digit picture");
    }
    std::vector<std::string> lines;
    faults.appendTo(text, &lines);
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

// The texts a message board shows: the language table as the dialog gets it, line marks made breaks.
std::vector<std::string> messageTexts(bool japanese) {
    DialogTestApp app(japanese);
    std::vector<std::string> texts;
    for (int id = 1; id <= Language::LANGUAGES; ++id) {
        const std::string text = Language::lan(id);
        if (!text.empty()) texts.push_back(MessageLines::fromMarkedText(text).text);
    }
    return texts;
}

// Every string of the packaged challenge list (ids and reward amounts).
void collectStrings(const engine::PlistValue& value, std::vector<std::string>* out) {
    if (value.isString()) out->push_back(value.asString());
    for (const engine::PlistValue& item : value.asArray()) collectStrings(item, out);
    for (const auto& entry : value.asDictionary()) collectStrings(entry.second, out);
}

class TextInkTest : public MessageLayerTest {};

TEST_F(TextInkTest, EveryMessageTextOfBothLanguagesFindsInkForEachCharacter) {
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        const std::vector<std::string> texts = messageTexts(japanese);
        EXPECT_GT(texts.size(), 90u);
        std::vector<std::string> faults;
        for (const std::string& text : texts) {
            for (const std::string& line : fontFaults(text, AppToolBox::kFontName)) faults.push_back(line);
        }
        EXPECT_TRUE(faults.empty()) << "characters that cannot be drawn:" << joined(faults);
    }
}

TEST_F(TextInkTest, ChallengeListTextsFindInk) {
    engine::PlistValue list;
    ASSERT_TRUE(engine::readPropertyListFile(REPO_SOURCE_DIR "/Resources/plists/challenge.plist", &list));
    std::vector<std::string> texts;
    collectStrings(list, &texts);
    ASSERT_FALSE(texts.empty());
    std::vector<std::string> faults;
    for (const std::string& text : texts) {
        for (const std::string& line : fontFaults(text, AppToolBox::kFontName)) faults.push_back(line);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(TextInkTest, NumberAndPriceLabelsFindInkForEachCharacter) {
    std::vector<engine::LabelAtlas*> labels;
    for (int number = 0; number < PNAtlas::PNATLAS_TYPES; ++number) {
        const auto type = static_cast<PNAtlas::PNATLAS_TYPE>(number);
        // Every digit; the integer types take one number, the slash types two.
        if (engine::LabelAtlas* label = PNAtlas::createAtlasInt(type, 1234567890)) labels.push_back(label);
        if (engine::LabelAtlas* label = PNAtlas::createAtlasInt(type, 5)) labels.push_back(label);
        if (engine::LabelAtlas* label = PNAtlas::createAtlasIntSlashInt(type, 12345, 67890)) labels.push_back(label);
    }
    engine::LabelAtlas* price = PNAtlas::createPurchasePriceEn(1234.56f);
    ASSERT_NE(price, nullptr);
    labels.push_back(price);
    EXPECT_GT(labels.size(), static_cast<std::size_t>(PNAtlas::PNATLAS_TYPES));
    for (const engine::LabelAtlas* label : labels) {
        SCOPED_TRACE(label->getString() + " of type " + std::to_string(label->getTag()));
        EXPECT_TRUE(atlasFaults(label).empty()) << joined(atlasFaults(label));
    }
    // The level picture starts at ".": a minus sign has no cell there, and is named.
    engine::LabelAtlas* negative = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL, -5);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(atlasFaults(negative),
              std::vector<std::string>{"\"-5\": '-' (U+002D) without a cell in the digit picture"});
}

// With the look-up pointed at a folder of Latin faces only, Japanese characters are named as faults.
TEST_F(TextInkTest, ACharacterNoFontHasIsNamedWithItsText) {
    const std::string latin = FontMetrics::getInstance()->resolveFontFile("DejaVu Sans");
    ASSERT_FALSE(latin.empty());
    const std::string config = dir.path() + "/fonts.conf";
    {
        std::ofstream out(config);
        out << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << std::filesystem::path(latin).parent_path().string()
            << "</dir>\n  <cachedir>" << dir.path() << "/fontcache</cachedir>\n</fontconfig>\n";
    }
    const char* previous = std::getenv("FONTCONFIG_FILE");
    const std::string kept = previous ? previous : "";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    FontMetrics::destroyInstance();

    const std::vector<std::string> faults = fontFaults("魚の fish\n魚", AppToolBox::kFontName);
    const std::vector<std::string> latinFaults = fontFaults("Friend registered.", AppToolBox::kFontName);

    if (previous) {
        setenv("FONTCONFIG_FILE", kept.c_str(), 1);
    } else {
        unsetenv("FONTCONFIG_FILE");
    }
    FontMetrics::destroyInstance();

    EXPECT_EQ(fontFaults(std::string("ab\xff", 3), AppToolBox::kFontName),
              std::vector<std::string>{"\"ab\xff\": byte 0xFF not UTF-8"});
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_EQ(faults[0], "\"魚の fish\\n魚\": '魚' (U+9B5A) 'の' (U+306E) in no installed font");
    EXPECT_TRUE(latinFaults.empty()) << joined(latinFaults);
    // Back on the machine's faces, the character is found again.
    EXPECT_TRUE(fontFaults("魚の fish\n魚", AppToolBox::kFontName).empty());
}

// A Japanese message on its board, in a picture of the screen: the text's place holds the glyphs' ink.
TEST_F(TextInkTest, AJapaneseMessageBoardShowsItsGlyphsInAPictureOfTheScreen) {
    DialogTestApp app(true);
    layer->showMessage(Language::lan(2), caller, callfuncO_sel(Caller::ok));
    finishOpening();
    engine::LabelTTF* label = labelOf(messageBoard(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLines().size(), 2u);

    const std::string path = dir.path() + "/japanese_board.png";
    engine::Image shown;
    ASSERT_TRUE(engine::Director::getInstance()->renderPicture(&shown));
    ASSERT_TRUE(engine::saveImageFile(shown, path));
    label->setVisible(false);
    engine::Image hidden;
    ASSERT_TRUE(engine::Director::getInstance()->renderPicture(&hidden));

    testsupport::PngPicture picture;
    ASSERT_TRUE(testsupport::readPngPicture(path, &picture));
    ASSERT_EQ(picture.width, static_cast<int>(kWidth));
    ASSERT_EQ(picture.height, static_cast<int>(kHeight));
    ASSERT_EQ(picture.rgba.size(), hidden.getData().size());
    // The label's box on the screen, rows from the top.
    const engine::Size size = label->getContentSize();
    const engine::Vec2 low = label->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = label->convertToWorldSpace(engine::Vec2(size.width, size.height));
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            bool differs = false;
            for (int k = 0; k < 3; ++k) differs = differs || picture.rgba[at + k] != hidden.getData()[at + k];
            if (!differs) continue;
            const float worldY = kHeight - static_cast<float>(y) - 0.5f;
            const bool inBox = x + 1 >= low.x && x <= high.x + 1 && worldY + 1 >= low.y && worldY <= high.y + 1;
            ++(inBox ? inside : outside);
        }
    }
    // Two lines of nine and ten full-width glyphs ink far more than a few hundred pixels.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace dialog_test
