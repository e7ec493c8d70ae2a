#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Region.h"
#include "core/ZoomGroup.h"

namespace {

TEST(ZoomGroup, CoversItsOwnRegionsAndLookAlikesOfTheirCodes) {
    // Given a zoom group of two of three regions
    Region ca("CA"), nv("NV"), tx("TX");
    ZoomGroup group{ZoomParameters(), ZoomParameters()};
    group.SetRegions({&nv, &ca});

    // Then it covers them in any order, and nothing wider
    EXPECT_TRUE(group.IsValidForRegions({}));
    EXPECT_TRUE(group.IsValidForRegions({&ca, &nv}));
    EXPECT_FALSE(group.IsValidForRegions({&ca, &tx}));
    EXPECT_FALSE(group.IsValidForRegions({&ca, nullptr}));

    // And a region built apart under a member's code counts as that member
    Region copyOfNevada("NV"), unknown("XX");
    EXPECT_TRUE(group.IsValidForRegions({&copyOfNevada, &ca}));
    EXPECT_FALSE(group.IsValidForRegions({&unknown}));

    // When its regions are replaced, the old ones no longer count
    group.SetRegions({&tx});
    EXPECT_FALSE(group.IsValidForRegions({&copyOfNevada}));
    EXPECT_TRUE(group.IsValidForRegions({&tx}));
}

}  // namespace
