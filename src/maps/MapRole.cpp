/*
 * Gives a role's enumerator spelling as text; a value outside the enumeration, which a cast can
 * produce, matches no case and falls through to "unknown".
 */
#include "maps/MapRole.h"

const char* ToString(MapRole role) {
    switch (role) {
        case MapRole::question: return "question";
        case MapRole::option: return "option";
        case MapRole::option1: return "option1";
        case MapRole::option2: return "option2";
        case MapRole::option3: return "option3";
        case MapRole::option4: return "option4";
        case MapRole::info: return "info";
        case MapRole::locations: return "locations";
        case MapRole::levelMenuOption: return "levelMenuOption";
    }
    return "unknown";
}
