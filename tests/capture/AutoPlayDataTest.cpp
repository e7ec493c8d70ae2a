// Reading the capture data: whole numbers, the older form of the location keys, and the list of
// what a script needs that the data lacks.
#include <gtest/gtest.h>

#include "capture/AutoPlayData.h"
#include "core/CsvDictionary.h"
#include "engine/Log.h"

namespace {

// One table serves all the cases. "l_Q2" is there only under its older key, "l_Q3" holds a single
// name, and "l_Q4" and "l_Q9" are there under neither form. Each test keeps its own copy in a
// local declared before the AutoPlayData that gets its address, so the table outlives its reader.
CsvDictionary Table() {
    CsvDictionary table;
    table.Add("levelLimit", {"3"});
    table.Add("m3_scrollerNum", {" 2 "});
    table.Add("m3_clickedRegionPos", {"first"});
    table.Add("negative", {"-1"});
    table.Add("empty", {});
    table.Add("l_Q1", {"Colorado", "Utah"});
    table.Add("locations_Q2", {"Ohio", "Ohio"});
    table.Add("l_Q3", {"Ohio"});
    return table;
}

TEST(AutoPlayData, NumbersAreWholeNumbersOrNothing) {
    CsvDictionary table = Table();
    AutoPlayData data(&table);
    EXPECT_EQ(data.Int("levelLimit"), 3);
    // The cell is " 2 ", so the blanks around a number have to be dropped before it is read.
    EXPECT_EQ(data.Int("m3_scrollerNum"), 2);
    EXPECT_FALSE(data.Int("m3_clickedRegionPos"));
    EXPECT_FALSE(data.Int("empty"));
    EXPECT_FALSE(data.Int("absent"));
    // A reader made without a table answers as if the key were absent.
    EXPECT_FALSE(AutoPlayData(nullptr).Get("levelLimit"));
}

TEST(AutoPlayData, ALocationKeyFallsBackToItsOlderForm) {
    CsvDictionary table = Table();
    AutoPlayData data(&table);
    EXPECT_EQ(AutoPlayData::LocationFallbackKey("l_Q12"), "locations_Q12");
    EXPECT_EQ(data.LocationValues("l_Q1"), (std::vector<std::string>{"Colorado", "Utah"}));
    // There is no "l_Q2" in the table, so the values come from "locations_Q2". The repeated "Ohio"
    // is kept: the list is handed on as it stands.
    EXPECT_EQ(data.LocationValues("l_Q2"), (std::vector<std::string>{"Ohio", "Ohio"}));
    EXPECT_FALSE(data.LocationValues("l_Q4"));
}

TEST(AutoPlayData, EveryFaultOfTheNeededKeysIsToldAtOnce) {
    CsvDictionary table = Table();
    AutoPlayData data(&table);
    // Three of the five keys are at fault, told in the order asked. " 2 " passes, while "-1" is
    // refused although it is a whole number.
    std::vector<std::string> numbers = data.CheckNumbers({"levelLimit", "m3_scrollerNum", "m3_clickedRegionPos", "negative", "absent"});
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_NE(numbers[0].find("\"m3_clickedRegionPos\" holds \"first\""), std::string::npos) << numbers[0];
    EXPECT_NE(numbers[1].find("\"negative\""), std::string::npos);
    EXPECT_NE(numbers[2].find("\"absent\" is missing"), std::string::npos);
    // "l_Q2" passes through its older form, even with the same name twice. "l_Q3" fails for
    // holding one name, and "l_Q9" because neither form exists.
    std::vector<std::string> locations = data.CheckLocationKeys({"l_Q1", "l_Q2", "l_Q3", "l_Q9"});
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_NE(locations[0].find("\"l_Q3\" names 1 regions"), std::string::npos) << locations[0];
    EXPECT_NE(locations[1].find("nor is there \"locations_Q9\""), std::string::npos) << locations[1];
}

TEST(AutoPlayData, NamesNoRegionHasAreLoggedAndSkipped) {
    // The address is a mere marker that is compared and not followed. It differs from null, so a
    // found region can be told from the lookup's miss.
    Region* colorado = reinterpret_cast<Region*>(0x10);
    auto lookup = [colorado](std::string_view name) { return name == "Colorado" ? colorado : nullptr; };
    engine::Log::ClearRecent();
    // The lookup compares whole names, so " Colorado " is found only if it is trimmed first.
    // "Atlantis" leaves no null entry in the result.
    std::vector<Region*> regions = AutoPlayData::ResolveRegions({"Atlantis", " Colorado "}, lookup);
    EXPECT_EQ(regions, std::vector<Region*>{colorado});
    bool logged = false;
    for (const engine::LogEntry& entry : engine::Log::Recent()) logged = logged || entry.message == "Couldn't parse region 'Atlantis'";
    EXPECT_TRUE(logged);
}

}  // namespace
