// Marks a region picture whose outline the content draws itself; it has no behaviour.
#pragma once

#include "engine/Component.h"

class RegionOutlineController : public engine::Cloneable<RegionOutlineController> {};
