/*
 * Checks how marked message text turns into display text plus a line count. One table of texts
 * goes through MessageLines::fromMarkedText twice, first with the host answering and then with one
 * or both host calls made to fail. The expected results are the same in both runs, so the local
 * fallback has to match the host's work exactly. A last case covers a null text from the host.
 */
#include "Util/MessageLines.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"

namespace dialog_test {
namespace {

using testsupport::HostRecord;

class MessageLinesTest : public testsupport::JvmTest {};

struct LinesCase {
    const char* marked;
    const char* text;
    int lines;
};

// The count is one more than the number of marks: "a||b" has two marks and so 3 lines. A newline
// already in the text is kept but not counted, which is why the last row has two breaks and still
// expects 2.
const LinesCase kLinesCases[] = {
    {"", "", 1},
    {"Sold out.", "Sold out.", 1},
    {"Not enough|diamonds.", "Not enough\ndiamonds.", 2},
    {"|", "\n", 2},
    {"a||b", "a\n\nb", 3},
    {"1|2|3|4|5|6|7", "1\n2\n3\n4\n5\n6\n7", 7},
    {"ダイヤが|不足しています", "ダイヤが\n不足しています", 2},
    {"kept\nnewline|and mark", "kept\nnewline\nand mark", 2},
};

TEST_F(MessageLinesTest, MarksBecomeLineBreaksThroughTheHost) {
    for (const LinesCase& c : kLinesCases) {
        HostRecord::reset();
        const MessageLines lines = MessageLines::fromMarkedText(c.marked);
        EXPECT_EQ(lines.text, c.text) << c.marked;
        EXPECT_EQ(lines.lineCount, c.lines) << c.marked;
        // The count is asked first, and both calls get the text with its marks still in it.
        const std::vector<testsupport::HostCallRecord> calls = HostRecord::calls();
        ASSERT_EQ(calls.size(), 2u) << c.marked;
        EXPECT_EQ(calls[0], (testsupport::HostCallRecord{"NativeCodeLauncher.stringFindCount", {c.marked, "|"}}));
        EXPECT_EQ(calls[1], (testsupport::HostCallRecord{"NativeCodeLauncher.stringReplace", {c.marked, "|", "\n"}}));
    }
}

// The bridge answers 0 and an empty text for a failed call: the same work is
// done here instead, so no board shows an empty or wrongly sized text.
TEST_F(MessageLinesTest, FailedHostCallsAreDoneHere) {
    // A null second entry means that only one call fails in that round.
    const char* const failures[][2] = {
        {"NativeCodeLauncher.stringFindCount", nullptr},
        {"NativeCodeLauncher.stringReplace", nullptr},
        {"NativeCodeLauncher.stringFindCount", "NativeCodeLauncher.stringReplace"},
    };
    for (const auto& failing : failures) {
        for (const LinesCase& c : kLinesCases) {
            HostRecord::reset();
            for (const char* method : failing) {
                if (method) HostRecord::fail(method);
            }
            const MessageLines lines = MessageLines::fromMarkedText(c.marked);
            EXPECT_EQ(lines.text, c.text) << c.marked << " with " << failing[0];
            EXPECT_EQ(lines.lineCount, c.lines) << c.marked << " with " << failing[0];
        }
    }
}

// Only the replaced text is null here.
TEST_F(MessageLinesTest, NullTextFromTheHostIsDoneHere) {
    HostRecord::answerNull("NativeCodeLauncher.stringReplace");
    const MessageLines lines = MessageLines::fromMarkedText("a|b");
    EXPECT_EQ(lines.text, "a\nb");
    EXPECT_EQ(lines.lineCount, 2);
}

}  // namespace
}  // namespace dialog_test
