/*
 * Works out where an object lies from its own stored values and its parents'. Nothing derived is
 * cached: each query walks up the tree, so a change to a parent shows at once in its children.
 * Rect transforms store offsets and sizes relative to anchors in the parent's rectangle, and the
 * setters solve the same formulas backwards.
 */
#include "engine/Transform.h"

#include "engine/Object.h"

namespace engine {

Rect Transform::ParentRect() const {
    Object* parent = _owner->Parent();
    if (parent && parent->Transform().IsRect()) return parent->Transform().LocalRect();
    // Without a rect parent the anchors span nothing, so the size is just _sizeDelta.
    return Rect{0, 0, 0, 0};
}

Vector2 Transform::AnchorReference(const Rect& parentRect) const {
    // The point between the anchors that the pivot picks out. Anchors 0 and 1 with pivot 0.5 give
    // 0.5; in a parent from -100 to 100 that is 0, its centre.
    Vector2 anchor{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                   _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

Rect Transform::LocalRect() const {
    Rect parent = ParentRect();
    // With parent width 200, anchors 0.25 and 0.75 and _sizeDelta 20, w is 120. The origin is the
    // pivot, so at pivot 0.5 x is -60.
    float w = parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return Rect{-_pivot.x * w, -_pivot.y * h, w, h};
}

// Inverts LocalRect: size 150 in a parent 200 wide with anchors 0 and 1 stores -50. The size still
// follows the parent when it is resized later.
void Transform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
}

void Transform::SetSize(Vector2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

Vector3 Transform::LocalPosition() const {
    if (!_isRect) return _localPosition;
    Vector2 ref = AnchorReference(ParentRect());
    return {ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, _z};
}

void Transform::SetLocalPosition(Vector3 position) {
    if (!_isRect) {
        _localPosition = position;
        return;
    }
    Vector2 ref = AnchorReference(ParentRect());
    // Stored relative to the anchors, so the object moves with them when the parent's rectangle
    // changes.
    _anchoredPosition = {position.x - ref.x, position.y - ref.y};
    _z = position.z;
}

Matrix4x4 Transform::LocalToWorld() const {
    Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), _localRotation, _localScale);
    Object* parent = _owner->Parent();
    if (!parent) return local;
    // The order matters: a point goes through the local matrix first, then the parent's.
    return parent->Transform().LocalToWorld() * local;
}

Vector3 Transform::Position() const { return LocalToWorld().MultiplyPoint({0, 0, 0}); }

void Transform::SetPosition(Vector3 position) {
    Object* parent = _owner->Parent();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    SetLocalPosition(parent->Transform().InverseTransformPoint(position));
}

Quaternion Transform::Rotation() const {
    Object* parent = _owner->Parent();
    if (!parent) return _localRotation;
    return parent->Transform().Rotation() * _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Object* parent = _owner->Parent();
    // Rotation multiplies the parent's by the local one, so the parent's inverse has to stand on
    // the left to cancel out.
    _localRotation = parent ? parent->Transform().Rotation().Inverse() * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
    Object* parent = _owner->Parent();
    if (!parent) return _localScale;
    // Rotations between the levels are ignored, so under a rotated, unevenly scaled parent this
    // only approximates the real scale.
    return Vector3::Scale(parent->Transform().LossyScale(), _localScale);
}

std::array<Vector3, 4> Transform::WorldCorners() const {
    Rect r = LocalRect();
    Matrix4x4 m = LocalToWorld();
    // Corners run from (x, y) up, across and back down: bottom left, top left, top right, bottom
    // right before rotation.
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

void Transform::SetPivotKeepingPosition(Vector2 pivot) {
    if (!_isRect) return;
    Rect before = LocalRect();
    Vector2 delta = pivot - _pivot;
    // The pivot moves by delta of the size inside the rectangle; the rectangle stays put when
    // the local position moves by the same amount, rotated and scaled as the rectangle is.
    Vector3 shift{delta.x * before.width * _localScale.x, delta.y * before.height * _localScale.y, 0};
    shift = _localRotation * shift;
    // Must be read before _pivot changes, because the anchor reference depends on the pivot;
    // SetLocalPosition then solves with the new one.
    Vector3 position = LocalPosition();
    _pivot = pivot;
    SetLocalPosition(position + shift);
}

// The owner is not copied, so under a different parent the same values can give another size and
// position.
void Transform::CopyValuesFrom(const Transform& o) {
    _isRect = o._isRect;
    _localPosition = o._localPosition;
    _anchoredPosition = o._anchoredPosition;
    _z = o._z;
    _localRotation = o._localRotation;
    _localScale = o._localScale;
    _anchorMin = o._anchorMin;
    _anchorMax = o._anchorMax;
    _pivot = o._pivot;
    _sizeDelta = o._sizeDelta;
}

}  // namespace engine
