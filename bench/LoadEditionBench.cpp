// Loading an edition: the folder read, every table parsed and every region, group and credit
// built, against merely reading and splitting the edition's text files in the same run. Measures
// the shipped editions (United States, world, Europe) and a generated edition of 250 regions. What a run
// built is freed after its clock stops: start-up does not wait for the exit's clean-up, which is
// printed on its own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/CoreServices.h"
#include "core/CsvText.h"
#include "core/RegionsGenerator.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
// A real 4x4 PNG; the load reads only its header.
const unsigned char tinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x04,
    0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0x26, 0x93, 0x09, 0x29, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41,
    0x54, 0x78, 0x9c, 0x63, 0xd0, 0x88, 0x5a, 0x00, 0x47, 0x0c, 0xc4, 0x71, 0x00, 0xd0, 0x03, 0x12, 0x21, 0x49, 0x2d, 0x9d,
    0x3e, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Binary mode writes each "\n" as the single byte given, so the tables come out the same on any
// platform. An existing file is replaced.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// An edition of n regions in six languages, in five groups plus the group of all of them.
fs::path GenerateEdition(int n) {
    // The process id keeps two benchmarks running at once out of each other's folders. An id can
    // come round again, so whatever an earlier process left under that name is removed first.
    fs::path root = fs::temp_directory_path() / ("geoquiz-bench-edition-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "text");
    fs::create_directories(root / "sprites");
    Write(root / "edition.json", R"({"productName": "Bench", "identifier": "org.example.bench", "settings": {}})");
    const char* languages[] = {"English", "French", "German", "Spanish", "Portuguese", "Italian"};
    // Six cells, each with its comma in front, so the result goes straight after a key or a
    // number. The first word has no suffix: six("Group") gives
    // ",Group,Group1,Group2,Group3,Group4,Group5".
    auto six = [](const std::string& word) {
        std::string cells;
        for (int i = 0; i < 6; ++i) cells += "," + word + (i ? std::to_string(i) : "");
        return cells;
    };
    std::string header = "Code";
    for (const char* language : languages) header += std::string(",") + language;
    // substr(4) cuts "Code" off the header but keeps the comma after it, so the language columns
    // can follow a different first column.
    std::string names = header + "\n", data = "Code,Type,Small,Scale,X,Y,Trap,Difficulty,Population\n", cities = "Code,Marker" + header.substr(4) + "\n";
    std::string all;
    std::vector<std::string> groups(5);
    for (int i = 0; i < n; ++i) {
        std::string code = "R" + std::to_string(i);
        names += code + six("Region " + std::to_string(i)) + "\n";
        // The product is taken before the remainder, so populations stay between 100000 and
        // 149999. Region 12 gets 12 * 7919 = 95028, remainder 45028, hence 145028, and difficulty
        // 12 / 10 = 1.
        data += code + ",S,F,2.5,-120.5,80.25," + code + "X," + std::to_string(i / 10) + "," + std::to_string(100000 + i * 7919 % 50000) + "\n";
        // Two rows for each region under the same code, told apart by the marker: C for the
        // capital, L for the other city.
        cities += code + ",C" + six("Capital " + std::to_string(i)) + "\n" + code + ",L" + six("City " + std::to_string(i)) + "\n";
        all += (all.empty() ? "" : " ") + code;
        // Regions are dealt out in turn, so G0 holds R0, R5, R10 and so on; 250 regions make five
        // groups of 50. Codes are parted by single spaces, with none in front of the first.
        groups[static_cast<std::size_t>(i % 5)] += (groups[static_cast<std::size_t>(i % 5)].empty() ? "" : " ") + code;
        for (const char* kind : {"flags", "shields", "outlines"}) {
            std::ofstream png(root / "sprites" / (std::string(kind) + "_" + code + "_picture.png"), std::ios::binary);
            png.write(reinterpret_cast<const char*>(tinyPng), sizeof tinyPng);
        }
    }
    std::string groupRows = "Id,Regions,X,Y,Scale,OutX,OutY,OutScale,En,Fr,De,Es,Pt,It\nAll," + all + ",0,0,1,0,0,0.9" + six("All") + "\n";
    for (int g = 0; g < 5; ++g) groupRows += "G" + std::to_string(g) + "," + groups[static_cast<std::size_t>(g)] + ",10,20,2" + six("Group") + "\n";
    Write(root / "text/RegionNames_B.txt", names);
    Write(root / "text/RegionData_B.txt", data);
    Write(root / "text/CityNames_B.txt", cities);
    Write(root / "text/RegionGroups_B.txt", groupRows);
    // These rows name R0, R1 and R2, so n must be at least 3 for them to point at generated
    // regions.
    std::string gameData = "Key,Value\nisPostalAbbreviations,T\nuseMapThumbnailAsMCexample,F\nmenu3_MapPos,0 0\nmenu7_MapPos,0 0\n"
                           "mapMinMaxScale,1 6\nmapClampValues,1 2 3 4\nsilhouetteImages,R0 R1 R2\nmenu_Example_Name,R0\n"
                           "menu_Example_Capital,R0\nmenu_Example_LargestCity,R0\nmenu_Example_Abbreviation,R0\n"
                           "menu_Example_Flags,R0 R1\nmenu_Example_Shields,R0 R1\nshowOceanMapQue,T\nshowOceanMapAns,T\nappStore_AppID,1\n";
    for (const char* language : languages) gameData += std::string(language) + ",Bench\n";
    Write(root / "text/GameData_B.txt", gameData);
    std::string table = "Key" + header.substr(4) + "\n";
    for (const char* key : {"ofTheStates", "selectStates", "allStates", "state", "states", "stateName", "stateBird", "stateFlower", "name",
                            "capital", "largestCity", "flag", "map", "capitalCities", "largestCities", "flags", "maps", "shield", "shields",
                            "abbreviation", "abbreviations"})
        table += std::string(key) + six(key) + "\n";
    Write(root / "text/GenericStrings.txt", table);
    return root;
}

// Takes a copy, so sorting leaves the caller's samples in order. Needs at least one value. An even
// count gives the upper of the two middle values: of four, the third smallest.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

struct Times {
    double work = 0, cleanUp = 0;
};

// Medians of the work and of freeing what it returned, timed apart.
Times TimeMilliseconds(const std::function<std::shared_ptr<void>()>& work, int runs) {
    std::vector<double> times, cleanUps;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        // Holding the result here keeps its destruction out of the first timing. The
        // shared_ptr<void> still remembers how to destroy the real type.
        std::shared_ptr<void> built = work();
        times.push_back(Milliseconds(start));
        start = std::chrono::steady_clock::now();
        // Frees the result only if this is its last owner, so work must not keep a copy of the
        // pointer elsewhere.
        built.reset();
        cleanUps.push_back(Milliseconds(start));
    }
    // The two medians are picked separately and may come from different runs.
    return {Median(times), Median(cleanUps)};
}

