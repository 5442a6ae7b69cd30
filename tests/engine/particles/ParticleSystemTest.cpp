/*
 * Tests particle emission, motion, colour and size over life, and drawing, with fixed seeds so
 * that runs repeat. Time is driven by hand: some tests step the world that holds the emitters,
 * others call Simulate on one system directly. The fixture's helper builds an emitter and assigns
 * its settings, and the tests then start it with Play or add particles with Emit. The drawing test
 * uses a canvas scene and an offscreen frame instead of the fixture and counts lit pixels.
 */
#include <gtest/gtest.h>

#include "../skeleton/OffscreenFrame.h"
#include "../ui/UiTestScene.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
    // The settings arrive by value and their seed is overwritten with 7, so emitters built from
    // equal settings produce equal particles. With a parent, the node becomes its child, which is
    // how the tests see whether Play, Stop and Clear reach down the hierarchy.
    ParticleSystem& Emitter(ParticleSettings settings, engine::Node* parent = nullptr) {
        engine::Node& node = parent != nullptr ? parent->CreateChild("emitter") : world.ActiveScene().CreateRoot("emitter");
        auto& system = node.AddComponent<ParticleSystem>();
        settings.seed = 7;
        system.settings = settings;
        return system;
    }
    // Equal minimum and maximum take the randomness out of the lifetime, so expected counts can be
    // worked out by hand.
    static ParticleSettings Lasting(float lifetime) {
        ParticleSettings s;
        s.lifetimeMin = s.lifetimeMax = lifetime;
        return s;
    }

    engine::World world;
};

TEST_F(ParticleSystemTest, CountsOverTimeFollowBurstsRateAndLifetime) {
    struct Case {
        const char* name;
        ParticleSettings settings;
        std::vector<std::pair<double, int>> countsAt;  // seconds after Play → particles alive
    };
    ParticleSettings burst = Lasting(1);
    burst.looping = false;
    burst.duration = 2;
    // Pairs of time and count. With a lifetime of 1 s, 50 are alive at 0.25 s and 60 at 0.75 s;
    // the first batch is gone by 1.25 s, leaving 10, and the second by 1.5 s. When looping, the 2
    // s duration starts over, so 2.25 s shows 50 again.
    burst.bursts = {{0, 50}, {0.5f, 10}};
    ParticleSettings looped = burst;
    looped.looping = true;
    ParticleSettings steady = Lasting(1);
    // At 30 per second with a lifetime of 1 s, the count reaches 15 after half a second and levels
    // off at 30, where births balance deaths.
    steady.rateOverTime = 30;
    ParticleSettings capped = steady;
    // The cap does not matter at 0.25 s, when only about 7.5 particles are due, but holds the
    // count at 12 where the rate alone would reach 30.
    capped.maxParticles = 12;
    const Case cases[] = {
        {"burst", burst, {{0.25, 50}, {0.75, 60}, {1.25, 10}, {1.75, 0}, {3, 0}}},
        {"looping burst", looped, {{0.25, 50}, {1.75, 0}, {2.25, 50}, {2.75, 60}}},
        {"steady rate", steady, {{0.5, 15}, {2, 30}, {5, 30}}},
        {"capped", capped, {{0.25, 7}, {2, 12}}},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = Emitter(c.settings);
        system.Play();
        double elapsed = 0;
        for (const auto& [at, expected] : c.countsAt) {
            // The table holds times since Play, so each step covers only the gap from the previous
            // check, for example 0.5 s between 0.25 and 0.75.
            world.StepSeconds(at - elapsed, 1.0 / 100);
            elapsed = at;
            EXPECT_NEAR(system.ParticleCount(), expected, 1) << c.name << " at " << at << " s";
        }
        engine::Destroy(&system.GetNode());
        world.StepFrames(1);
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticlesAlsoInChildren) {
    ParticleSettings s = Lasting(1);
    s.rateOverTime = 40;
    ParticleSystem& parent = Emitter(s);
    ParticleSystem& child = Emitter(s, &parent.GetNode());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying()) << "Play starts the children too";
    world.StepSeconds(0.5);
    const int alive = parent.ParticleCount();
    // 40 per second for 0.5 s makes 20, and none has reached its 1 s lifetime yet.
    EXPECT_NEAR(alive, 20, 1);

    parent.Stop();
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    // The oldest particles are about 0.75 s old after this step, so some must still be alive; the
    // next full second takes even the youngest past its lifetime.
    world.StepSeconds(0.25);
    EXPECT_LE(parent.ParticleCount(), alive) << "nothing new after Stop";
    EXPECT_GT(parent.ParticleCount(), 0) << "alive particles live out their lifetime";
    EXPECT_TRUE(child.IsAlive());
    world.StepSeconds(1);
    EXPECT_FALSE(parent.IsAlive());

    parent.Play();
    world.StepSeconds(0.5);
    // The first argument leaves the children out of the stop, the second removes the living
    // particles at once.
    parent.Stop(false, true);
    EXPECT_EQ(parent.ParticleCount(), 0) << "stop-and-clear empties at once";
    EXPECT_TRUE(child.IsPlaying()) << "without children the child keeps going";
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_TRUE(child.IsPlaying()) << "Clear leaves emission alone";
}

