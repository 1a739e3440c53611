/*
 * Checks how logged errors and exceptions become crash records: the splitting of a trace into
 * frames, the recording itself, a reporter that fails, and an exception that ends the program.
 */
#include "platform/PlatformFixture.h"
#include "platform/sdk/reporting/QKExceptionHelper.h"

namespace yard {
namespace {

using CrashReportTest = PlatformFixture;

TEST_F(CrashReportTest, TraceLinesBecomeFrames) {
    // The class ends at the last dot before the method, and the file loses its directories. Where
    // the place is missing or the file unknown, the class stands in as the file and the line is 0,
    // even for the 7 given here. Other lines are dropped.
    EXPECT_THAT(StackTraceParser::ParseStackTraceString("Game.Board.Merge (Piece a) (at games/Board.cpp:42)\n"
                                                        "\nnot a frame\n"
                                                        "Game.Board.Drop (Piece a)\n"
                                                        "Game.Run () (at /<filename unknown>:7)"),
                ElementsAre(StackFrame{"Game.Board", "Merge", "Board.cpp", "42", "Game.Board.Merge (Piece a)"},
                            StackFrame{"Game.Board", "Drop", "Game.Board", "0", ""},
                            StackFrame{"Game", "Run", "Game", "0", "Game.Run ()"}));
}

TEST_F(CrashReportTest, ErrorsAreRecordedWithTheEnginesOwnFrames) {
    Start();
    Log::Warning("Ignored: a warning");
    Log::Error("no such row: 5");
    Guarded([] { Ref<SceneObject>()->Destroy(); });
    const auto crashes = LoggedEvents("crash");
    ASSERT_EQ(crashes.size(), 2u);
    EXPECT_EQ(crashes[0]["name"], "Exception");
    EXPECT_EQ(crashes[0]["reason"], "no such row: 5");
    EXPECT_EQ(crashes[1]["name"], "Error");
    const std::string trace = app.Entries().back().trace;
    EXPECT_EQ(std::ssize(crashes[1]["frames"]), std::ranges::count(trace, '\n')) << trace;
    EXPECT_THAT(JsonText(crashes[1]["frames"]),
                testing::ContainsRegex(R"("class":"detail","method":"ThrowDeadRef","file":"Ref.cpp","line":"[1-9])"));
}

TEST_F(CrashReportTest, AnErrorWhileRecordingIsNotRecorded) {
    Start();
    int records = 0;
    Bridge().Define("recordException", [&](const NativeArgs&) {
        ++records;
        // Logging and throwing inside the recorder must not start another record, yet the second
        // error must still be recorded after the throw.
        Log::Error("the reporter is broken");
        throw std::runtime_error("quite broken");
    });
    Log::Error("first");
    Log::Error("second");
    EXPECT_EQ(records, 2);
}

TEST_F(CrashReportTest, AnExceptionThatEndsTheProgramIsRecordedFirst) {
    Start();
    // An exception leaving a noexcept function calls std::terminate. EXPECT_DEATH runs this in a
    // child process, so the record must outlive that process to be found below.
    const auto escape = []() noexcept { std::rethrow_exception(std::make_exception_ptr(std::range_error("fatal"))); };
    EXPECT_DEATH(escape(), "fatal");
    EXPECT_EQ(LoggedEvents("crash").at(0)["name"], "range_error");
}

}  // namespace
}  // namespace yard
