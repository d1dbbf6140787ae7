/*
 * Hands argument lists to parseOptions() and checks what comes back: an empty error with the
 * values read, or an error whose exact wording names the mistake. The lists begin with the first
 * flag, without a program name. Numbers are tried at the edges of their ranges, where a narrower
 * integer type or a lenient parser would give another value.
 */
#include "monkey_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace monkey {
namespace {

TEST(MonkeyOptions, NoArgumentsPlayTheDefaultRun) {
    const ParsedOptions parsed = parseOptions({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.events, 200000);
    EXPECT_EQ(parsed.options.seed, 1u);
}

// A 32-bit long once cut every seed above 2147483647 down to it, so such a seed played another
// game on 32-bit ARM than on a 64-bit machine.
TEST(MonkeyOptions, EverySeedTheGeneratorTakesIsReadWhole) {
    struct Case {
        const char* text;
        std::uint32_t seed;
    };
    // The seeds lie on both sides of 2147483647, the top of a signed 32-bit number, and end at
    // 4294967295, the top of std::uint32_t.
    for (const Case& c : {Case{"0", 0u}, Case{"17", 17u}, Case{"2147483647", 2147483647u},
                          Case{"2147483648", 2147483648u}, Case{"3000000000", 3000000000u},
                          Case{"4294967295", 4294967295u}}) {
        const ParsedOptions parsed = parseOptions({"--seed", c.text});
        EXPECT_EQ(parsed.error, "") << c.text;
        EXPECT_EQ(parsed.options.seed, c.seed) << c.text;
    }
}

TEST(MonkeyOptions, EventsAreReadWholeUpToTheLargestA32BitLongHolds) {
    for (const char* text : {"0", "20000", "2147483647"}) {
        const ParsedOptions parsed = parseOptions({"--events", text});
        EXPECT_EQ(parsed.error, "") << text;
        // Printed back as text, a count that was wrapped or cut down would show other digits.
        EXPECT_EQ(std::to_string(parsed.options.events), text);
    }
}

// A number that is not one, or one out of range, is refused and named, never cut down to a
// number that fits (which would play another game without a word).
TEST(MonkeyOptions, ABadNumberIsRefusedWithTheFlagItsRangeAndTheText) {
    struct Case {
        const char* flag;
        const char* text;
        const char* error;
    };
    const char* const seedRange = "--seed wants a whole number from 0 to 4294967295, not ";
    const char* const eventsRange = "--events wants a whole number from 0 to 2147483647, not ";
    for (const Case& c : {
             // 4294967296 is one past the range; 18446744073709551616 is 2 to the 64th, which
             // unsigned 64-bit arithmetic would wrap to 0, a valid seed. Signs, leading spaces,
             // trailing characters and "0x10" are taken whole or in part by functions such as
             // strtol, so refusing them needs a check of the entire text.
             Case{"--seed", "4294967296", seedRange},
             Case{"--seed", "18446744073709551616", seedRange},
             Case{"--seed", "-1", seedRange},
             Case{"--seed", "+5", seedRange},
             Case{"--seed", " 5", seedRange},
             Case{"--seed", "5 ", seedRange},
             Case{"--seed", "12abc", seedRange},
             Case{"--seed", "0x10", seedRange},
             Case{"--seed", "", seedRange},
             Case{"--events", "2147483648", eventsRange},
             Case{"--events", "1e6", eventsRange},
         }) {
        const ParsedOptions parsed = parseOptions({c.flag, c.text});
        EXPECT_EQ(parsed.error, std::string(c.error) + "\"" + c.text + "\"");
    }
}

TEST(MonkeyOptions, OtherMistakesAreNamed) {
    EXPECT_EQ(parseOptions({"--seed"}).error, "--seed has no value");
    EXPECT_EQ(parseOptions({"--colour", "red"}).error, "unknown flag --colour");
    // An unknown flag is named as unknown even when its value is missing too.
    EXPECT_EQ(parseOptions({"--colour"}).error, "unknown flag --colour");
    // "3" is used up as the seed, so "17" stands where a flag is due.
    EXPECT_EQ(parseOptions({"--seed", "3", "17"}).error, "unknown flag 17");
    EXPECT_EQ(parseOptions({"--size", "96x128x"}).error,
              "--size wants WIDTHxHEIGHT, each from 1 to 8192, not \"96x128x\"");
    EXPECT_EQ(parseOptions({"--size", "0x128"}).error,
              "--size wants WIDTHxHEIGHT, each from 1 to 8192, not \"0x128\"");
}

TEST(MonkeyOptions, ReadsEveryFlag) {
    // The event count and seed differ from the defaults, and no two values are alike, so a value
    // left unread or stored in another's field shows up.
    const ParsedOptions parsed = parseOptions({"--events", "500", "--seed", "9", "--resources", "r",
                                               "--log", "l.txt", "--size", "192x256"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.events, 500);
    EXPECT_EQ(parsed.options.seed, 9u);
    EXPECT_EQ(parsed.options.resources, "r");
    EXPECT_EQ(parsed.options.logFile, "l.txt");
    EXPECT_EQ(parsed.options.width, 192);
    EXPECT_EQ(parsed.options.height, 256);
}

}  // namespace
}  // namespace monkey
