// The words that name one kind of region (state, province, country, ...) in every language: the
// kind itself, singular and plural, and the topic words used with it in titles and headings.
// Words the edition's kind does not use stay empty.
#pragma once

#include "core/Translation.h"

class RegionType {
public:
    explicit RegionType(bool isCountryPart = false) : isCountryPart(isCountryPart) {}

    const Translation* ShortSingularTranslation = nullptr;
    const Translation* SingularTranslation = nullptr;
    const Translation* PluralTranslation = nullptr;
    const Translation* AllRegionsTranslation = nullptr;
    const Translation* NameTranslation = nullptr;
    const Translation* MapTranslation = nullptr;
    const Translation* FlagTranslation = nullptr;
    const Translation* CapitalCityTranslation = nullptr;
    const Translation* LargestCityTranslation = nullptr;
    const Translation* ShieldTranslation = nullptr;
    const Translation* FlowerTranslation = nullptr;
    const Translation* BirdTranslation = nullptr;
    const Translation* AbbreviationTranslation = nullptr;
    const Translation* MapsTranslation = nullptr;
    const Translation* FlagsTranslation = nullptr;
    const Translation* CapitalCitiesTranslation = nullptr;
    const Translation* LargestCitiesTranslation = nullptr;
    const Translation* ShieldsTranslation = nullptr;
    const Translation* FlowersTranslation = nullptr;
    const Translation* BirdsTranslation = nullptr;
    const Translation* AbbreviationsTranslation = nullptr;
    const Translation* SelectRegionsTranslation = nullptr;
    const Translation* OfTheNamePluralTranslation = nullptr;

    const bool isCountryPart;
};
