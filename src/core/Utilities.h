// Small helpers the whole game uses: the one list shuffle, text helpers for bracketed parts of
// names, number formatting, the pivot change of interface elements and the dictionary reader of
// the edition's tables.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ContentError.h"
#include "core/CsvDictionary.h"
#include "core/TextAsset.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}
class Region;

class Utilities {
public:
    // The random source of every shuffle; tests seed it.
    static std::mt19937& RandomEngine();
    // Makes every draw from here on the same from run to run (the random player of scripts).
    static void SeedRandomEngine(std::uint32_t seed) { RandomEngine().seed(seed); }

    // Swaps element i with one drawn uniformly from [i, count), for every i in turn.
    template <typename T>
    static void ShuffleList(std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::uniform_int_distribution<std::size_t> draw(i, list.size() - 1);
            std::swap(list[i], list[draw(RandomEngine())]);
        }
    }

    static engine::Color ChangeAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
    // Point as decimal separator whatever the locale; 0 for text that is not a number.
    static float FloatParseInvariantCulture(std::string_view text);
    // 125 gives "2:05".
    static std::string ConvertSecToMinSec(int seconds);
    static bool IsStringT(std::string_view text) { return text == "T"; }

    // "Guadeloupe (France)" gives "Guadeloupe " (the blank before the bracket stays).
    static std::string RemoveBracketedText(std::string_view text);
    // The bracketed tail greyed (and smaller) with rich-text markup, on its own line if asked.
    static std::string ChangeBracketedTextToGrey(std::string_view text, bool isNextLine, bool isSmall);
    // The region's name with the country it belongs to on a second, greyed line.
    static std::string AddAssociatedRegionToRegionNameString(const Region& region, bool isLocationsQuestion, bool isMCQuestion);

    // Moves the pivot of an interface element without moving it on screen.
    static void SetPivot(engine::Transform& element, engine::Vector2 pivot);

    // The dictionary reader: every row after the header becomes key (first cell, trimmed) →
    // the other cells, the last one trimmed at its end. A repeated key is a content error.
    static CsvDictionary CsvToDictionary(const TextAsset& asset, ContentErrors& errors);
};
