// Device facts and the picture-name time stamp.

#include "platform/core/Screen.h"
#include "platform/device/DeviceInfo.h"
#include "support/EngineFixture.h"

// Checks that LocalDateTime::Format fills in zero-padded date parts and leaves other text alone,
// so month 3 gives "03" and the lone m of "Slime" stays, and that DeviceInfo reports plausible
// facts about the machine, version, clock and screen.
TEST(DeviceInfoTest, TimeStampFormatsWithZeroPadding) {
    LocalDateTime t{2024, 3, 5, 14, 7, 9};
    EXPECT_EQ(t.Format("yyyy-MM-dd_HH-mm-ss"), "2024-03-05_14-07-09");
    EXPECT_EQ(t.Format("Slime yyyy/MM"), "Slime 2024/03");
    EXPECT_EQ(LocalDateTime{}.Format(""), "");
}

TEST(DeviceInfoTest, FactsArePlausible) {
    EXPECT_GT(DeviceInfo::SystemMemorySizeMB(), 0);
    EXPECT_FALSE(DeviceInfo::ApplicationIdentifier().empty());
    EXPECT_EQ(DeviceInfo::Version(), GLOOP_VERSION);
    LocalDateTime now = DeviceInfo::Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_EQ(DeviceInfo::ScreenWidth(), Screen::width);
}
