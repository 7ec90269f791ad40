/*
 * Spawns particles within the object's rectangle, moves them in the late update and draws each as
 * one quad. OnEnable puts the burst into mDue, LateUpdate adds the rate and spawns one particle
 * for each whole unit, and Emit derives growth and fading from the age alone.
 */
#include "engine/ui/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace pellora {
namespace {

/// The shares of a particle's life in which it grows in and fades out.
constexpr float kGrowShare = 0.15f;
constexpr float kFadeShare = 0.4f;

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

template <class T>
T Pick(RandomSource& random, const std::vector<T>& choices) {
  // An empty list gives a default value, and Emit gives a particle without a sprite a square
  // shape.
  return choices.empty() ? T{} : choices[random.Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

Particles::Particles(Settings settings) : mSettings(std::move(settings)) {}

void Particles::Awake() { mRandom = RandomSource(node().InstanceId()); }

void Particles::OnEnable() {
  // The burst waits for the late update, by when whoever made the object has put it in its place.
  mParticles.clear();
  mDue = static_cast<float>(mSettings.burst);
}

void Particles::Spawn() {
  const auto draw = [this](Vec2 range) { return mRandom.Range(range.x, range.y); };
  const Rect rect = node().LocalRect();
  const Vec2 birthplace{draw({rect.min.x, rect.max.x}), draw({rect.min.y, rect.max.y})};
  const Vec2 heading = Direction(draw(mSettings.heading));
  // A trail stores the position in world space, and Emit converts it back with the object's
  // current transform, so moving the object does not carry the particle along.
  mParticles.push_back({.position = mSettings.trail ? Vec2(node().ToWorld({birthplace, 0})) : birthplace,
                        .velocity = heading * draw(mSettings.speed),
                        .angle = mSettings.spin == Vec2(0) ? 0 : draw({0, 360}),
                        .spin = draw(mSettings.spin),
                        .size = draw(mSettings.size),
                        .life = draw(mSettings.life),
                        .age = 0,
                        .sprite = Pick(mRandom, mSettings.sprites),
                        .color = Pick(mRandom, mSettings.colors)});
}

void Particles::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  // At a rate of 30 and frames of 1/60 second, 0.5 is added each time, so one particle is born
  // every second frame. The remainder stays in mDue.
  for (mDue += mSettings.rate * seconds; mDue >= 1; --mDue) Spawn();
  for (Particle& particle : mParticles) {
    particle.age += seconds;
    particle.velocity.y -= mSettings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Removing particles at the end of their life keeps the progress in Emit below 1, so the fade
  // does not turn negative.
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(CanvasList& quads) const {
  for (const Particle& particle : mParticles) {
    const float progress = particle.age / particle.life;
    // Alpha is full for the first 60% of the life and then falls evenly: at 80% it is 0.2 / 0.4,
    // or half.
    const Color color = particle.color.WithAlpha(particle.color.a * std::min(1.0f, (1 - progress) / kFadeShare));
    const Vec2 native = particle.sprite ? particle.sprite->size : Vec2(1);
    // The longer side becomes 1, so a 64 by 32 sprite gives (1, 0.5), and the particle's size is
    // the length of its longer side.
    const Vec2 shape = native / std::max(native.x, native.y);
    const Vec2 half = shape * particle.size * std::min(1.0f, progress / kGrowShare) / 2.0f;
    const Vec2 along = Direction(particle.angle);
    const Vec2 right = along * half.x;
    const Vec2 up = Vec2(-along.y, along.x) * half.y;
    const Vec2 centre = mSettings.trail ? Vec2(node().ToLocal({particle.position, 0})) : particle.position;
    quads.push_back({.corners = {centre - right - up, centre - right + up, centre + right + up, centre + right - up},
                     .colors = {color, color, color, color},
                     .sprite = particle.sprite,
                     .detail = shape * mSettings.size.y,
                     .mode = mSettings.mode});
  }
}

}  // namespace pellora
