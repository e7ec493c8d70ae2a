/*
 * Keeps the one shared set of references, made on first use; Reset destroys it, so references
 * fetched earlier dangle.
 */
#include "maps/MapReferences.h"

namespace {
std::unique_ptr<MapReferences>& Storage() {
    static std::unique_ptr<MapReferences> references = std::make_unique<MapReferences>();
    return references;
}
}  // namespace

MapReferences& MapReferences::Instance() { return *Storage(); }

void MapReferences::Reset() { Storage() = std::make_unique<MapReferences>(); }
