/*
 * Checks IniFile against files that TestSession places in a scratch folder. Reads go through table
 * cases of raw file bytes, a section, a key and the expected string, with "<default>" as the
 * fallback that shows nothing was found. Writes are checked by comparing the whole file's bytes
 * after one writeString, so every kept line, blank and line ending counts. Further tests cover
 * number and boolean parsing, values that must be quoted to read back whole, the error raised when
 * a write fails, and the folder created for a new file.
 */
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "support/CaseNames.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// "<missing>" stands in for a file that cannot be opened, so a comparison against the expected
// bytes fails visibly instead of matching an empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// name labels the case and becomes its test name through caseName; file holds the raw bytes, which
// may include NUL bytes.
struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsValuesByTheClassicRules)
{
    TestSession session;
    const ReadCase& c = GetParam();
    // Each case writes a fresh a.ini in its own session, so no case sees another's file.
    IniFile ini(session.writeFile("a.ini", c.file));
    EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), c.expected) << c.name;
}

// The binary case passes an explicit length of 10 so its NUL bytes stay in; the two-section case
// shows the first matching section is used; the last case shows backslashes inside quotes are not
// escapes.
INSTANTIATE_TEST_SUITE_P(Cases, IniRead, ::testing::Values(
    ReadCase{"plain", "[output]\npath=/tmp/x/\n", "output", "path", "/tmp/x/"},
    ReadCase{"section and key ignore case", "[Output]\nPATH=/a/\n", "output", "path", "/a/"},
    ReadCase{"blanks around names and values", "  [ output ]  \n  path  =  /a b/  \n", "output", "path", "/a b/"},
    ReadCase{"CR LF lines", "[plane]\r\nvideo=0\r\n", "plane", "video", "0"},
    ReadCase{"empty value is a value", "[s]\nk=\n", "s", "k", ""},
    ReadCase{"key of another section", "[a]\nk=1\n[b]\nj=2\n", "b", "k", "<default>"},
    ReadCase{"first of two sections wins", "[s]\nk=1\n[s]\nk=2\n", "s", "k", "1"},
    ReadCase{"missing section", "[a]\nk=1\n", "b", "k", "<default>"},
    ReadCase{"binary garbage", QByteArray("\x00\xff\xfe[\x01=\x02\n\x80", 10), "s", "k", "<default>"},
    ReadCase{"value keeps later equals signs", "[s]\nk=a=b\n", "s", "k", "a=b"},
    ReadCase{"byte-order mark before the first section", "\xEF\xBB\xBF[output]\npath=/a/\n", "output", "path", "/a/"},
    ReadCase{"classic Windows code page", "[output]\npath=/Vid\xE9os \x96 \x80/\n", "output", "path",
             QString::fromUtf8("/Vidéos – €/")},
    ReadCase{"quotes are taken off", "[s]\nk=\" a \"\n", "s", "k", " a "},
    ReadCase{"a Windows path in quotes keeps its backslashes", "[s]\nk=\"C:\\My Video\\\"\n", "s", "k",
             "C:\\My Video\\"}),
    [](const auto& info) { return caseName(info.param.name); });

// The IniFile is const: every reader must work on it, and none of them may create the missing
// file.
TEST(IniFile, MissingFileReadsAsDefaultsAndIsNotCreated)
{
    TestSession session;
    const IniFile ini(session.path("none.ini"));
    EXPECT_EQ(ini.readString("s", "k", "d"), "d");
    EXPECT_EQ(ini.readInteger("s", "k", 7), 7);
    EXPECT_TRUE(ini.readBool("s", "k", true));
    EXPECT_FALSE(QFile::exists(session.path("none.ini")));
}

TEST(IniFile, IntegersAndBooleans)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Accepted forms are decimal with a sign, 0x or 0X hex, $ hex, and blanks around the number;
    // anything else falls back to 99, including 99999999999, which is beyond the range of int.
    const Case cases[] = {{"12", 12}, {"-3", -3}, {"0x1F", 31}, {"0X10", 16}, {"$ff", 255}, {"  8 ", 8},
                          {"abc", 99}, {"", 99},  {"12a", 99},  {"0x", 99},   {"1.5", 99}, {"99999999999", 99}};
    TestSession session;
    for (const Case& c : cases) {
        // The file is rewritten and a new IniFile built on each pass, so no parsed state carries
        // over between cases.
        IniFile ini(session.writeFile("i.ini", QByteArray("[s]\nk=") + c.text + "\n"));
        EXPECT_EQ(ini.readInteger("s", "k", 99), c.expected) << c.text;
    }
    // readBool is true for any nonzero integer, false for zero, and gives its default for text
    // that is not a number.
    IniFile ini(session.writeFile("b.ini", "[s]\nzero=0\ntwo=2\ntext=yes\n"));
    EXPECT_FALSE(ini.readBool("s", "zero", true));
    EXPECT_TRUE(ini.readBool("s", "two", false));
    EXPECT_TRUE(ini.readBool("s", "text", true)); // not a number: the default
    EXPECT_FALSE(ini.readBool("s", "text", false));
}

