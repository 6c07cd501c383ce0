/*
 * Writes logs through CHtmlLog and compares the resulting file, byte for byte where the layout
 * matters. The log finishes its file with the closing tags when it is destroyed, so these tests
 * keep it in an inner block and read the file after it. A fixed time stamp source makes the text
 * predictable, and a fake console collects what is echoed, piece by piece with its colour.
 */
#include "FakePlatform.h"
#include "TempDir.h"
#include "core/CHtmlLog.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <regex>

using namespace Zell;
using ZellTest::ReadFile;

namespace
{
// Has to match the log's header exactly. The link to the first error is part of it even when no
// error follows.
const std::string HEADER = "<HTML><HEAD><STYLE>\n"
                           "body { color: gray; font-size: 8pt; }\n"
                           ".e { color: red; font-size: 10pt; }\n"
                           ".s { color: blue; font-size: 10pt; }\n"
                           "a.nav { border:1px solid gray; font-decoration:none; background:#ffa; color:red; "
                           "padding:2px; margin-right:4px; } \n"
                           "</STYLE></HEAD>\n<BODY><PRE>\n"
                           "<a class='nav' href='#error0'>find error</a>\n";

class HtmlLogTest : public ::testing::Test
{
  protected:
    // Declared before path, whose initialiser uses it.
    ZellTest::TempDir dir;
    std::string path = dir.File("AppLog.html");
};
} // namespace

