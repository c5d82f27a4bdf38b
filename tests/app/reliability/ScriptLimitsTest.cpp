// Script lines are echoed to standard error escaped, and a script has a size limit.
#include <gtest/gtest.h>

#include "app/TerminalText.h"
#include "app/reliability/BinaryRun.h"
#include "app/script/Script.h"

namespace pn {
namespace {

// These tests feed awkward bytes and sizes to the program and compare its error output exactly,
// mostly as whole text. One of them also calls the escaping function directly.
class ScriptLimits : public testing::BinaryRunTest {};

TEST_F(ScriptLimits, ControlAndNonUtf8BytesOfABadLineAreEscaped) {
    // Holds a clear-screen sequence, a bell, a byte that UTF-8 never uses and a lead byte without
    // its continuation.
    const auto run = RunScript("wait 1\nfly\x1b[2J\x07\xff\xc3\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "script:2: unknown command fly\\x1b[2J\\x07\\xff\\xc3\n");

    const struct {
        std::string text, escaped;
    } cases[] = {
        {"café ✓", "café ✓"},       {std::string("a\0b", 3), "a\\x00b"}, {"\r\t\x7f", "\\x0d\\x09\\x7f"},
        {"\xc2\x85", "\\xc2\\x85"},  // a C1 control
        {"\xe2\x82", "\\xe2\\x82"},  // a cut-off sequence
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeForTerminal(c.text), c.escaped) << c.escaped;
}

TEST_F(ScriptLimits, WordsFromTheCommandLineStayOnTheirErrorLine) {
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
    } cases[] = {
        {{"--headless", "--script", "x", "--tz", "Mars\nX"}, "palettenest: unknown time zone Mars\\x0aX"},
        {{"--fly\n\x1b[2J"}, "palettenest: unknown option --fly\\x0a\\x1b[2J"},
    };
    for (const auto& c : cases) {
        const auto run = testing::RunProgram(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.firstLine;
        // Compares the first line only, so more text may follow; an unescaped newline in the
        // argument would cut this line short and fail.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    }
}

TEST_F(ScriptLimits, AScriptOverSixteenMebibytesIsRefused) {
    // The hash adds one byte to the limit, making the smallest script that is refused.
    const auto big = Write("big.txt", "#" + std::string(kMaxScriptBytes, 'x'));
    const auto run = Run("--headless --script " + big.string() + " --data-dir " + DataDir().string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "script " + big.string() + " is larger than 16 MiB\n");

    // Exactly at the limit: 1 for the hash, the limit less 7 of filler, and 6 for the two newlines
    // and quit. The hash makes the filler a comment.
    const auto atLimit = Write("limit.txt", "#" + std::string(kMaxScriptBytes - 7, 'x') + "\nquit\n");
    EXPECT_EQ(Run("--headless --script " + atLimit.string() + " --data-dir " + DataDir().string()).exitCode,
              0);
}

}  // namespace
}  // namespace pn
