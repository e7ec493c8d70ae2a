/*
 * Turns a dot product into an angle, clamped first because rounding past 1 would make acos return
 * NaN.
 */
#include "maps/GlobeCollider.h"

#include <algorithm>
#include <cmath>

float GlobeCollider::AngleTo(engine::Vector3 point) const {
    float cosine = std::clamp(engine::Vector3::Dot(centre.Normalized(), point.Normalized()), -1.f, 1.f);
    float angle = std::acos(cosine);
    return angle <= radius ? angle : -1.f;
}
