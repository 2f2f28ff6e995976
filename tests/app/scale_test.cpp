// The scale factors from the environment, rounded to whole ones as Qt rounds the screen's own.
#include <gtest/gtest.h>

#include "app/scale.h"

namespace trevalo {
namespace {

TEST(WholeScaleFactors, RoundEveryFactorAsTheScreensFactorIsRounded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"},
        {"1.25", "1"},
        {"1.5", "2"},
        {"1.75", "2"},
        {"2", "2"},
        {"2.5", "3"},
        {"3", "3"},
        {"0.75", "1"},                               // never below 1
        {"1.5;1.25", "2;1"},                         // one per screen, in order
        {"DP-1=1.5;HDMI-1=2.5", "DP-1=2;HDMI-1=3"},  // by screen name
        {"", ""},
        {"big", "big"},
        {"-2", "-2"},  // not factors: left to Qt
    };
    for (const auto& [given, rounded] : cases) EXPECT_EQ(WholeScaleFactors(given), QByteArray(rounded)) << given;
}

}  // namespace
}  // namespace trevalo