// A null before means the file does not exist at all, which differs from an empty file.
struct WriteCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOneValueAndKeepsEveryOtherLine)
{
    TestSession session;
    const WriteCase& c = GetParam();
    // QByteArray() is null, so the "new file" case leaves the path unwritten; an empty literal
    // would still be written as an empty file.
    const QString path = c.before.isNull() ? session.path("w.ini") : session.writeFile("w.ini", c.before);
    IniFile ini(path);
    ini.writeString(c.section, c.key, c.value);
    EXPECT_EQ(contents(path), c.after) << c.name;
}

// Keys match regardless of case, and rewriting keeps the leading blanks and the key's own spelling
// but drops the blanks around the old value. A new key goes after the section's last key and
// before its blank line. Bytes that are not UTF-8 are written back as UTF-8.
INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, ::testing::Values(
    WriteCase{"new file", QByteArray(), "output", "path", "/v/", "[output]\npath=/v/\n"},
    WriteCase{"in place, other lines and comments kept",
              "; mine\n[plane]\nvideo=1\n  audio = 1 \n\n[other]\nx=y\n", "PLANE", "Audio", "0",
              "; mine\n[plane]\nvideo=1\n  audio =0\n\n[other]\nx=y\n"},
    WriteCase{"new key goes to the end of its section", "[a]\nk=1\n\n[b]\nj=2\n", "a", "n", "5",
              "[a]\nk=1\nn=5\n\n[b]\nj=2\n"},
    WriteCase{"new section at the end", "[a]\nk=1\n", "b", "k", "2", "[a]\nk=1\n[b]\nk=2\n"},
    WriteCase{"CR LF file stays CR LF", "[a]\r\nk=1\r\n", "a", "k", "2", "[a]\r\nk=2\r\n"},
    WriteCase{"a classic Windows code page file keeps its text, in UTF-8", QByteArray("\xff\xfe junk\n[a]\nk=1\n"),
              "a", "k", "3", "\xC3\xBF\xC3\xBE junk\n[a]\nk=3\n"},
    WriteCase{"the byte-order mark stays", "\xEF\xBB\xBF[a]\r\nk=1\r\n", "a", "k", "2", "\xEF\xBB\xBF[a]\r\nk=2\r\n"}),
    [](const auto& info) { return caseName(info.param.name); });

// A value is stored so that it reads back whole: one that a line break would
// split, or whose blanks or leading quote the reading would take off, in
// quotes; every other one as it is, as classic files hold it.
TEST(IniFile, ValuesReadBackWhole)
{
    struct Case {
        QString value;
        QByteArray stored;
    };
    // Inside quotes, line breaks become \n and \r escapes, and a backslash that would otherwise
    // read as an escape is doubled, as the last case shows. A leading quote forces quoting, but
    // the inner quotes are not doubled.
    const Case cases[] = {
        {"/home/u/My Video/", "/home/u/My Video/"},
        {"C:\\My Video\\", "C:\\My Video\\"},
        {"a \"b\"", "a \"b\""},
        {"", ""},
        {"/v/new\nline/", "\"/v/new\\nline/\""},
        {"/v/cr\r\nlf/", "\"/v/cr\\r\\nlf/\""},
        {" lead", "\" lead\""},
        {"trail\t", "\"trail\t\""},
        {"\"quoted\"", "\"\"quoted\"\""},
        {"\"", "\"\"\""},
        {"back\\n\n", "\"back\\\\n\\n\""},
    };
    TestSession session;
    for (const Case& c : cases) {
        // The file is rewritten each pass, so k is always a new key placed after before=1.
        const QString path = session.writeFile("v.ini", "[s]\nbefore=1\n");
        IniFile ini(path);
        ini.writeString("s", "k", c.value);
        // A second key written after k must land on the very next line, which shows the stored
        // value took exactly one line.
        ini.writeString("s", "after", "2");
        EXPECT_EQ(contents(path), "[s]\nbefore=1\nk=" + c.stored + "\nafter=2\n") << c.value.toStdString();
        EXPECT_EQ(ini.readString("s", "k", "<default>"), c.value) << c.stored.toStdString();
        // "after" must still read as 2, so the quoted value did not swallow the following line.
        EXPECT_EQ(ini.readInteger("s", "after", 0), 2) << c.stored.toStdString();
    }
}

// The folder part of the path is a regular file, so creating the folder fails with ENOTDIR, and
// the error must name the full target path.
TEST(IniFile, WriteFailureNamesTheFileAndLeavesNothingBehind)
{
    TestSession session;
    // A plain file where the folder should be: no write can succeed, not even
    // for root.
    const QString blocker = session.writeFile("blocker", "x");
    IniFile ini(blocker + "/settings.ini");
    try {
        ini.writeString("s", "k", "v");
        FAIL() << "the write should have failed";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(error.text(), "Unable to write to " + blocker + "/settings.ini");
        EXPECT_EQ(error.reason(), "Not a directory");
    }
    // The failed write must not have touched the file that blocked the folder.
    EXPECT_EQ(contents(blocker), "x");
}

// writeInteger must create both missing folder levels before it writes the file.
TEST(IniFile, CreatesTheFolderOfANewFile)
{
    TestSession session;
    IniFile ini(session.path("deep/er/s.ini"));
    ini.writeInteger("s", "n", 4);
    EXPECT_EQ(ini.readInteger("s", "n", 0), 4);
}

} // namespace
