/*
 * Simulates short-lived particles and draws them as sprites or plain squares. OnFrame hands the
 * frame's time to Simulate, which ages and moves the particles, removes the expired and then emits
 * those due. Drawing and bounds only read the result, adding the object's position when particles
 * are kept relative to it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace ember {
namespace {
constexpr float kDegrees = 3.14159265f / 180;

float Mix(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// Seeding comes before any Emit, so that a nonzero seed repeats the same rolls.
void ParticleSystem::OnCreate() { random_.Seed(seed ? seed : Random::Shared().NextU32()); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::Play() {
  particles_.clear();
  emitting_ = true;
  elapsed_ = 0;
  owed_ = 0;
  Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // In world space a particle keeps the place it was emitted from; otherwise it starts at zero and
  // follows the object.
  const glm::vec2 origin = worldSpace ? Position() : glm::vec2(0, 0);
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    Particle particle;
    const float angle = (direction + random_.Range(-0.5f, 0.5f) * spread) * kDegrees;
    particle.position = origin;
    particle.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * Roll(speed);
    // The floor keeps age / lifetime finite in ColorOf and SizeOf.
    particle.lifetime = std::max(Roll(lifetime), 1e-3f);
    particle.size = Roll(startSize);
    particle.rotation = random_.Range(0.0f, 360.0f);
    particle.spin = Roll(spin);
    particles_.push_back(particle);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    // Clamped so that strong drag stops a particle instead of reversing it: drag 4 over 0.5 s
    // would give a factor of -1.
    particle.velocity *= std::max(0.0f, 1 - drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Removing the expired first frees room under maxParticles for the new ones, which start at age
  // 0 and first move in the next call.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) {
    // A single play emits only for what is left of its duration: at 0.9 of 1 s, a step of 0.25 s
    // counts as 0.1 s.
    const float emitFor = looping ? seconds : std::max(0.0f, std::min(seconds, duration - elapsed_));
    elapsed_ += seconds;
    owed_ += rate * emitFor;
    // Whole particles are emitted and the fraction carries over: 50 per second over 0.03 s owes
    // 1.5, so one now and 0.5 kept.
    const int due = int(owed_);
    owed_ -= float(due);
    Emit(due);
    if (!looping && elapsed_ >= duration) emitting_ = false;
  }
}

void ParticleSystem::OnFrame() {
  const Time& time = GetWorld().GetTime();
  Simulate(unscaledTime ? time.unscaledDelta : time.delta);
}

platform::Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  return {Mix(startColor.r, endColor.r, t), Mix(startColor.g, endColor.g, t), Mix(startColor.b, endColor.b, t),
          Mix(startColor.a, endColor.a, t)};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  return particle.size * Mix(1, endSize, t);
}

Bounds ParticleSystem::WorldBounds(const RenderContext&) const {
  const glm::vec2 origin = worldSpace ? glm::vec2(0, 0) : Position();
  Bounds bounds = Bounds::Around(Position(), {0, 0});
  for (const Particle& particle : particles_) {
    // The full size, at its larger end, is more than a turned square's half diagonal, so corners
    // stay inside the box.
    const float reach = std::max(particle.size, particle.size * endSize);
    bounds.Include(origin + particle.position - glm::vec2(reach));
    bounds.Include(origin + particle.position + glm::vec2(reach));
  }
  return bounds;
}

void ParticleSystem::Draw(RenderContext& context) const {
  const glm::vec2 origin = worldSpace ? glm::vec2(0, 0) : Position();
  for (const Particle& particle : particles_) {
    const float size = context.ToScreen(SizeOf(particle));
    if (size < 0.5f) continue;
    const platform::Color color = ColorOf(particle);
    const glm::vec2 at = context.ToScreen(origin + particle.position);
    if (sprite.empty()) {
      context.graphics.FillRect({at.x - size * 0.5f, at.y - size * 0.5f, size, size}, color);
      continue;
    }
    const platform::Texture texture = context.textures.Get(sprite, glm::vec2(size));
    // The sprite is the same for all particles, so the rest are given up too.
    if (!texture) return;
    context.graphics.Draw(
        {.texture = texture, .position = at, .size = {size, size}, .rotation = -particle.rotation, .tint = color});
  }
}

}  // namespace ember
