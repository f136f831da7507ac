#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// At full weight the value is written as it is, free of rounding.
template <class T>
T Blend(const T& current, const T& value, float weight) {
  return weight < 1 ? LerpUnclamped(current, value, weight) : value;
}

void WriteScale(Node& node, Vec2 scale, float weight) {
  node.SetLocalScale(Blend(node.LocalScale(), Vec3(scale, node.LocalScale().z), weight));
}

}  // namespace

template <class T, class Write>
AnimationClip& AnimationClip::AddTrack(std::string path, KeyedCurve<T> keys, Write write) {
  if (keys.IsEmpty()) return *this;
  Hold(keys.EndTime());
  tracks_.push_back({std::move(path), [keys = std::move(keys), write](Node& node, float time, float weight) {
                       if (Blendable<T> || weight >= 0.5F) write(node, keys.Evaluate(time), weight);
                     }});
  return *this;
}

AnimationClip& AnimationClip::Position(std::string path, KeyedCurve<Vec2> keys) {
  return AddTrack(std::move(path), std::move(keys), [](Node& node, Vec2 position, float weight) {
    node.SetAnchoredPosition(Blend(node.AnchoredPosition(), position, weight));
  });
}

AnimationClip& AnimationClip::Size(std::string path, KeyedCurve<Vec2> keys) {
  return AddTrack(std::move(path), std::move(keys), [](Node& node, Vec2 size, float weight) {
    node.SetSizeDelta(Blend(node.SizeDelta(), size, weight));
  });
}

AnimationClip& AnimationClip::Rotation(std::string path, Curve degrees) {
  return AddTrack(std::move(path), std::move(degrees), [](Node& node, float angle, float weight) {
    const Quat rotation = FromEuler({0, 0, angle});
    node.SetLocalRotation(weight < 1 ? glm::slerp(node.LocalRotation(), rotation, weight) : rotation);
  });
}

AnimationClip& AnimationClip::Scale(std::string path, Curve keys) {
  return AddTrack(std::move(path), std::move(keys),
                  [](Node& node, float scale, float weight) { WriteScale(node, Vec2(scale), weight); });
}

AnimationClip& AnimationClip::ScaleAxes(std::string path, KeyedCurve<Vec2> keys) {
  return AddTrack(std::move(path), std::move(keys), WriteScale);
}

AnimationClip& AnimationClip::Colors(std::string path, KeyedCurve<Color> keys) {
  return AddTrack(std::move(path), std::move(keys), [](Node& node, Color color, float weight) {
    if (Graphic* graphic = node.Get<Graphic>()) graphic->SetColor(Blend(graphic->GetColor(), color, weight));
  });
}

AnimationClip& AnimationClip::Alpha(std::string path, Curve keys) {
  return AddTrack(std::move(path), std::move(keys), [](Node& node, float alpha, float weight) {
    AlphaGroup& group = node.GetOrAdd<AlphaGroup>();
    group.SetAlpha(Blend(group.Alpha(), alpha, weight));
  });
}

AnimationClip& AnimationClip::Sprites(std::string path, KeyedCurve<SpritePtr> keys) {
  return AddTrack(std::move(path), std::move(keys), [](Node& node, SpritePtr sprite, float) {
    if (Image* image = node.Get<Image>()) image->SetSprite(std::move(sprite));
  });
}

AnimationClip& AnimationClip::Active(std::string path, KeyedCurve<bool> keys) {
  return AddTrack(std::move(path), std::move(keys), [](Node& node, bool active, float) { node.SetActive(active); });
}

AnimationClip& AnimationClip::Raise(float time, std::string name, std::string text) {
  events_.insert(std::ranges::upper_bound(events_, time, {}, &ClipEvent::time),
                 {time, std::move(name), std::move(text)});
  return Hold(time);
}

AnimationClip& AnimationClip::Hold(float untilTime) {
  length_ = std::max(length_, untilTime);
  return *this;
}

AnimationClip& AnimationClip::Loop() {
  loops_ = true;
  return *this;
}

AnimationClip& AnimationClip::Fps(float posesPerSecond) {
  fps_ = std::isfinite(posesPerSecond) ? std::max(posesPerSecond, 0.0F) : 0;
  return *this;
}

void AnimationClip::Pose(Node& root, float time, float weight) const {
  if (!(weight > 0)) return;
  // Each moment is written with the same values until the next, so the nodes do not change in between.
  // A clock that went by whole frames may fall a hair short of a pose's moment.
  constexpr float Slack = 1e-3F;  // Of a pose.
  if (fps_ > 0) time = std::floor(time * fps_ + Slack) / fps_;
  for (const Track& track : tracks_) {
    if (Node* node = track.path.empty() ? &root : root.FindChild(track.path)) track.write(*node, time, weight);
  }
}

}  // namespace engine
