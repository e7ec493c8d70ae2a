/*
 * Puts known faults into copies of sound fixture editions and checks that each is told with its
 * file, row and cell. A test changes texts or pictures, then takes one of three ways: loading or
 * reading the edition, which gathers ContentErrors; Edition::CheckSprites, which opens the
 * pictures; or CheckEdition, which prints to a stream and returns 0 or 1. Rows and cells count
 * from 0, the header being row 0, and -1 is passed for a fault that belongs to no single row or
 * cell. The EditionChecker tests that change an edition make and remove their own temporary
 * folders, and those tests silence the log's echo during the check.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "EditionTestSupport.h"
#include "core/EditionChecker.h"
#include "engine/Sprite.h"

namespace {
using coretest::CoreTest;
using coretest::HasError;
using coretest::Replace;
using coretest::WriteText;

class ContentErrorsTest : public CoreTest {};

TEST_F(ContentErrorsTest, EveryFaultOfABrokenEditionIsReportedAtOnce) {
    // Given the rich edition with one fault of each kind
    auto folder = CopyOf("rich");
    Replace(folder / "text/RegionNames_Rich.txt", "NV,Nevada,Nevada", "NV,Nevada,Nevada,Extra");               // language run too long
    // The row is left with five cells, 0 to 4, so the first one missing is cell 5, which is what
    // the error has to name.
    Replace(folder / "text/RegionData_Rich.txt", "OR,S,F,2,-280,200,OE,1,4200000", "OR,S,F,2,-280");         // row too short
    Replace(folder / "text/RegionData_Rich.txt", "WA,S,F,2,-270,260,WS,1,", "WA,S,F,two,-270,260,WS,1,");   // not a decimal
    // The gap is a fault of the whole column and of no one row: with AZ moved to 5, the
    // difficulties skip 4.
    Replace(folder / "text/RegionData_Rich.txt", "AZ,S,F,2,-200,20,AR,2,", "AZ,S,F,2,-200,20,AR,5,");      // a gap in difficulties
    // This one row takes two things with it, the largest city and a trap answer for the capital
    // question, so two errors are expected below.
    Replace(folder / "text/CityNames_Rich.txt", "WA,L,Seattle,Seattle\n", "");                              // missing city entries
    Replace(folder / "text/CityNames_Rich.txt", "CA,L,", "QQ,L,");                                         // a code no region has
    Replace(folder / "text/GameData_Rich.txt", "appStore_AppID,1234567\n", "");                           // missing required key
    // The repeated key is told at its second place, row 9, and the message points back to the
    // first, row 8.
    Replace(folder / "text/GameData_Rich.txt", "menu_Example_Name,CA", "menu_Example_Name,CA\nmenu_Example_Name,NV");  // repeated key
    Replace(folder / "text/GenericStrings.txt", "stateBird,", "stateBirdy,");                              // missing translation key
    std::filesystem::remove(folder / "sprites/flags_UT_flag.png");                                       // missing flag
    std::filesystem::remove(folder / "sprites/seals_AZ_seal.png");                                       // missing required shield
    WriteText(folder / "sprites/outlines_CA_outline.png", "not a picture");

    // When it loads
    ContentErrors errors = core->Load(folder);

    // Then every fault is there with its file, row and cell
    EXPECT_TRUE(HasError(errors, "RegionNames_Rich.txt", 2, 3, "the edition has 2 languages")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "RegionData_Rich.txt", 3, 5, "too few cells")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "RegionData_Rich.txt", 4, 3, "\"two\" is not a decimal")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "RegionData_Rich.txt", -1, 7, "skip 4")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "CityNames_Rich.txt", -1, -1, "\"WA\" has no largest city")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "CityNames_Rich.txt", -1, -1, "\"WA\" has no capital trap answer")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "CityNames_Rich.txt", 2, 0, "no region has the code \"QQ\"")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "GameData_Rich.txt", -1, -1, "missing the key \"appStore_AppID\"")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "GameData_Rich.txt", 9, 0, "\"menu_Example_Name\" is already used in row 8")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "GenericStrings.txt", -1, 0, "missing the key \"stateBird\"")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "sprites/flags_UT_*.png", -1, -1, "no flag picture")) << errors.Report();
    // The unchanged fixture passes the check, so it is the removal of AZ's seal that leaves the
    // region without a shield picture: the seal had met that need.
    EXPECT_TRUE(HasError(errors, "sprites/shields_AZ_*.png", -1, -1, "no shield picture")) << errors.Report();

    // And the checker prints them, with the picture that is not a PNG, and fails
    std::ostringstream out;
    // The checker reads the folder anew, by itself, and unlike the load above it also opens the
    // pictures. That is how the false outline of CA comes to light only here.
    EXPECT_EQ(CheckEdition(folder, out), 1);
    EXPECT_NE(out.str().find("content errors:"), std::string::npos);
    EXPECT_NE(out.str().find("RegionData_Rich.txt, row 4 (line 5), cell 3: the zoom-in scale \"two\" is not a decimal"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("sprites/outlines_CA_outline.png: not a PNG picture"), std::string::npos) << out.str();
}

TEST_F(ContentErrorsTest, PicturesAreOpenedByTheCheckNotByTheStart) {
    // Given an edition with a flag that is text and a seal cut off inside its header
    auto folder = CopyOf("rich");
    WriteText(folder / "sprites/flags_UT_flag.png", "not a picture");
    std::string seal = coretest::ReadText(folder / "sprites/seals_AZ_seal.png");
    // Twenty bytes are the signature (8), the length and name of the first chunk (4 + 4) and the
    // width (4). The height is cut off, so the header cannot be read although the file begins like
    // a PNG.
    WriteText(folder / "sprites/seals_AZ_seal.png", seal.substr(0, 20));

    // When the game reads it, then both are listed as pictures and nothing is reported yet
    ContentErrors errors;
    // Reading goes by the names of the pictures and does not look inside them, so two broken files
    // bring no error yet.
    Edition edition = Edition::Read(folder, errors);
    EXPECT_TRUE(errors.Empty()) << errors.Report();
    std::size_t listed = 0;
    for (const EditionAsset& asset : edition.assets)
        if (asset.kind == EditionAsset::Kind::Sprite && (asset.name == "flags_UT_flag" || asset.name == "seals_AZ_seal")) {
            ++listed;
            // The sprite already knows its file, which is what lets it be opened later.
            EXPECT_EQ(asset.sprite->File(), folder / "sprites" / (asset.name + ".png"));
        }
    EXPECT_EQ(listed, 2u);

    // When the pictures are checked, then exactly those two are reported, by file
    Edition::CheckSprites(folder, errors);
    // The list was empty before the check, so both errors come from it. The count also shows that
    // the other pictures of the fixture pass.
    ASSERT_EQ(errors.Count(), 2u) << errors.Report();
    EXPECT_TRUE(HasError(errors, "sprites/flags_UT_flag.png", -1, -1, "not a PNG picture")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "sprites/seals_AZ_seal.png", -1, -1, "not a PNG picture")) << errors.Report();
}

TEST_F(ContentErrorsTest, TheCheckTellsAPictureOfNoSizeAHugeOneAndACutOneApart) {
    auto folder = CopyOf("rich");
    std::string flag = coretest::ReadText(folder / "sprites/flags_UT_flag.png");
    // Returns the flag with another size written over its header: the width in bytes 16 to 19 and
    // the height in bytes 20 to 23, highest byte first. 100000 is 0x000186A0 and becomes 00 01 86
    // A0. The chunk's checksum is left as it was, so the claimed size has to be told before a
    // decoder refuses the file for that.
    auto withSize = [&](std::uint32_t width, std::uint32_t height) {
        std::string png = flag;
        for (int i = 0; i < 4; ++i) {
            png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
            png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
        }
        return png;
    };
    // This would be ten thousand million pixels, or 40 GB at four bytes each, so the claim has to
    // be refused before memory is taken for it.
    WriteText(folder / "sprites/flags_UT_flag.png", withSize(100000, 100000));
    WriteText(folder / "sprites/flags_NV_flag.png", withSize(0, 0));
    // Half of the file still has a whole header with a sensible size. Only decoding the picture
    // shows that its end is missing.
    WriteText(folder / "sprites/flags_CA_flag.png", flag.substr(0, flag.size() / 2));
    ContentErrors errors;
    Edition::CheckSprites(folder, errors);
    EXPECT_TRUE(HasError(errors, "sprites/flags_UT_flag.png", -1, -1, "claims 100000 x 100000 pixels")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "sprites/flags_NV_flag.png", -1, -1, "claims 0 x 0 pixels")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "sprites/flags_CA_flag.png", -1, -1, "damaged or cut short")) << errors.Report();
    EXPECT_EQ(errors.Count(), 3u) << errors.Report();
}

TEST(EditionChecker, AnEditionWithoutItsTablesIsToldOnceAPiece) {
    // Given an edition folder with its manifest and an empty text folder
    auto folder = std::filesystem::temp_directory_path() / ("geoquiz-empty-edition-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "text");
    coretest::WriteText(folder / "edition.json", R"({"productName": "Empty", "identifier": "org.example.empty"})");
    engine::Log::SetEcho(false);
    std::ostringstream out;
    EXPECT_EQ(CheckEdition(folder, out), 1);
    engine::Log::SetEcho(true);
    // Then each missing table is one error, and none of the keys it would have held is listed
    EXPECT_NE(out.str().find("6 content errors"), std::string::npos) << out.str();
    // Listing every key of a table that is not there would bury the one error that matters.
    EXPECT_EQ(out.str().find("missing the key"), std::string::npos) << out.str();
    // The checks above are EXPECTs, which go on after a failure, so the folder is removed even
    // then. An ASSERT would return early and leave it behind.
    std::filesystem::remove_all(folder);
}

TEST_F(ContentErrorsTest, MoreFaultsOfTheOtherFiles) {
    auto folder = CopyOf("continents");
    Replace(folder / "text/RegionGroups_World.txt", "africa,TD NG,", "africa,TD NG QQ,");
    // Cutting the row after the zoom leaves cells 0 to 4, so cell 5, the first name, is the one
    // told as missing.
    Replace(folder / "text/RegionGroups_World.txt", "southAmerica,BR AR,20,-55,1.8,South America,Südamerika,Sudamérica,,,",
            "southAmerica,BR AR,20,-55,1.8");
    Replace(folder / "text/ExtraZoomGroups_World.txt", "euWest", "ZZWest");
    // An area's index has to equal its place in the list, so 60 at place 6 is a fault even though
    // no other area uses that number.
    Replace(folder / "text/MapCoordinates_World.json", "\"index\": 6", "\"index\": 60");
    Replace(folder / "text/MapCoordinates_World.json", "\"abbr\": \"BR\"", "\"abbr\": \"QQ\"");
    // The header is row 0 and "Klingon" stands in its cell 2, where a language is expected.
    Replace(folder / "text/RegionNames_World.txt", "Code,English,German,Spanish", "Code,English,Klingon,Spanish");
    Replace(folder / "text/RegionData_World.txt", "FR,C_un,", "FR,Cp,");  // a country part needs a bracketed key
    // The comma goes with the entry, so the manifest stays valid JSON and the fault is the missing
    // name and not a broken file.
    Replace(folder / "edition.json", "\"productName\": \"Orvendale\",", "");
    ContentErrors errors = core->Load(folder);
    EXPECT_TRUE(HasError(errors, "RegionGroups_World.txt", 3, 1, "no region has the code \"QQ\"")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "RegionGroups_World.txt", 4, 5, "too few cells")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "MapCoordinates_World.json", -1, -1, "values[6]: the index 60 must be the area's position 6")) << errors.Report();
    // An area of no region is inactive land; a region without an area has no place on the globe.
    EXPECT_TRUE(HasError(errors, "MapCoordinates_World.json", -1, -1, "the region \"BR\" has no area")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "RegionNames_World.txt", 0, 2, "\"Klingon\" is not a language")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "RegionData_World.txt", 1, 0, "a country part needs a code ending in a translation key")) << errors.Report();
    EXPECT_TRUE(HasError(errors, "edition.json", -1, -1, "\"productName\"")) << errors.Report();
    // Without the world edition's name there are no short keys, so the extra zoom group finds none.
    EXPECT_TRUE(HasError(errors, "ExtraZoomGroups_World.txt", 1, 0, "short key \"ZZ\"")) << errors.Report();
}

TEST_F(ContentErrorsTest, TheCheckReadsTheMapTemplatesAndTheRegionTypes) {
    // Given an edition whose map template is not JSON and whose region rows have a type of no
    // kind and a cell too many
    auto folder = CopyOf("rich");
    WriteText(folder / "templates/Map_Rich/map.json", "{ not json");
    coretest::Replace(folder / "text/RegionData_Rich.txt", "CA,S,F,2,-300,100,CF,0,39000000", "CA,Q,F,2,-300,100,CF,0,39000000");
    // A full row has nine cells, 0 to 8, so the added one is cell 9.
    coretest::Replace(folder / "text/RegionData_Rich.txt", "NV,S,F,2,-250,80,NE,0,3100000", "NV,S,F,2,-250,80,NE,0,3100000,extra");

    // Then the check reports each with its file, row and cell
    std::ostringstream out;
    EXPECT_EQ(CheckEdition(folder, out), 1);
    // All three come from one run: a template that cannot be parsed does not keep the checker from
    // going through the table.
    for (const char* fault : {"templates/Map_Rich/map.json: map.json is not a JSON object",
                              "RegionData_Rich.txt, row 1 (line 2), cell 1: the region type \"Q\" is none of",
                              "RegionData_Rich.txt, row 2 (line 3), cell 9: too many cells"})
        EXPECT_NE(out.str().find(fault), std::string::npos) << fault << " not in\n" << out.str();
}

TEST_F(ContentErrorsTest, ArbitraryBytesInEveryFileNeverCrashTheLoad) {
    auto folder = CopyOf("rich");
    // The noise mixes bytes that are not UTF-8, different line ends, a control character, brackets
    // that do not match and rows of empty cells. The zero bytes are added as a counted string,
    // because a literal would end at the first of them.
    std::string noise = "\xff\xfe,,\r\n\n,\x01,((,)\n" + std::string(3, '\0') + ",,,,,,,,,,,,,,\n\n";
    for (const auto& entry : std::filesystem::directory_iterator(folder / "text")) WriteText(entry.path(), noise);
    ContentErrors errors = core->Load(folder);
    // Which errors come is left open. The load has to return and must not take such a folder for a
    // sound edition.
    EXPECT_FALSE(errors.Empty());
}

TEST(EditionChecker, SoundEditionsPrintOneLine) {
    struct Case {
        const char* fixture;
        const char* summary;
    } cases[] = {
        {"rich", "Rich Fixture: 7 states, 1 group, 2 languages (English French), 9 topics; seals, birds, flowers, credits, flag outlines, shield outlines, postal codes\n"},
        {"continents", "Orvendale: 8 countries, 4 groups, 3 languages (English German Spanish), 7 topics; coats of arms, postal codes\n"},
        {"single", "Single Fixture: 3 cantons, 1 group, 3 languages (German French Italian), 6 topics; postal codes, no map (find-on-map and map pictures show nothing)\n"},
    };
    engine::Log::SetEcho(false);
    for (const Case& c : cases) {
        std::ostringstream out;
        // The fixtures are checked where they lie, as the check is expected to read only.
        EXPECT_EQ(CheckEdition(coretest::Fixture(c.fixture), out), 0) << out.str();
        // The whole output is compared, with its line end, so a sound edition must not print a
        // warning or a second line either.
        EXPECT_EQ(out.str(), c.summary);
    }
    engine::Log::SetEcho(true);
}

TEST(EditionChecker, AKeyTheGameAsksForLaterMustBeInEveryLanguage) {
    auto folder = std::filesystem::temp_directory_path() / ("geoquiz-checker-" + std::to_string(::getpid()));
    // Copying without leave to overwrite fails on files that exist, so a folder left by an earlier
    // process with the same id has to go first.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(coretest::Fixture("single"), folder, std::filesystem::copy_options::recursive);
    Replace(folder / "text/GenericStrings.txt", "nextLevel,", "nextLevelX,");
    // The row keeps its key and its German string. Cells 2 and 3, French and Italian, are gone,
    // and the error for the first of them names the language. The line break in front ties the
    // search to the start of a row.
    Replace(folder / "text/GenericStrings.txt", "\nlastFive,Letzte fünf,Cinq derniers,Ultimi cinque", "\nlastFive,Letzte fünf");
    engine::Log::SetEcho(false);
    std::ostringstream out;
    EXPECT_EQ(CheckEdition(folder, out), 1);
    engine::Log::SetEcho(true);
    EXPECT_NE(out.str().find("text/GenericStrings.txt, cell 0: missing the key \"nextLevel\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("cell 2: the key \"lastFive\" has no string in French"), std::string::npos) << out.str();
    std::filesystem::remove_all(folder);
}

TEST(EditionChecker, TheGlobeFileIsReadAndMustAgreeWithTheEdition) {
    struct Case {
        std::string from, to;
        const char* message;
    };
    // The code is padded with zero bytes to eight. The length is given because a literal alone
    // would stop at the first zero and could match the two letters elsewhere in the file. Both
    // replacements are as long as what they replace, so the bytes after them keep their places.
    const Case cases[] = {
        {std::string("XK\0\0\0\0\0\0", 8), std::string("QQ\0\0\0\0\0\0", 8), "globe.bin: MARK: no region has the code \"QQ\""},
        {"GQGLOBE1", "GQGLOBE9", "globe.bin: not a globe file"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so the first fault is not still in the file when the
        // second is tried.
        auto folder = std::filesystem::temp_directory_path() / ("geoquiz-checker-globe-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::copy(coretest::Fixture("continents"), folder, std::filesystem::copy_options::recursive);
        Replace(folder / "templates/Globe_World/globe.bin", c.from, c.to);
        engine::Log::SetEcho(false);
        std::ostringstream out;
        EXPECT_EQ(CheckEdition(folder, out), 1);
        engine::Log::SetEcho(true);
        EXPECT_NE(out.str().find(std::string("templates/Globe_World/") + c.message), std::string::npos) << out.str();
        std::filesystem::remove_all(folder);
    }
}

TEST(EditionChecker, AFolderThatIsNoEdition) {
    engine::Log::SetEcho(false);
    std::ostringstream out;
    // A path that does not exist is told like any other fault, with a message and the result 1,
    // and does not end in an exception.
    EXPECT_EQ(CheckEdition("/nonexistent/edition", out), 1);
    engine::Log::SetEcho(true);
    EXPECT_NE(out.str().find("is not a folder"), std::string::npos) << out.str();
}

}  // namespace
