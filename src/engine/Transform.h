// Where an object is: a plain 3D transform (position, quaternion rotation, scale) and, for
// objects of the 2D interface, a rectangle laid out against the parent's rectangle by anchors,
// pivot and size. Every object owns exactly one; world values are computed through the parents.
#pragma once

#include <array>

#include "engine/Math.h"

namespace engine {

class Object;

enum class Axis { Horizontal, Vertical };

class Transform {
public:
    explicit Transform(Object& owner) : _owner(&owner) {}

    Object& Owner() const { return *_owner; }

    // Whether this transform lays out as a rectangle (interface objects) or is plain 3D.
    bool IsRect() const { return _isRect; }
    void SetIsRect(bool isRect) { _isRect = isRect; }

    // Local values, relative to the parent.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    // World values.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 LossyScale() const;
    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }

    // Rectangle layout. Sizes and positions are in the units of the canvas's reference resolution.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min; _anchorMax = max; }
    void SetPivot(Vector2 v) { _pivot = v; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }

    // The rectangle in local space (origin at the pivot) and its size.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vector2 size);
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> WorldCorners() const;
    // Moves the pivot without moving the rectangle on screen.
    void SetPivotKeepingPosition(Vector2 pivot);

    // Fills in everything but the owner; used when templates are copied.
    void CopyValuesFrom(const Transform& other);

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;

    Object* _owner;
    bool _isRect = false;
    Vector3 _localPosition;       // plain transforms
    Vector2 _anchoredPosition;    // rectangles
    float _z = 0;                 // rectangles keep their own depth
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

}  // namespace engine
