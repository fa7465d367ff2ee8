#include "platform/graphics/CGAffineTransform.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

void expectPoint(CGPoint actual, CGPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(AffineTransform, StepsApplyInTheOrderOfTheCalls) {
    // Translate then rotate: the rotation acts first on a point, in the translated space.
    const CGAffineTransform t =
        CGAffineTransformRotate(CGAffineTransformMakeTranslation(10, 0), std::numbers::pi / 2);
    expectPoint(CGPointApplyAffineTransform({1, 0}, t), {10, 1});
    // Concat: first, then second.
    const CGAffineTransform c =
        CGAffineTransformConcat(CGAffineTransformMakeScale(2, 3), CGAffineTransformMakeTranslation(5, 7));
    expectPoint(CGPointApplyAffineTransform({1, 1}, c), {7, 10});
    const CGAffineTransform s = CGAffineTransformScale(CGAffineTransformMakeTranslation(5, 7), 2, 3);
    expectPoint(CGPointApplyAffineTransform({1, 1}, s), {7, 10});
}

TEST(AffineTransform, InvertUndoesAndKeepsSingular) {
    const CGAffineTransform t = CGAffineTransformMake(2, 1, -1, 3, 4, 5);
    const CGPoint p{3, -2};
    expectPoint(CGPointApplyAffineTransform(CGPointApplyAffineTransform(p, t), CGAffineTransformInvert(t)),
                p);
    const CGAffineTransform singular = CGAffineTransformMakeScale(0, 1);
    EXPECT_EQ(CGAffineTransformInvert(singular), singular);
}

TEST(AffineTransform, RectBoundsOfATurnedRect) {
    const CGRect r = CGRectApplyAffineTransform(CGRectMake(0, 0, 4, 2),
                                                CGAffineTransformMakeRotation(std::numbers::pi / 2));
    EXPECT_NEAR(r.origin.x, -2, 1e-9);
    EXPECT_NEAR(r.origin.y, 0, 1e-9);
    EXPECT_NEAR(r.size.width, 2, 1e-9);
    EXPECT_NEAR(r.size.height, 4, 1e-9);
}

} // namespace
