/*
 * Turns the map-coordinates JSON text into a list of areas and later hands out an area's position
 * and scale as floats. GetFromJSON checks an area field by field, reports faults to the caller's
 * list and keeps the area only if it had none. The numbers stay text in the kept area; as they
 * were test-parsed here, the accessors can convert them on demand without an error path.
 */
#include "core/MapCoordinate.h"

#include <nlohmann/json.hpp>

#include "core/CsvText.h"

namespace {
// Zero doubles as the mark for "not parsed yet", so no extra flag is needed. Text that is no
// number gives 0.
float ParseOnce(float& cached, const std::string& text) {
    if (cached == 0) cached = CsvText::ParseFloat(text).value_or(0.f);
    return cached;
}

// The document writes numbers as strings; a plain number is taken as well.
bool ReadNumberText(const nlohmann::json& value, std::string& out) {
    if (value.is_string()) { out = value.get<std::string>(); return true; }
    if (value.is_number()) { out = value.dump(); return true; }
    return false;
}
}  // namespace

float MapCoordinate::XPosition() { return ParseOnce(_xPosition, x); }
float MapCoordinate::YPosition() { return ParseOnce(_yPosition, y); }
float MapCoordinate::Scale() { return ParseOnce(_scale, scale); }

MapCoordinates MapCoordinates::GetFromJSON(std::string_view json, const std::string& file, ContentErrors& errors) {
    MapCoordinates result;
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        errors.Add(file, -1, -1, "not a valid JSON document");
        return result;
    }
    // The key is tested before it is indexed, because [] on this mutable document would insert a
    // missing key.
    if (!document.is_object() || !document.contains("values") || !document["values"].is_array()) {
        errors.Add(file, -1, -1, "the document needs an object with the array \"values\"");
        return result;
    }
    int position = 0;
    for (const nlohmann::json& item : document["values"]) {
        // The counter advances before any item is skipped, so the number matches the place in the
        // array, counted from 0.
        std::string where = "values[" + std::to_string(position++) + "]: ";
        if (!item.is_object()) {
            errors.Add(file, -1, -1, where + "not an object");
            continue;
        }
        MapCoordinate coordinate;
        bool ok = true;
        // Returns null after reporting a missing field. The caller carries on with the next field,
        // so one load can show several faults of the same area.
        auto field = [&](const char* name) -> const nlohmann::json* {
            auto it = item.find(name);
            if (it == item.end()) {
                errors.Add(file, -1, -1, where + "missing field \"" + name + "\"");
                ok = false;
                return nullptr;
            }
            return &*it;
        };
        if (const nlohmann::json* abbr = field("abbr")) {
            if (abbr->is_string()) coordinate.abbr = abbr->get<std::string>();
            else { errors.Add(file, -1, -1, where + "\"abbr\" must be a string"); ok = false; }
        }
        if (const nlohmann::json* groups = field("groups")) {
            if (groups->is_array()) {
                for (const nlohmann::json& group : *groups) {
                    if (group.is_string()) coordinate.groups.push_back(group.get<std::string>());
                    else { errors.Add(file, -1, -1, where + "\"groups\" must hold strings"); ok = false; break; }
                }
            } else {
                errors.Add(file, -1, -1, where + "\"groups\" must be an array");
                ok = false;
            }
        }
        const std::pair<const char*, std::string*> numbers[] = {{"y", &coordinate.y}, {"x", &coordinate.x}, {"scale", &coordinate.scale}};
        for (auto [name, target] : numbers) {
            if (const nlohmann::json* value = field(name)) {
                // The parsed value is thrown away; the call only proves that the stored text is a
                // decimal.
                if (!ReadNumberText(*value, *target) || !CsvText::ParseFloat(*target)) {
                    errors.Add(file, -1, -1, where + "\"" + name + "\" must hold a decimal");
                    ok = false;
                }
            }
        }
        if (const nlohmann::json* index = field("index")) {
            // The type is tested first, since get would throw on a string. The upper limit,
            // 1073741824, fits an int, so the cast loses nothing.
            if (index->is_number_integer() && index->get<long long>() >= 0 && index->get<long long>() <= 1 << 30)
                coordinate.index = static_cast<int>(index->get<long long>());
            else { errors.Add(file, -1, -1, where + "\"index\" must be a non-negative integer"); ok = false; }
        }
        if (ok) result.values.push_back(std::move(coordinate));
    }
    return result;
}
