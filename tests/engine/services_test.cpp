/*
 * Checks the small services around the engine: finding files, passing notifications and showing
 * messages through the log. The file tests use the fixture's engine and resource folder, while the
 * others build their own objects and need no engine. Results are observed through returned paths,
 * counters changed by handlers, and captured log lines.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/message_box.h"
#include "engine/notifications.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

TEST_F(EngineTest, TheWritablePathEndsInASlashAndExists) {
    const std::string& path = engine().files().writablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(EngineTest, AnUnwritableFolderIsReportedOnce) {
    // Lines logged while the fixture was set up are dropped, so the count below belongs to this
    // constructor alone.
    log.clear();
    Files files({}, "/proc/tinselfit-cannot-write-here");
    EXPECT_EQ(log.lines().size(), 1u);
    // The path is kept, with its closing slash, even though the folder could not be made.
    EXPECT_EQ(files.writablePath(), "/proc/tinselfit-cannot-write-here/");
}

TEST_F(EngineTest, AResourceResolvesToItsFileInTheResourceFoldersOrToNothing) {
    std::fclose(std::fopen(resources.file("here.mp3").c_str(), "wb"));
    EXPECT_EQ(engine().files().fullPath("here.mp3"), resources.file("here.mp3"));
    EXPECT_TRUE(engine().files().exists("here.mp3"));
    // A missing file, an absolute path, a path climbing out of the folder and an empty name must
    // all give an empty path, even where a file exists at the place named.
    for (const std::string name : {"nowhere.png", "/etc/hostname", "../here.mp3", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(engine().files().fullPath(name), "");
        EXPECT_FALSE(engine().files().exists(name));
    }
}

// An observer is known by its address, so the values of a and b do not matter. The first post
// reaches both, the second only b, and the last two nobody, which gives a, b, b.
TEST(NotificationsTest, ObserversHearWhatIsPostedUnderTheirNameUntilTheyStop) {
    Notifications notifications;
    std::vector<std::string> heard;
    int a = 0, b = 0;
    notifications.addObserver(&a, "event_come_to_foreground", [&](void*) { heard.push_back("a"); });
    notifications.addObserver(&b, "event_come_to_foreground", [&](void*) { heard.push_back("b"); });
    notifications.addObserver(&b, "other", [&](void*) { heard.push_back("other"); });
    notifications.post("event_come_to_foreground");
    notifications.removeObserver(&a, "event_come_to_foreground");
    notifications.post("event_come_to_foreground");
    notifications.removeAllObservers(&b);
    notifications.post("event_come_to_foreground");
    notifications.post("other");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "b"}));
}

// The handler removes itself and b, then adds a new handler, all while the post is still running.
// The first post must end at 1: reaching b would add 10, and reaching the new handler 100. The
// second post finds just the new one, giving 1 + 100 = 101.
TEST(NotificationsTest, AHandlerMayStopObservingDuringAPost) {
    Notifications notifications;
    int a = 0, b = 0;
    int calls = 0;
    notifications.addObserver(&a, "n", [&](void*) {
        ++calls;
        notifications.removeAllObservers(&a);
        notifications.removeAllObservers(&b);
        notifications.addObserver(&a, "n", [&](void*) { calls += 100; });
    });
    notifications.addObserver(&b, "n", [&](void*) { calls += 10; });
    notifications.post("n");
    EXPECT_EQ(calls, 1);
    notifications.post("n");
    EXPECT_EQ(calls, 101);
}

TEST(MessageBoxTest, TheLogMessageBoxWritesOneInfoLine) {
    CapturingLogSink sink;
    ScopedLogSink scope(sink);
    LogMessageBox box;
    // Both arguments are the same text, so the expected line does not tell which of them is
    // written first.
    box.show("AdColony ad Available", "AdColony ad Available");
    EXPECT_EQ(sink.lines(),
              std::vector<std::string>{
                  "I/engine: message box: AdColony ad Available: AdColony ad Available"});
}

}  // namespace
}  // namespace engine
