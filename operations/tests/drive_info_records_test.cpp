// The drive-information records' bounded name lists and the holder's freeing function.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "drive_info.h"
#include "memory_safety.h"

namespace
{
// Fills the list through the add function alone, so entries and counter move together. Once full,
// a further add must return false and leave both the count and the stored names as they were.
TEST(DriveInfoLists, FeaturesKeepOrderAndStopAtSixty)
{
    sasSataDeviceInformation info;
    memset(&info, 0, sizeof(info));
    for (unsigned i = 0; i < MAX_FEATURES; ++i)
        ASSERT_TRUE(add_Feature_To_Supported_List(info.featuresSupported, &info.featureCount,
                                                  ("F" + std::to_string(i)).c_str()));
    EXPECT_EQ(info.featureCount, MAX_FEATURES);
    EXPECT_FALSE(add_Feature_To_Supported_List(info.featuresSupported, &info.featureCount, "extra"));
    EXPECT_EQ(info.featureCount, MAX_FEATURES);
    for (unsigned i = 0; i < MAX_FEATURES; ++i)
        EXPECT_EQ(std::string(info.featuresSupported[i]), "F" + std::to_string(i));
}

// The name of the last entry, ACS-39, also fixes MAX_SPECS at 40: changing that limit breaks the
// string comparison below.
TEST(DriveInfoLists, SpecificationsStopAtForty)
{
    sasSataDeviceInformation info;
    memset(&info, 0, sizeof(info));
    for (unsigned i = 0; i < MAX_SPECS; ++i)
        ASSERT_TRUE(add_Specification_To_Supported_List(info.specificationsSupported, &info.specificationCount,
                                                        ("ACS-" + std::to_string(i)).c_str()));
    EXPECT_FALSE(add_Specification_To_Supported_List(info.specificationsSupported, &info.specificationCount, "x"));
    EXPECT_EQ(info.specificationCount, MAX_SPECS);
    EXPECT_STREQ(info.specificationsSupported[MAX_SPECS - 1], "ACS-39");
}

TEST(DriveInfoLists, LongNamesAreCutToFitTheEntry)
{
    sasSataDeviceInformation info;
    memset(&info, 0, sizeof(info));
    // Sixty characters must exceed both entry lengths for the cut to show. An overlong name still
    // counts as added, and what remains is the length limit minus one, which leaves a byte for the
    // terminator.
    const std::string sixty(60, 'n');
    ASSERT_TRUE(add_Feature_To_Supported_List(info.featuresSupported, &info.featureCount, sixty.c_str()));
    ASSERT_TRUE(
        add_Specification_To_Supported_List(info.specificationsSupported, &info.specificationCount, sixty.c_str()));
    EXPECT_EQ(std::string(info.featuresSupported[0]), sixty.substr(0, MAX_FEATURE_LENGTH - 1));
    EXPECT_EQ(std::string(info.specificationsSupported[0]), sixty.substr(0, MAX_SPEC_LENGTH - 1));
}

// Each pointer is nulled in turn while the others stay valid, so one missing check cannot hide
// behind another. The shared counter must still be zero after all four refusals.
TEST(DriveInfoLists, NullArgumentsAreRefused)
{
    nvmeDeviceInformation info;
    memset(&info, 0, sizeof(info));
    EXPECT_FALSE(add_Feature_To_Supported_List(nullptr, &info.controllerFeatureCount, "a"));
    EXPECT_FALSE(add_Feature_To_Supported_List(info.controllerFeatures, nullptr, "a"));
    EXPECT_FALSE(add_Feature_To_Supported_List(info.controllerFeatures, &info.controllerFeatureCount, nullptr));
    EXPECT_FALSE(add_Specification_To_Supported_List(nullptr, &info.controllerFeatureCount, "a"));
    EXPECT_EQ(info.controllerFeatureCount, 0);
}

TEST(DriveInfoRecords, FreeingTwiceFreesOnce)
{
    auto* record = static_cast<deviceInformationRecord*>(safe_calloc(1, sizeof(deviceInformationRecord)));
    ASSERT_NE(record, nullptr);
    safe_free_drive_info(&record);
    EXPECT_EQ(record, nullptr);
    // The first call has set the pointer to null, so a repeat has nothing left to release. The
    // next line goes one level further and passes no pointer variable at all.
    safe_free_drive_info(&record);
    safe_free_drive_info(nullptr);
    // Pins the record's alignment at 8, so a change in layout or packing that alters it fails
    // here.
    EXPECT_EQ(alignof(deviceInformationRecord), 8u);
}
} // namespace
