/*
 * Turns the safe area from screen pixels into anchor fractions of the parent, and does so again
 * only when the screen version has changed.
 */
#include "scene/SafeAreaFitter.h"

#include "engine/Object.h"
#include "engine/Screen.h"

void SafeAreaFitter::LateUpdate() {
    if (_screenVersion != engine::Screen::Version()) Fit();
}

void SafeAreaFitter::Fit() {
    _screenVersion = engine::Screen::Version();
    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    // The version is already stored, so an empty screen waits for the next change instead of
    // dividing by zero below.
    if (width <= 0 || height <= 0) return;
    engine::Rect safe = engine::Screen::SafeArea();
    if (safe.width <= 0 || safe.height <= 0) safe = {0, 0, width, height};
    engine::Transform& t = Transform();
    t.SetIsRect(true);
    t.SetAnchors({safe.x / width, safe.y / height}, {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
}