TEST_F(ParticleSystemTest, ParticlesMoveUnderGravityAndChangeColourAndSizeOverLife) {
    ParticleSettings s = Lasting(2);
    // With no starting speed, gravity is the only thing that moves the particle.
    s.speedMin = s.speedMax = 0;
    s.gravity = {0, -100};
    s.sizeMin = s.sizeMax = 10;
    s.endSizeFactor = 0;
    s.colorOverLife = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
    ParticleSystem& system = Emitter(s);
    system.Emit(1);
    // One hundred steps of 0.01 s make 1 s. Summing in steps lands near -50.5 or -49.5, depending
    // on whether velocity or position is updated first, hence the tolerance of 1 around the exact
    // -50.
    for (int i = 0; i < 100; ++i) system.Simulate(0.01f);
    ASSERT_EQ(system.ParticleCount(), 1);
    const auto& p = system.Particles()[0];
    EXPECT_NEAR(p.position.y, -50, 1) << "½·g·t² after 1 s";
    EXPECT_NEAR(p.position.x, 0, 1e-3);
    // The second argument is a fraction of the lifetime, not seconds: 0.5 lies midway between
    // opaque red and transparent blue, so red, blue and alpha are all 0.5. The size likewise falls
    // from 10 towards 0 and is 5 there.
    const engine::Color half = system.ColorAt(p, 0.5f);
    EXPECT_NEAR(half.r, 0.5f, 1e-4);
    EXPECT_NEAR(half.b, 0.5f, 1e-4);
    EXPECT_NEAR(half.a, 0.5f, 1e-4);
    EXPECT_NEAR(system.SizeAt(p, 0.5f), 5, 1e-4);
}

TEST_F(ParticleSystemTest, SpreadBoundsTheDirectionsAndSeedsRepeat) {
    ParticleSettings s = Lasting(5);
    s.speedMin = s.speedMax = 100;
    s.direction = 90;
    // The spread is the full angle of the cone, so 60 around a direction of 90 gives headings from
    // 60 to 120 degrees.
    s.spread = 60;
    ParticleSystem& first = Emitter(s);
    ParticleSystem& second = Emitter(s);
    first.Emit(200);
    second.Emit(200);
    first.Simulate(0.1f);
    second.Simulate(0.1f);
    // Both extremes start at the centre of the cone and move outwards. Angles grow anticlockwise
    // from the x axis, so the largest heading is the leftmost.
    float leftmost = 90;
    float rightmost = 90;
    for (std::size_t i = 0; i < first.Particles().size(); ++i) {
        const auto& v = first.Particles()[i].velocity;
        const float heading = std::atan2(v.y, v.x) * 180 / 3.14159265f;
        leftmost = std::max(leftmost, heading);
        rightmost = std::min(rightmost, heading);
        EXPECT_EQ(first.Particles()[i].position, second.Particles()[i].position) << "same seed, same effect";
    }
    EXPECT_LE(leftmost, 120.01f);
    EXPECT_GE(rightmost, 59.99f);
    EXPECT_GT(leftmost - rightmost, 50) << "the cone is used";
}

TEST_F(ParticleSystemTest, AWorldSpaceTrailStaysBehindItsMovingEmitter) {
    ParticleSettings s = ParticleSettings::Trail({1, 1, 1, 1});
    s.speedMin = s.speedMax = 0;
    s.rateOverDistance = 0.1f;  // one particle every 10 units
    ParticleSystem& trail = Emitter(s);
    trail.Play();
    auto& transform = trail.GetNode().Transform();
    // Eleven passes but only ten moves, since the first one sits at x = 0: ten moves of 20 units
    // make the 200 units travelled. Each move spans two spacings, so a single step has to emit
    // more than one particle.
    for (int step = 0; step <= 10; ++step) {
        transform.anchoredPosition = {static_cast<float>(step) * 20, 0};
        trail.Simulate(0.01f);
    }
    EXPECT_NEAR(trail.ParticleCount(), 20, 1) << "200 units at one per 10";
    float minX = 1e9f;
    float maxX = -1e9f;
    // Both ends are checked because positions kept relative to the emitter would bunch around one
    // x instead of spanning the path.
    for (const auto& p : trail.Particles()) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
    }
    EXPECT_LT(minX, 20) << "early particles stayed near the start";
    EXPECT_GT(maxX, 180);
}

TEST(ParticleDrawingTest, ConfettiShowsColouredPiecesOnTheCanvas) {
    test::UiTestScene scene{108, 192};
    test::OffscreenFrame frame{108, 192};
    engine::Node& node = scene.Box("confetti", {540, 600, 0, 0});
    auto& confetti = node.AddComponent<ParticleSystem>();
    confetti.settings = ParticleSettings::Confetti();
    confetti.settings.seed = 3;
    // Drawing before Play shows that the canvas is blank, so pixels lit later come from the
    // confetti.
    frame.Draw(scene.world);
    EXPECT_EQ(frame.Count({0, 0, 108, 192}, [](SDL_Color c) { return c.r + c.g + c.b > 0; }), 0);
    confetti.Play();
    scene.world.StepSeconds(0.3);
    frame.Draw(scene.world);
    EXPECT_GT(frame.Count({0, 0, 108, 192}, [](SDL_Color c) { return c.r + c.g + c.b > 100; }), 100);
    // Together with the 0.3 s above this makes 4.3 s, by which time the preset must have stopped
    // emitting and its last piece must have expired.
    scene.world.StepSeconds(4);
    frame.Draw(scene.world);
    EXPECT_FALSE(confetti.IsAlive());
    EXPECT_EQ(frame.Count({0, 0, 108, 192}, [](SDL_Color c) { return c.r + c.g + c.b > 0; }), 0);
}

}  // namespace
