#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/util/Random.h"
#include "platform/Color.h"

namespace ember {

/// Sparks, puffs and flying coins: small pictures or squares thrown out from the object that move, shrink
/// and fade over their lives. It simulates on the frame clock whether or not anything is drawn, with a random
/// source of its own, so effects never disturb the game's random draws and play out the same for one seed.
class ParticleSystem : public RenderBehaviour<ParticleSystem> {
public:
  struct Range {
    float min = 1, max = 1;
  };
  struct Particle {
    glm::vec2 position{0, 0};  // world units; relative to the object unless in world space
    glm::vec2 velocity{0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
  };

  std::string sprite;  // a square of colour when empty
  bool playOnEnable = true;
  bool looping = false;
  float duration = 1;  // seconds of emission per play
  float rate = 0;      // particles per second while emitting
  int burst = 10;      // particles at the start of each play
  int maxParticles = 500;
  Range lifetime{0.5f, 1};
  Range speed{1, 3};
  float direction = 90;  // degrees, counter-clockwise from +x
  float spread = 360;    // degrees around the direction
  Range startSize{0.2f, 0.3f};
  float endSize = 0;  // times the start size, at the end of a life
  Range spin{0, 0};   // degrees per second
  platform::Color startColor = platform::Color::White();
  platform::Color endColor = platform::Color::White().WithAlpha(0);
  glm::vec2 gravity{0, 0};
  float drag = 0;  // share of the speed lost per second
  bool worldSpace = true;
  bool unscaledTime = false;
  uint64_t seed = 0;  // 0 draws one from the game's random source when made

  void Play();
  /// Stops emitting; the particles in flight live out their lives unless cleared.
  void Stop(bool clear = false);
  void Emit(int count);
  /// Emitting, or any particle still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  bool IsEmitting() const { return emitting_; }
  void Simulate(float seconds);
  const std::vector<Particle>& Particles() const { return particles_; }
  platform::Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  Bounds WorldBounds(const RenderContext& context) const override;
  void Draw(RenderContext& context) const override;

private:
  float Roll(Range range) { return random_.Range(range.min, range.max + 1e-9f); }

  Random random_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // particles due from the rate but not yet whole
};

}  // namespace ember
