/*
 * Checks the camera's conversion between screen and world, and the physics queries that find
 * colliders by point or circle. The fixture builds one scene with a camera, a circle, a box and a
 * hexagon placed far enough apart that a probe near one shape does not touch another. Tests
 * compare query results with the collider pointers kept by the fixture, so they check which shape
 * was found and not just that something was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace {

using engine::Vec2;
using enginetest::EngineTest;

class PhysicsCamera : public EngineTest {
protected:
    engine::Camera* camera = nullptr;
    engine::CircleCollider* circle = nullptr;
    engine::BoxCollider* box = nullptr;
    engine::PolygonCollider* hex = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scene("Main", [this](engine::SceneBuilder& s) {
            s.object("Main Camera", [this](engine::ObjectBuilder& c) {
                // Away from the origin on purpose of the conversion checks: with x = 1 and y = 2,
                // a conversion that ignored the camera's position or mixed up the axes would give
                // other numbers.
                camera = &c.at(1, 2, -10).add<engine::Camera>(5.0f);
            });
            s.object("circle", [this](engine::ObjectBuilder& o) {
                circle = &o.at(0, 0).add<engine::CircleCollider>(1.0f);
            });
            s.object("box", [this](engine::ObjectBuilder& o) {
                // The object's scale of 2 in x stretches both the box and its offset: the width
                // becomes 2 and the offset 0.5 becomes 1, so the box spans x from 5 to 7 and y
                // from -0.5 to 0.5.
                box = &o.at(5, 0).scale(2, 1).layer(3).add<engine::BoxCollider>(Vec2{1, 1});
                box->setOffset({0.5f, 0});
            });
            s.object("hex", [this](engine::ObjectBuilder& o) {
                // Pointy-topped hexagon of circumradius 0.5 around (0, 10), on layer 7.
                hex = &o.at(0, 10).layer(7).add<engine::PolygonCollider>(
                    engine::PolygonCollider::regularPolygon(6, 0.5f, 90.0f));
            });
        });
        // The tests use the four pointers directly after this, so the builders above must have run
        // by the time it returns.
        app().start();
    }
};

TEST_F(PhysicsCamera, ScreenAndWorldConvertBothWaysAroundTheCamera) {
    // Size 5 on a 768-pixel high screen: 76.8 pixels per unit; the screen centre sees the camera's x, y.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 76.8f);
    const Vec2 centre = camera->screenToWorld({512, 384});
    EXPECT_FLOAT_EQ(centre.x, 1.0f);
    EXPECT_FLOAT_EQ(centre.y, 2.0f);
    const Vec2 bottomLeft = camera->screenToWorld({0, 0});
    // The size is half the visible height, so 768 / (2 * 5) gives 76.8 pixels per unit and the
    // left edge lies 512 / 76.8, about 6.67 units, left of the camera.
    EXPECT_FLOAT_EQ(bottomLeft.x, 1.0f - 512.0f / 76.8f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 2.0f - 5.0f);
    const Vec2 topRight = camera->screenToWorld({1024, 768});
    EXPECT_FLOAT_EQ(topRight.y, 7.0f);
    const Vec2 back = camera->worldToScreen(camera->screenToWorld({100, 700}));
    EXPECT_NEAR(back.x, 100.0f, 1e-3f);
    EXPECT_NEAR(back.y, 700.0f, 1e-3f);

    camera->setOrthographicSize(2.0f);
    // With half the height now 2, the top edge is at 2 + 2 = 4.
    EXPECT_FLOAT_EQ(camera->screenToWorld({512, 768}).y, 4.0f);
    EXPECT_THROW(camera->setOrthographicSize(0.0f), std::invalid_argument);
    EXPECT_EQ(app().scene().mainCamera(), camera);
}

TEST_F(PhysicsCamera, PointQueriesFindEachShapeAtItsWorldPlace) {
    const auto& physics = app().scene().physics();
    struct Probe {
        Vec2 point;
        const engine::Collider* expected;
    };
    // The probes sit close to the edges. (0.7, 0.7) is 0.99 from the circle's centre and (0.8,
    // 0.8) is 1.13. The hexagon reaches 0.5 up to its tip but just 0.433 sideways, hence 0.43
    // inside and 0.44 outside. A point right on the box's edge at x = 7 counts as inside.
    const Probe probes[] = {
        {{0.0f, 0.0f}, circle},   {{0.7f, 0.7f}, circle},  {{0.8f, 0.8f}, nullptr},
        {{5.9f, 0.4f}, box},  // box of 2 x 1 world units centred at (6, 0) after offset and scale
        {{7.0f, 0.0f}, box},      {{7.1f, 0.0f}, nullptr}, {{4.9f, 0.0f}, nullptr},
        {{0.0f, 10.49f}, hex},    {{0.43f, 10.0f}, hex},   {{0.44f, 10.0f}, nullptr},
        {{0.4f, 10.4f}, nullptr},  // outside the slanted edge
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.point.x << ", " << p.point.y);
        const auto found = physics.overlapPointAll(p.point);
        if (p.expected == nullptr) {
            EXPECT_TRUE(found.empty());
        } else {
            // Stops the test here on a wrong count, since the next line reads the first element.
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0], p.expected);
        }
    }
}

TEST_F(PhysicsCamera, LayersInactiveObjectsAndDisabledCollidersFilterTheResults) {
    const auto& physics = app().scene().physics();
    auto& extra = app().scene().createObject("extra");
    // Left at the origin with radius 3, it covers the circle's centre but does not reach (6, 0).
    // The queries must see it at once, with no frame in between.
    extra.addComponent<engine::CircleCollider>(3.0f);
    EXPECT_EQ(physics.countAt({0, 0}), 2u);
    EXPECT_EQ(physics.overlapPoint({0, 0}), circle);  // creation order
    EXPECT_EQ(physics.countAt({6, 0}, engine::layerBit(3)), 1u);
    EXPECT_EQ(physics.countAt({6, 0}, engine::layerBit(7)), 0u);
    EXPECT_EQ(hex->layer(), 7);

    circle->setEnabled(false);
    EXPECT_EQ(physics.countAt({0, 0}), 1u);
    extra.setActive(false);
    EXPECT_EQ(physics.countAt({0, 0}), 0u);
    // Enabled again first, so that destruction alone can explain the zero that follows.
    circle->setEnabled(true);
    circle->sceneObject().destroy();
    EXPECT_EQ(physics.countAt({0, 0}), 0u);  // being destroyed counts as gone
    step(0.001);
    EXPECT_EQ(physics.countAt({0, 0}), 0u);
}

}  // namespace

namespace {

TEST_F(PhysicsCamera, DistancesToEachShapeAndTheCircleQuery) {
    struct Case {
        engine::Collider* collider;
        Vec2 point;
        float distance;
    };
    // The point (7.3, 0.9) is nearest to the box's corner (7, 0.5): 0.3 across and 0.4 up make
    // 0.5. Points inside a shape have distance 0. Sideways the hexagon ends at 0.5 * cos 30
    // degrees = 0.4330127.
    const Case cases[] = {
        {circle, {0.0f, 0.0f}, 0.0f}, {circle, {0.0f, 2.5f}, 1.5f},
        {box, {6.0f, 0.2f}, 0.0f},    {box, {8.0f, 0.0f}, 1.0f},
        {box, {4.0f, 0.0f}, 1.0f},    {box, {7.3f, 0.9f}, 0.5f},
        {hex, {0.0f, 10.9f}, 0.4f},   {hex, {0.8f, 10.0f}, 0.8f - 0.4330127f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.collider->distanceTo(c.point), c.distance, 1e-5f) << c.point.x << ", " << c.point.y;
    }
    const engine::Physics2D& physics = app().scene().physics();
    // The hexagon's tip is 0.4 away, so a radius of 0.5 reaches it and 0.3 does not.
    EXPECT_EQ(physics.overlapCircle({0.0f, 10.9f}, 0.5f), hex);
    EXPECT_EQ(physics.overlapCircle({0.0f, 10.9f}, 0.3f), nullptr);
    EXPECT_EQ(physics.overlapCircle({0.0f, 10.9f}, 0.5f, engine::layerBit(3)), nullptr);
    // A radius of zero works as a point query.
    EXPECT_EQ(physics.overlapCircle({6.0f, 0.0f}, 0.0f), box);
}

}  // namespace
