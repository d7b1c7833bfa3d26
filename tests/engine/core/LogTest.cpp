/*
 * Logs one line of ten million bytes, then a short one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using engine::Log;

TEST(Log, AHugeLineIsClippedBetweenCharactersAndSaysHowMuchWasLeftOut) {
    Log::SetEcho(false);
    Log::Clear();
    // 2-byte characters, so that byte 4096 falls inside one.
    std::string huge = "x";
    for (int i = 0; i < 5'000'000; ++i) huge += "\xc3\xa9";
    Log::Error(huge);
    const std::string& line = Log::Lines().back().text;
    EXPECT_LT(line.size(), 4200u);
    EXPECT_EQ(line.rfind("x\xc3\xa9", 0), 0u);
    // The text is 10,000,001 bytes; "x" and 2047 whole pairs make 4095, since one more would pass
    // 4096, leaving 9,995,906.
    EXPECT_NE(line.find("... (9995906 bytes more)"), std::string::npos) << line.substr(line.size() - 40);
    Log::Info("short");
    EXPECT_EQ(Log::Lines().back().text, "short");
}
