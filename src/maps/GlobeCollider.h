// The touch area of a small region on the globe: a cap of the unit sphere around a centre. A tap
// that lands within the cap's angular radius selects the region named by the collider's object,
// before the land under the finger is looked at, so islands too small to hit can still be tapped.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class GlobeCollider : public engine::Cloneable<GlobeCollider> {
public:
    engine::Vector3 centre;  // on the unit sphere of the globe's content
    float radius = 0;        // angular, radians

    // The angle in radians between the centre and a point of the sphere, or a negative value
    // when the point lies outside the cap.
    float AngleTo(engine::Vector3 point) const;
};
