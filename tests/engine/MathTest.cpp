/*
 * Applies rotations and matrices to points and checks where those points end up. Near compares two
 * vectors axis by axis within a tolerance, while rotations are compared by the angle between them,
 * so float rounding does not fail a test. Each test builds its own values and shares no state with
 * the others.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
::testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}
}  // namespace

TEST(Quaternion, EulerAnglesRotateZThenXThenYAndReadBack) {
    // About z first: (1, 0, 0) turns to (0, 1, 0); then 90 about x takes it to (0, 0, 1).
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0}));
    for (Vector3 angles : {Vector3{30, 45, 60}, Vector3{10, 200, 300}, Vector3{0, 0, 90}, Vector3{350, 1, 2},
                           Vector3{60, 0, 0}, Vector3{0, 120, 0}}) {
        Quaternion q = Quaternion::Euler(angles);
        Vector3 back = q.EulerAngles();
        // Compares rotations, not angle triples, because different triples can describe the same
        // rotation.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.01f)
            << angles.x << ", " << angles.y << ", " << angles.z << " read back as " << back.x << ", " << back.y << ", "
            << back.z;
    }
}

TEST(Matrix4x4, TheInverseUndoesATransform) {
    Matrix4x4 m = Matrix4x4::TRS({3, -2, 5}, Quaternion::Euler(20, 30, 40), {2, 0.5f, 1.5f});
    Vector3 p{1, 2, 3};
    EXPECT_TRUE(Near(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p));
    // A vector is scaled and rotated but not moved: (1, 0, 0) becomes (2, 0, 0) by the x scale,
    // then turns, and the offset (3, -2, 5) plays no part.
    EXPECT_TRUE(Near(m.MultiplyVector({1, 0, 0}), Quaternion::Euler(20, 30, 40) * Vector3{2, 0, 0}));
}

TEST(Quaternion, SlerpGoesTheShortWayBetweenItsEnds) {
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 350, 0);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0), a), 0.01f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 1), b), 0.01f);
    // 10 and 350 degrees lie 20 apart through zero, so halfway is no rotation; the long way round
    // would give 180.
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Identity()), 0.01f);
}