// The lower bound: read every text file and split it into rows and cells.
std::shared_ptr<void> ReadAndSplit(const fs::path& edition, std::size_t& cells) {
    auto tables = std::make_shared<std::vector<std::vector<std::string>>>();
    // Reset on each run, so the count printed is that of one run and not the sum of them all.
    cells = 0;
    for (const auto& entry : fs::directory_iterator(edition / "text"))
        for (const std::string& row : CsvText::SplitRows(ReadAll(entry.path()))) {
            tables->push_back(CsvText::SplitCells(row));
            cells += tables->back().size();
        }
    // Handed back rather than dropped, so that freeing the tables falls outside the timed work, as
    // it does for the load.
    return tables;
}

void Measure(const char* label, const fs::path& edition, int runs) {
    std::size_t regions = 0;
    bool ok = true;
    // Members are destroyed in reverse order: the core services go first, while the scene still
    // exists.
    struct Loaded {
        engine::Scene scene;
        CoreServices core;
    };
    Times load = TimeMilliseconds(
        [&] {
            auto loaded = std::make_shared<Loaded>();
            // Load stands left of the && so that it runs even after an earlier run has failed.
            // Once false, ok stays false.
            ok = loaded->core.Load(edition).Empty() && ok;
            regions = loaded->core.regionsGenerator->regionsDict.size();
            return std::shared_ptr<void>(loaded);
        },
        runs);
    Times folder = TimeMilliseconds(
        [&] {
            // These errors are dropped; the warning at the end of the printed line comes from the
            // full load alone.
            ContentErrors errors;
            return std::shared_ptr<void>(std::make_shared<Edition>(Edition::Read(edition, errors)));
        },
        runs);
    std::size_t cells = 0;
    Times bound = TimeMilliseconds([&] { return ReadAndSplit(edition, cells); }, runs);
    // The ratio sets the full load against the plain read and split: 12 ms over 4 ms prints as
    // 3.0x. Clean-up is in neither figure.
    std::printf("%-22s %4zu regions  load median %7.3f ms (folder read %6.3f ms; clean-up after %6.3f ms)  read+split text median %6.3f ms (%zu cells)  ratio %5.1fx%s\n",
                label, regions, load.work, folder.work, load.cleanUp, bound.work, cells, load.work / bound.work, ok ? "" : "  (content errors!)");
}
}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, because the median needs at least
    // one sample.
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    engine::Log::SetEcho(false);
    auto store = platform::PreferenceStore::InMemory();
    platform::PreferenceStore::SetCurrent(store.get());
    for (const char* name : {"editions/usa", "editions/world", "editions/europe"}) {
        fs::path folder = fs::path(GEOQUIZ_SOURCE_DIR) / name;
        // An edition without its edition.json is passed over silently, so its line is simply
        // absent from the output.
        if (fs::exists(folder / "edition.json")) Measure(name, folder, runs);
    }
    fs::path generated = GenerateEdition(250);
    Measure("generated 250 regions", generated, runs);
    // Every run reads the folder from disk again, so it can go only once Measure has returned.
    fs::remove_all(generated);
    return 0;
}
