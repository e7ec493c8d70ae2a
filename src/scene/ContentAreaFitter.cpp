/*
 * Fits the area when it awakes and again when the screen version or the parent's size differs from
 * the last fit.
 */
#include "scene/ContentAreaFitter.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Screen.h"
#include "scene/SceneLayout.h"

engine::Vector2 ContentAreaFitter::ParentSize() const {
    engine::Object* parent = GetObject().Parent();
    return parent && parent->Transform().IsRect() ? parent->Transform().Size() : engine::Vector2{};
}

void ContentAreaFitter::LateUpdate() {
    if (_screenVersion != engine::Screen::Version() || ParentSize() != _parentSize) Fit();
}

void ContentAreaFitter::Fit() {
    engine::Transform& t = Transform();
    engine::Vector2 parent = ParentSize();
    float available = parent.y - SceneLayout::BannerStripHeight;
    // Returns before anything is recorded, so a usable size that arrives later still counts as a
    // change.
    if (parent.x <= 0 || available <= 0) return;
    _screenVersion = engine::Screen::Version();
    _parentSize = parent;
    // With 1065 available the scale is 0.5: the area is laid out 2130 high and twice the parent's
    // width, and fills the space exactly once drawn.
    float scale = std::min(1.f, available / MinimumHeight);
    // A stretched rectangle: its size is the parent's plus the size delta, before the scale.
    t.SetAnchors({0, 0}, {1, 1});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({parent.x / scale - parent.x, available / scale - parent.y});
    t.SetAnchoredPosition({0, SceneLayout::BannerStripHeight / 2});
    t.SetLocalScale({scale, scale, 1});
}
