/*
 * An armature is created at scale 1, or 1.14 when the tablet flag is set; the flag is read at each
 * creation, and an unknown name gives null.
 */
#include "framework/core/ZUVOArmaturesHelper.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVO_GameData.h"
#include "tests/support/EngineTest.h"

using Armatures = EngineTest;

TEST_F(Armatures, AreLargerOnATablet) {
    ZUVO_GameData::getInstance();
    for (const auto& [isTablet, scale] : {std::pair{false, 1.0f}, {true, 1.14f}}) {
        ZUVODataManagers::getInstance()->setIsAIpadDevice(isTablet);
        EXPECT_EQ(ZUVOArmaturesHelper::createArmature("ClearAllArmature")->scale(), scale);
    }
    EXPECT_FALSE(ZUVOArmaturesHelper::createArmature("Absent"));
}
