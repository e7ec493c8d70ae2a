/*
 * Checks the readers that turn text assets into data, from the CsvText helpers up to the
 * dictionary, city name and map coordinate readers built for whole files. The texts are written in
 * the tests, so no file is opened. The whole-file readers add their faults to a ContentErrors
 * object passed in by the caller and still return what they could read, so the tests look at both
 * the result and the errors. Rows and cells in errors are counted from 0, the heading being row 0.
 */
#include <gtest/gtest.h>

#include "core/CityNames.h"
#include "core/CsvText.h"
#include "core/MapCoordinate.h"
#include "core/Utilities.h"

namespace {

// TrimEnd leaves leading blanks alone and Trim takes both ends. Tabs, carriage returns and line
// feeds count as blanks, and a space inside the text stays.
TEST(CsvText, TrimsOnlyWhereAsked) {
    struct Case {
        const char* text;
        const char* trimEnd;
        const char* trim;
    } cases[] = {
        {"  CA \r", "  CA", "CA"},
        {"\tName\t", "\tName", "Name"},
        {"", "", ""},
        {" \r\n ", "", ""},
        {"a b ", "a b", "a b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvText::TrimEnd(c.text), c.trimEnd) << c.text;
        EXPECT_EQ(CsvText::Trim(c.text), c.trim) << c.text;
    }
}

TEST(CsvText, RowsEndAtLineFeedsAndLoseTheirCarriageReturn) {
    // The text ends with a line feed, so one empty row follows the last real one. Readers have to
    // expect it.
    EXPECT_EQ(CsvText::SplitRows("a,b\r\nc,d\r\n"), (std::vector<std::string>{"a,b", "c,d", ""}));
    // A carriage return is dropped only at the end of a row, not in the middle.
    EXPECT_EQ(CsvText::SplitRows("a\rb"), (std::vector<std::string>{"a\rb"}));
    // Empty cells are kept because their position matters: "x,,y," has four cells. The list split
    // below drops empty parts, so double spaces do no harm.
    EXPECT_EQ(CsvText::SplitCells("x,,y,"), (std::vector<std::string>{"x", "", "y", ""}));
    EXPECT_EQ(CsvText::SplitList(" CA  NV OR\r"), (std::vector<std::string>{"CA", "NV", "OR"}));
}

TEST(CsvText, ViewSplitsMatchTheCopiesAndRefillTheirVector) {
    // The vector starts with leftover words to show that SplitInto replaces the contents and does
    // not append to them.
    std::vector<std::string_view> parts{"left", "over", "from", "before"};
    CsvText::SplitInto("x,,y,", CsvText::Comma, parts);
    EXPECT_EQ(parts, (std::vector<std::string_view>{"x", "", "y", ""}));
    CsvText::SplitInto("", CsvText::Comma, parts);
    // An empty text is one empty cell, not zero cells.
    EXPECT_EQ(parts, (std::vector<std::string_view>{""}));
    EXPECT_EQ(CsvText::SplitRowViews("a,b\r\nc\r\n"), (std::vector<std::string_view>{"a,b", "c", ""}));
    // Only spaces separate list items, so the tab stays inside "NV\tOR". The views point into the
    // text passed in, which must outlive them; here it is a literal.
    EXPECT_EQ(CsvText::SplitListViews(" CA  NV\tOR \r"), (std::vector<std::string_view>{"CA", "NV\tOR"}));
    EXPECT_TRUE(CsvText::SplitListViews("   ").empty());
}

TEST(CsvText, NumbersUseThePointAndAcceptSurroundingBlanks) {
    EXPECT_EQ(CsvText::ParseFloat(" -2.5 "), -2.5f);
    EXPECT_EQ(CsvText::ParseFloat("+3"), 3.f);
    EXPECT_EQ(CsvText::ParseFloat("1e2"), 100.f);
    // The whole text has to be a finite number: a decimal comma, trailing letters, "nan", "inf"
    // and a blank after the sign are all refused.
    for (const char* bad : {"", "2,5", "abc", "1.5x", "nan", "inf", "- 1"}) EXPECT_FALSE(CsvText::ParseFloat(bad)) << bad;
    EXPECT_EQ(CsvText::ParseInt(" 42\r"), 42);
    // A fraction is refused and not truncated, and 99999999999 is too large for a 32-bit int, so
    // it fails and does not wrap.
    for (const char* bad : {"", "4.2", "99999999999", "x"}) EXPECT_FALSE(CsvText::ParseInt(bad)) << bad;
}

TextAsset Asset(std::string text) { return {"GameData_X", "text/GameData_X.txt", std::move(text)}; }

// Files with either kind of line end must read the same. The heading row is skipped, the first
// cell is trimmed and becomes the key, and the other cells are its values.
TEST(DictionaryReader, ACarriageReturnAtTheEndGivesTheSameValues) {
    ContentErrors errors;
    CsvDictionary plain = Utilities::CsvToDictionary(Asset("Key,Value\n key ,a,b \nother,1"), errors);
    CsvDictionary returns = Utilities::CsvToDictionary(Asset("Key,Value\r\n key ,a,b \r\nother,1\r"), errors);
    EXPECT_TRUE(errors.Empty());
    ASSERT_EQ(plain.Size(), 2u);
    EXPECT_EQ(*plain.Find("key"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*returns.Find("key"), *plain.Find("key"));
    EXPECT_EQ(*returns.Find("other"), *plain.Find("other"));
    EXPECT_EQ(plain.Entries()[1].key, "other");  // file order
    // Row 0 is the heading and "key" is row 1, so "other" is row 2.
    EXPECT_EQ(plain.FindEntry("other")->row, 2);
}

// A final line feed leaves an empty last row, so one empty key has to be accepted.
TEST(DictionaryReader, OneBlankRowIsTheEmptyKeyAndASecondIsAnError) {
    ContentErrors errors;
    CsvDictionary one = Utilities::CsvToDictionary(Asset("Key,Value\na,1\n"), errors);
    EXPECT_TRUE(errors.Empty());
    EXPECT_TRUE(one.Contains(""));

    // Rows here are the heading 0, "a" 1, a blank 2, "b" 3, "b" again 4, and the blank after the
    // last line feed 5. The repeats in rows 4 and 5 are faults, and the first value of "b" is
    // kept.
    CsvDictionary two = Utilities::CsvToDictionary(Asset("Key,Value\na,1\n\nb,2\nb,3\n"), errors);
    ASSERT_EQ(errors.Count(), 2u);
    EXPECT_EQ(errors.All()[0].row, 4);
    EXPECT_NE(errors.All()[0].message.find("\"b\" is already used in row 3"), std::string::npos);
    EXPECT_EQ(errors.All()[1].row, 5);
    EXPECT_NE(errors.All()[1].message.find("second blank row (the empty key) is already used in row 2"), std::string::npos);
    EXPECT_EQ(*two.Find("b"), std::vector<std::string>{"2"});
}

TEST(CityNamesReader, MarkersFillTheFourKinds) {
    ContentErrors errors;
    TextAsset asset{"CityNames_X", "text/CityNames_X.txt",
                    "Code,Marker,English,French\n"
                    "AA,C,Cap,CapFr\n"
                    "AA,L,Big,BigFr\n"
                    "BB,B,Both,BothFr\n"
                    "BB,N,Trap,TrapFr\n"
                    "CC,C*,OnlyCap,OnlyCapFr\n"
                    "CC,L*,OnlyBig,OnlyBigFr\n"
                    "CC,X,Ignored,Ignored\n"
                    "AA,N,Late,LateFr\n"};
    // C and L fill the capital and the largest city, B fills both, and N gives the red herring for
    // both. The starred markers fill the same kinds as the plain ones, and X is skipped without an
    // error. The 2 is the number of languages, and the null function means that codes are not
    // checked.
    CityNames names = CityNames::Read(asset, 2, nullptr, errors);
    EXPECT_TRUE(errors.Empty()) << errors.Report();
    struct Case {
        // A reference into names, which therefore has to live as long as the table.
        const CityNames::Names& kind;
        const char* code;
        const char* first;
    } cases[] = {
        {names.capitalNames, "AA", "Cap"},          {names.largestCityNames, "AA", "Big"},
        {names.capitalRedHerringNames, "AA", "Late"}, {names.largestCityRedHerringNames, "AA", "Late"},
        {names.capitalNames, "BB", "Both"},         {names.largestCityNames, "BB", "Both"},
        {names.capitalRedHerringNames, "BB", "Trap"}, {names.largestCityRedHerringNames, "BB", "Trap"},
        {names.capitalNames, "CC", "OnlyCap"},      {names.largestCityNames, "CC", "OnlyBig"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.kind.contains(c.code)) << c.code << " " << c.first;
        EXPECT_EQ(c.kind.at(c.code).front(), c.first);
    }
    // CC has no N row, so the reader leaves it without a red herring.
    EXPECT_FALSE(names.capitalRedHerringNames.contains("CC"));
}

// A comma would end the cell, so a list of several capitals is written with plus signs. They
// become commas only for the code ZA with the marker C*, and other rows keep their plus signs.
TEST(CityNamesReader, OnlyZaStarredCapitalsTurnPlusIntoComma) {
    ContentErrors errors;
    TextAsset asset{"CityNames_X", "text/CityNames_X.txt",
                    "Code,Marker,English\n"
                    "ZA,C*,Pretoria+ Cape Town+ Bloemfontein\n"
                    "ZA,L*,Johannesburg+ Soweto\n"
                    "ZB,C*,A+ B\n"};
    CityNames names = CityNames::Read(asset, 1, nullptr, errors);
    EXPECT_EQ(names.capitalNames.at("ZA").front(), "Pretoria, Cape Town, Bloemfontein");
    EXPECT_EQ(names.largestCityNames.at("ZA").front(), "Johannesburg+ Soweto");
    EXPECT_EQ(names.capitalNames.at("ZB").front(), "A+ B");
}

// Four faults in file order: a second capital for AA in row 2, the unknown code QQ in row 3, too
// few cells in row 4 and one too many in row 5. The function passed in accepts only AA.
TEST(CityNamesReader, FaultsNameTheRowAndCell) {
    ContentErrors errors;
    TextAsset asset{"CityNames_X", "text/CityNames_X.txt",
                    "Code,Marker,English,French\n"
                    "AA,C,Cap,CapFr\n"
                    "AA,B,Again,AgainFr\n"
                    "QQ,C,Who,Qui\n"
                    "AA\n"
                    "AA,L,Big,BigFr,Extra\n"};
    CityNames::Read(asset, 2, [](const std::string& code) { return code == "AA"; }, errors);
    ASSERT_EQ(errors.Count(), 4u) << errors.Report();
    EXPECT_EQ(errors.All()[0].ToString(), "text/CityNames_X.txt, row 2 (line 3), cell 1: a second capital for \"AA\" (marker \"B\")");
    EXPECT_EQ(errors.All()[1].row, 3);
    EXPECT_EQ(errors.All()[1].cell, 0);
    EXPECT_EQ(errors.All()[2].row, 4);
    // Two languages use cells 0 to 3, so the extra fifth cell is number 4.
    EXPECT_EQ(errors.All()[3].cell, 4);
}

// A bad entry is reported by its place in the array and left out, while good entries are kept. The
// second one has an x that is not a number, the third lacks its index.
TEST(MapCoordinatesReader, ReadsTheAreasAndReportsBadOnes) {
    ContentErrors errors;
    MapCoordinates read = MapCoordinates::GetFromJSON(
        R"({"values":[{"abbr":"FR","groups":["WO","EU"],"y":"46.5","x":"2.25","scale":"1.5","index":4},
                      {"abbr":"","groups":[],"y":"0","x":"x","scale":"1","index":5},
                      {"abbr":"DE","groups":["EU"],"y":"51","x":"10","scale":"2"}]})",
        "text/MapCoordinates_X.json", errors);
    ASSERT_EQ(read.values.size(), 1u);
    MapCoordinate& france = read.values.front();
    EXPECT_EQ(france.groups, (std::vector<std::string>{"WO", "EU"}));
    EXPECT_EQ(france.XPosition(), 2.25f);
    EXPECT_EQ(france.YPosition(), 46.5f);
    EXPECT_EQ(france.Scale(), 1.5f);
    EXPECT_EQ(france.index, 4);
    ASSERT_EQ(errors.Count(), 2u);
    EXPECT_NE(errors.All()[0].message.find("values[1]: \"x\""), std::string::npos);
    EXPECT_NE(errors.All()[1].message.find("values[2]: missing field \"index\""), std::string::npos);

    ContentErrors broken;
    // JSON that breaks off gives an empty result and a single error, not an exception.
    EXPECT_TRUE(MapCoordinates::GetFromJSON("{\"values\": [", "f.json", broken).values.empty());
    EXPECT_EQ(broken.Count(), 1u);
}

}  // namespace