TEST_F(HtmlLogTest, WritesTheExactLayoutWithTwoErrors)
{
    {
        CHtmlLog log;
        // The log adds a space of its own after the stamp, which is why two spaces follow the
        // colon in the expected text.
        log.SetTimeStampSource([] { return std::string("Fri, 10:00:00: "); });
        log.Open(path);
        log.NewLine();
        log << "[APP] "
            << "Set base directory: "
            << "data";
        log.NewLine();
        log << "[APP] ";
        // Errors are numbered from 0. The first has no link back; the second links back to 0 and
        // on to 2.
        log.BeginError() << "first " << 42;
        log.NewLine();
        log << "[APP] ";
        log.BeginError() << "second " << -7 << " " << 1.5f;
        log.NewLine();
        log << "[APP] "
            << "done";
    }
    // The line break that ends an error is written inside its div, so the next time stamp directly
    // follows the closing tag.
    const std::string expected =
        HEADER +
        "\nFri, 10:00:00:  [APP] Set base directory: data\n"
        "Fri, 10:00:00:  [APP] <a class='nav' href='#error1'>next &raquo;</a><a name='error0' />"
        "<div class='e'>[ERROR] first 42\n</div>"
        "Fri, 10:00:00:  [APP] <a class='nav' href='#error0'>&laquo; prev</a>"
        "<a class='nav' href='#error2'>next &raquo;</a><a name='error1' /><div class='e'>[ERROR] second -7 1.5\n"
        "</div>Fri, 10:00:00:  [APP] done</PRE></BODY></HTML>";
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(HtmlLogTest, TimeStampIsDayAndTime)
{
    {
        CHtmlLog log;
        log.Open(path);
        log.NewLine();
        log << "x";
    }
    const std::string content = ReadFile(path);
    // The real clock is used here, so only the form can be checked. The final < is the start of
    // the closing tags.
    EXPECT_TRUE(std::regex_search(content, std::regex("\n(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d:\\d\\d:\\d\\d:  x<")))
        << content;
}

TEST_F(HtmlLogTest, HeaderOnlyUntilTheFirstLine)
{
    {
        CHtmlLog log;
        log.Open(path);
    }
    // A time stamp comes with the first text of a line, so an opened but unused log has none.
    EXPECT_EQ(ReadFile(path), HEADER + "</PRE></BODY></HTML>");
}

TEST_F(HtmlLogTest, WritingWithoutAFileIsSilent)
{
    const std::string missing = dir.File("missing/folder/log.html");
    // Capturing starts before the log is made, so that messages from opening the file would be
    // caught too.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        CHtmlLog log;
        log.Open(missing);
        log.NewLine();
        log << "nothing" << 1;
        log.BeginError() << "still nothing";
        // Errors are counted even when there is no file to write them to.
        EXPECT_EQ(log.GetErrorCount(), 1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(boost::filesystem::exists(missing));
    EXPECT_FALSE(boost::filesystem::exists(dir.File("missing")));
}

TEST_F(HtmlLogTest, ConsoleEchoesOnlyTheFirstErrorPieceInRed)
{
    // Declared before the log, which keeps a pointer to it.
    ZellTest::FakeConsole console;
    CHtmlLog log(CHtmlLog::COLOUR_CYAN);
    log.SetConsole(&console);
    log.Open(path);
    log.NewLine();
    log << "[APP] ";
    log.BeginError() << "red"
                     << "normal";
    log.NewLine();
    log << "after";

    // Pairs of colour and text. Only the first piece after BeginError is red (12); the next
    // returns to the log's cyan (3). The first line break still has colour 0, and no time stamp is
    // echoed.
    std::vector<std::pair<u16, std::string>> expected = {{0, "\n"},     {3, "[APP] "}, {12, "red"},
                                                         {3, "normal"}, {3, "\n"},     {3, "after"}};
    EXPECT_EQ(console.pieces, expected);
}

TEST_F(HtmlLogTest, WideTextIsWrittenAsUtf8)
{
    {
        CHtmlLog log;
        log.SetTimeStampSource([] { return std::string("T"); });
        log.Open(path);
        // Text without a NewLine before it still gets the time stamp. The characters take two,
        // three and two bytes in UTF-8.
        log << std::wstring(L"\u00e9\u20ac") << std::u16string(u"\u00fc");
    }
    EXPECT_NE(ReadFile(path).find("T \xc3\xa9\xe2\x82\xac\xc3\xbc<"), std::string::npos);
}

TEST_F(HtmlLogTest, LoggedTextIsEscapedAndTheLogsOwnMarkupIsNot)
{
    ZellTest::FakeConsole console;
    {
        CHtmlLog log;
        log.SetTimeStampSource([] { return std::string("T"); });
        log.SetConsole(&console);
        log.Open(path);
        log.NewLine();
        // Passes a literal, a string, a single character, and wide and 16-bit text, so that each
        // of these forms is seen to be escaped.
        log << "<<<STOP>>> SOUND_EVENT: " << std::string("a&b") << '<' << std::wstring(L"</PRE>")
            << std::u16string(u"<\u00e9>");
        log.NewLine();
        log << "[APP] ";
        log.BeginError() << "File \"<string>\", line 1, in <module>";
        log.NewLine();
        // Text that already looks escaped is escaped again, giving &amp;amp; in the file, so a
        // reader sees exactly what was logged.
        log << "&amp;";
    }
    const std::string expected =
        HEADER + "\nT &lt;&lt;&lt;STOP&gt;&gt;&gt; SOUND_EVENT: a&amp;b&lt;&lt;/PRE&gt;&lt;\xc3\xa9&gt;\n"
                 "T [APP] <a class='nav' href='#error1'>next &raquo;</a><a name='error0' />"
                 "<div class='e'>[ERROR] File \"&lt;string&gt;\", line 1, in &lt;module&gt;\n</div>"
                 "T &amp;amp;</PRE></BODY></HTML>";
    EXPECT_EQ(ReadFile(path), expected);

    // The console shows the text as it was logged.
    std::string echoed;
    // Joined because only the text matters here, not its division into pieces.
    for (const auto& piece : console.pieces)
        echoed += piece.second;
    EXPECT_EQ(echoed,
              "\n<<<STOP>>> SOUND_EVENT: a&b<</PRE><\xc3\xa9>\n[APP] File \"<string>\", line 1, in <module>\n&amp;");
}
