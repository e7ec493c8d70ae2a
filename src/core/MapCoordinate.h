// The globe's areas as the map-coordinates document lists them: which region and region groups
// each area belongs to, where its label sits and its index in the globe's colour table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ContentError.h"

class MapCoordinate {
public:
    std::string abbr;                 // region code, or empty for an area of no region
    std::vector<std::string> groups;  // short keys of the region groups the area belongs to
    std::string y;
    std::string x;
    std::string scale;
    int index = 0;

    // Parsed on first read; a parsed 0 is parsed again on the next read.
    float XPosition();
    float YPosition();
    float Scale();

private:
    float _xPosition = 0, _yPosition = 0, _scale = 0;
};

class MapCoordinates {
public:
    std::vector<MapCoordinate> values;

    // Parses the document anew on every call; faults go to errors and leave out the bad area.
    static MapCoordinates GetFromJSON(std::string_view json, const std::string& file, ContentErrors& errors);
};
