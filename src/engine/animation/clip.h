#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/graphics/texture.h"

namespace engine {

class AnimationClip;
class Node;

using ClipPtr = std::shared_ptr<const AnimationClip>;

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string text;
};

// Keyed movement of a node and of the nodes below it, which are named by path: "" is the node that plays the clip,
// "Card/Title" a grandchild. A clip writes only what it has keys for, and skips a node that is not there. It holds no
// playing state, so any number of players share it.
//
//   const ClipPtr show = AnimationClip("Show")
//                            .Scale("Card", {{0, 0.8F}, {0.3F, 1, Easing::Overshoot}})
//                            .Alpha("", {{0, 0}, {0.2F, 1}})
//                            .Raise(0.3F, "ShowOver")
//                            .Share();
class AnimationClip {
 public:
  explicit AnimationClip(std::string name) : name_(std::move(name)) {}

  AnimationClip& Position(std::string path, KeyedCurve<Vec2> keys);  // The anchored position.
  AnimationClip& Size(std::string path, KeyedCurve<Vec2> keys);      // The size delta.
  AnimationClip& Rotation(std::string path, Curve degrees);
  AnimationClip& Scale(std::string path, Curve keys);
  AnimationClip& ScaleAxes(std::string path, KeyedCurve<Vec2> keys);
  AnimationClip& Colors(std::string path, KeyedCurve<Color> keys);  // Of the node's graphic.
  AnimationClip& Alpha(std::string path, Curve keys);               // Of the node's AlphaGroup, added when missing.
  AnimationClip& Sprites(std::string path, KeyedCurve<SpritePtr> keys);
  AnimationClip& Active(std::string path, KeyedCurve<bool> keys);
  // Fires the player's event `name`, with `text`, each time `time` is reached.
  AnimationClip& Raise(float time, std::string name, std::string text = {});
  // Makes the clip last at least this long.
  AnimationClip& Hold(float untilTime);
  AnimationClip& Loop();
  // Poses only this many different moments a second, each held until the next. A large movement that goes on for
  // ever, such as light turning behind a whole screen, so asks for fewer frames; 0 poses every frame anew.
  AnimationClip& Fps(float posesPerSecond);
  ClipPtr Share() const { return std::make_shared<AnimationClip>(*this); }

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  const std::vector<ClipEvent>& Events() const { return events_; }  // In order of time.

  // Writes the values of that moment. A weight below 1 goes only that part of the way from the values as they are;
  // what cannot be blended is written from a half upwards.
  void Pose(Node& root, float time, float weight = 1) const;

 private:
  struct Track {
    std::string path;
    std::function<void(Node&, float time, float weight)> write;
  };

  template <class T, class Write>
  AnimationClip& AddTrack(std::string path, KeyedCurve<T> keys, Write write);

  std::string name_;
  std::vector<Track> tracks_;
  std::vector<ClipEvent> events_;
  float length_ = 0;
  bool loops_ = false;
  float fps_ = 0;
};

}  // namespace engine
