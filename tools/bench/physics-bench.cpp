// A battle's physics step: ~300 enemies chasing the hero, 60 zones (4 large, the rest circling) and
// 2,000 pick-ups, once through the engine's physics and once on bare Box2D, the floor it is held to.
// Run: build/release/tools/physics-bench (the dev build is unoptimised).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "FloorScene.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace {
using namespace ember;

// Times one step of the same crowd in three ways: on bare Box2D, in the engine with round enemies,
// and in the engine with capsule enemies. Each run builds its scene, takes these steps untimed so
// that the crowd can close in, then times one step per iteration. EngineStep repeats by hand the
// layout, seed, order of random draws and movement of FloorScene, so the two must change together
// or their figures no longer compare.
constexpr int kWarmUpSteps = 750;

struct Scene {
  int enemies;
  int pickUps;
};

// Follows the order of Args: {300, 2000} means 300 enemies and 2,000 pick-ups.
Scene SceneOf(const benchmark::State& state) { return {int(state.range(0)), int(state.range(1))}; }

/// Counts what a zone or the hero touches, as the game's components would look at each contact.
class Tally : public Behaviour<Tally> {
public:
  int count = 0;
  void OnTriggerEnter(Collider&) override { ++count; }
  void OnTriggerStay(Collider&) override { ++count; }
  void OnCollisionStay(Collider&) override { ++count; }
};

void EngineStep(benchmark::State& state, bool capsules) {
  const Scene scene = SceneOf(state);
  World world;
  PhysicsWorld physics(world);
  // These are layer numbers, not the bit masks that FloorScene uses for the same four groups.
  enum { kHero = 1, kEnemy, kZone, kPickUp };
  PhysicsLayers& layers = physics.Layers();
  layers.Name(kHero, "Hero");
  layers.Name(kEnemy, "Enemy");
  layers.Name(kZone, "Zone");
  layers.Name(kPickUp, "PickUp");
  // Clears every pair, a layer with itself included, and so must run before the pairs below are
  // switched on. Those four match FloorScene's masks: pick-ups meet only the hero, and zones only
  // enemies.
  for (int a = 0; a < PhysicsLayers::kCount; ++a)
    for (int b = a; b < PhysicsLayers::kCount; ++b) layers.SetCollide(a, b, false);
  layers.SetCollide(kHero, kEnemy, true);
  layers.SetCollide(kHero, kPickUp, true);
  layers.SetCollide(kEnemy, kEnemy, true);
  layers.SetCollide(kEnemy, kZone, true);

  std::mt19937 random(1);
  auto unit = [&] { return std::uniform_real_distribution<float>(-1, 1)(random); };
  auto make = [&](BodyType type, glm::vec2 at, float radius, bool trigger, int layer) -> Object& {
    Object& object = world.Create("thing");
    object.SetPosition(at);
    object.SetLayer(layer);
    object.Add<Body>(type).SetFixedRotation(true);
    // Only enemies change shape: a radius of 0.4 becomes a capsule sized 0.8 by 1.2. Everything
    // else stays round in both variants.
    if (capsules && layer == kEnemy)
      object.Add<CapsuleCollider>(glm::vec2(radius * 2, radius * 3)).SetTrigger(trigger);
    else
      object.Add<CircleCollider>(radius).SetTrigger(trigger);
    return object;
  };
  make(BodyType::Kinematic, {0, 0}, 0.4f, false, kHero).Add<Tally>();
  std::vector<Body*> enemies;
  std::vector<Object*> zones;
  for (int i = 0; i < scene.enemies; ++i) {
    // Starts lie between 8 and 8 + 0.8 * sqrt(n) from the hero, about 21.9 for 300 enemies, so a
    // larger crowd spreads wider.
    const float angle = unit() * b2_pi, distance = 8 + (unit() + 1) * std::sqrt(float(scene.enemies)) * 0.4f;
    enemies.push_back(
        make(BodyType::Dynamic, distance * glm::vec2(std::cos(angle), std::sin(angle)), 0.4f, false, kEnemy)
            .Get<Body>());
  }
  for (int i = 0; i < 60; ++i) {
    Object& zone = make(BodyType::Kinematic, {unit() * 6, unit() * 6}, i < 4 ? 3.0f : 0.3f, true, kZone);
    zone.Add<Tally>();
    zones.push_back(&zone);
  }
  for (int i = 0; i < scene.pickUps; ++i) make(BodyType::Dynamic, {unit() * 40, unit() * 40}, 0.2f, true, kPickUp);

  world.GetTime().scale = Time::kStep / Time::kFrame;  // one physics step per frame
  int step = 0;
  auto once = [&] {
    for (Body* enemy : enemies) {
      // The hero stays at the origin, so the negated position points to it.
      const glm::vec2 toHero = -enemy->Owner().Position();
      const float length = std::sqrt(toHero.x * toHero.x + toHero.y * toHero.y);
      // Scales the vector to a speed of 2: from (3, -4) the length is 5 and the velocity (-1.2,
      // 1.6). An enemy exactly on the hero has no direction, and stops instead of dividing by
      // zero.
      enemy->SetVelocity(length > 0 ? toHero * (2.0f / length) : glm::vec2(0, 0));
    }
    // Skips the four large zones, which stay put. The index shifts each small zone along its path,
    // so that they do not move as one.
    for (size_t i = 4; i < zones.size(); ++i)
      zones[i]->SetPosition(
          {6 * std::cos(float(step) * 0.05f + float(i)), 6 * std::sin(float(step) * 0.03f + float(i))});
    world.Tick();
    ++step;
  };
  // Kept out of the state loop, since that loop is what gets timed. The step count carries on
  // through both, so the zones do not jump when timing starts.
  for (int i = 0; i < kWarmUpSteps; ++i) once();
  for (auto _ : state) once();
}

void BareBox2dStep(benchmark::State& state) {
  const Scene scene = SceneOf(state);
  bench::FloorScene floor(scene.enemies, scene.pickUps);
  // 750 steps of 1/50 s are 15 s, in which an unhindered enemy covers 30 units, more than the
  // farthest start.
  for (int i = 0; i < kWarmUpSteps; ++i) floor.Step();
  for (auto _ : state) floor.Step();
}

void EngineCircles(benchmark::State& state) { EngineStep(state, false); }
void EngineCapsules(benchmark::State& state) { EngineStep(state, true); }

}  // namespace

// The machine is shared: the fastest of ten runs is the steadiest figure.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

// The ten repetitions are passed to Fastest, and its result is reported as "min". All three
// benchmarks need the same Args to be comparable.
BENCHMARK(BareBox2dStep)
    ->Args({300, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(EngineCircles)
    ->Args({300, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(EngineCapsules)
    ->Args({300, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_MAIN();
