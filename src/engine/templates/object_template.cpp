/*
 * Builds a tree of nodes from a template file and keeps it as a draft to copy. Decode parses the
 * file and hands its root to ReadNode, which fills one node and calls itself for each child.
 * Within a node the order matters: components come before the colour that needs them, and children
 * before the clips that animate them. Anything unknown or contradictory raises through
 * TemplateValue::Fail, which ends the whole load.
 */
#include "engine/templates/object_template.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/particle_emitter.h"
#include "engine/templates/template_value.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Keys that are left out keep the defaults of ParticleStyle.
ParticleStyle ReadParticles(const TemplateValue& source) {
  // Without this list a misspelt key would be passed over in silence, since ReadIfThere only asks
  // for the names it knows.
  source.AllowOnly({"sprites",  "colors",   "delay",     "duration", "loop",          "burst",        "rate",
                    "lifetime", "area",     "direction", "spread",   "speed",         "gravity",      "drag",
                    "scale",    "rotation", "spin",      "flutter",  "scaleOverLife", "alphaOverLife"});
  ParticleStyle style;
  source.ReadIfThere("sprites", style.sprites);
  source.ReadIfThere("colors", style.colors);
  source.ReadIfThere("delay", style.delay);
  source.ReadIfThere("duration", style.duration);
  source.ReadIfThere("loop", style.loop);
  source.ReadIfThere("burst", style.burst);
  source.ReadIfThere("rate", style.rate);
  source.ReadIfThere("lifetime", style.lifetime);
  source.ReadIfThere("area", style.area);
  source.ReadIfThere("direction", style.direction);
  source.ReadIfThere("spread", style.spread);
  source.ReadIfThere("speed", style.speed);
  source.ReadIfThere("gravity", style.gravity);
  source.ReadIfThere("drag", style.drag);
  source.ReadIfThere("scale", style.scale);
  source.ReadIfThere("rotation", style.rotation);
  source.ReadIfThere("spin", style.spin);
  source.ReadIfThere("flutter", style.flutter);
  source.ReadIfThere("scaleOverLife", style.scaleOverLife);
  source.ReadIfThere("alphaOverLife", style.alphaOverLife);
  if (style.sprites.empty()) source.Fail("particles need a sprite");
  if (style.drag < 0) source.Fail("the drag cannot be negative");
  return style;
}

// Adds the curves for one node to the clip. `path` leads from the owner to that node, and an empty
// path means the owner itself. The node is looked up now, so a wrong path fails at load and not
// when the clip plays.
void ReadTracks(const TemplateValue& source, const std::string& path, const Node& owner, AnimationClip& clip) {
  const Node* target = path.empty() ? &owner : owner.FindChild(path);
  if (!target) source.Fail("there is no such node");
  source.AllowOnly({"position", "size", "scale", "rotation", "color", "alpha", "sprite", "active"});
  // A curve for a component that the node lacks would have nothing to act on. The components must
  // therefore be on the node before its tracks are read.
  if (source.Find("color") && !target->Get<Graphic>()) source.Fail("the node has nothing to colour");
  if (source.Find("sprite") && !target->Get<Image>()) source.Fail("the node has no image");

  if (const auto keys = source.Find("position")) clip.Position(path, keys->As<KeyedCurve<Vec2>>());
  if (const auto keys = source.Find("size")) clip.Size(path, keys->As<KeyedCurve<Vec2>>());
  // AsScale lets a key hold one number for both axes: [0.5, 2] means a scale of (2, 2) at time
  // 0.5, the same as [0.5, [2, 2]].
  if (const auto keys = source.Find("scale")) clip.ScaleAxes(path, keys->AsCurve(&TemplateValue::AsScale));
  if (const auto keys = source.Find("rotation")) clip.Rotation(path, keys->As<Curve>());
  if (const auto keys = source.Find("color")) clip.Colors(path, keys->As<KeyedCurve<Color>>());
  if (const auto keys = source.Find("alpha")) clip.Alpha(path, keys->As<Curve>());
  if (const auto keys = source.Find("sprite")) clip.Sprites(path, keys->As<KeyedCurve<SpritePtr>>());
  if (const auto keys = source.Find("active")) clip.Active(path, keys->As<KeyedCurve<bool>>());
}

ClipPtr ReadClip(const TemplateValue& source, const std::string& name, const Node& owner) {
  source.AllowOnly({"tracks", "loop", "length", "events", "fps"});
  AnimationClip clip(name);
  if (const auto tracks = source.Find("tracks")) {
    for (const auto& [path, properties] : tracks->Members()) ReadTracks(properties, path, owner, clip);
  }
  if (const auto events = source.Find("events")) {
    for (const TemplateValue& event : events->Items()) {
      // An event is [time, name] or [time, name, text]; without the third part the text is empty.
      const std::vector<TemplateValue> parts = event.Items(2, 3);
      clip.Raise(parts[0].As<float>(), parts[1].As<std::string>(), parts.size() > 2 ? parts[2].As<std::string>() : "");
    }
  }
  // Must come after the tracks and events, because the clip's length so far is compared with the
  // one asked for. With a last key at 1.5, a length of 1 fails, while a length of 2 holds the clip
  // until 2.
  if (const auto length = source.Find("length")) {
    if (length->As<float>() < clip.Length()) length->Fail("the clip has later keys or events");
    clip.Hold(length->As<float>());
  }
  if (const auto loop = source.Find("loop"); loop && loop->As<bool>()) clip.Loop();
  if (const auto fps = source.Find("fps")) {
    if (!(fps->As<float>() > 0)) fps->Fail("poses a second must be more than 0");
    clip.Fps(fps->As<float>());
  }
  return clip.Share();
}

// Each clip is read against this node, so the paths in its tracks start here.
void ReadClips(const TemplateValue& source, Node& node) {
  if (const auto clips = source.Find("clips")) {
    ClipPlayer& player = node.Add<ClipPlayer>();
    for (const auto& [name, clip] : clips->Members()) player.AddClip(ReadClip(clip, name, node));
  }
  if (const auto name = source.Find("defaultClip")) {
    // The node may have no "clips" and so no player yet. One is added then, and the lookup below
    // fails with the place of the name.
    ClipPlayer& player = node.GetOrAdd<ClipPlayer>();
    player.SetDefaultClip(player.FindClip(name->As<std::string>()));
    if (!player.DefaultClip()) name->Fail("there is no such clip");
  }
}

void ReadLook(const TemplateValue& source, Node& node) {
  if (const auto sprite = source.Find("image")) {
    Image& image = node.Add<Image>();
    // Pictures from a template let the pointer through.
    image.catchesPointer = false;
    image.SetSprite(sprite->As<SpritePtr>());
    // Only a starting size: ReadPlacement runs later, and a "size" key there replaces it.
    image.SetNativeSize();
  }
  if (const auto particles = source.Find("particles")) {
    if (node.Get<Image>()) particles->Fail("a node has an image or particles, not both");
    node.Add<ParticleEmitter>().SetStyle(ReadParticles(*particles));
  }
  // Follows the image and particles, since the graphic to colour may have been added just above.
  if (const auto color = source.Find("color")) {
    if (!node.Get<Graphic>()) color->Fail("the node has nothing to colour");
    node.Get<Graphic>()->SetColor(color->As<Color>());
  }
  if (const auto alpha = source.Find("alpha")) node.Add<AlphaGroup>().SetAlpha(alpha->As<float>());
}

void ReadPlacement(const TemplateValue& source, Node& node) {
  // Both anchors get the same point, so the node's size does not follow its parent's unless
  // "stretch", read next, changes them.
  if (const auto anchor = source.Find("anchor")) node.SetAnchors(anchor->As<Vec2>(), anchor->As<Vec2>());
  if (const auto stretch = source.Find("stretch"); stretch && stretch->As<bool>()) node.Stretch();
  if (const auto pivot = source.Find("pivot")) node.SetPivot(pivot->As<Vec2>());
  if (const auto position = source.Find("position")) node.SetAnchoredPosition(position->As<Vec2>());
  if (const auto size = source.Find("size")) node.SetSizeDelta(size->As<Vec2>());
  // The file gives one angle, a turn around z.
  if (const auto rotation = source.Find("rotation")) node.SetLocalRotation(FromEuler({0, 0, rotation->As<float>()}));
  if (const auto scale = source.Find("scale")) node.SetLocalScale({scale->AsScale(), 1});
}

// Calls itself for children. The depth limit in TemplateValue::Parse bounds how far that can go.
void ReadNode(const TemplateValue& source, Node& node) {
  source.AllowOnly({"name", "tag", "active", "anchor", "stretch", "pivot", "position", "size", "rotation", "scale",
                    "image", "color", "alpha", "particles", "clips", "defaultClip", "children"});
  source.ReadIfThere("name", node.name);
  source.ReadIfThere("tag", node.tag);
  if (const auto active = source.Find("active")) node.SetActive(active->As<bool>());
  ReadLook(source, node);
  ReadPlacement(source, node);
  if (const auto children = source.Find("children")) {
    // Children are added in the order of the list, which is also the order they are drawn in.
    for (const TemplateValue& child : children->Items()) ReadNode(child, node.AddChild());
  }
  ReadClips(source, node);  // Last, since tracks name the children.
}

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::Decode(const PackedAsset& packed, AssetSource& source) {
  Node& draft = Node::Draft();
  // The template takes the draft over before anything is read. If ReadNode raises, `made` goes out
  // of scope and its destructor destroys the half-built tree.
  auto made = std::make_shared<ObjectTemplate>(draft);
  TemplateValue::Parse(packed.bytes, source, [&draft](const TemplateValue& root) { ReadNode(root, draft); });
  return made;
}

ObjectTemplate::ObjectTemplate(Node& draft) : draft_(draft) { draft.KeepAcrossScenes(); }

ObjectTemplate::~ObjectTemplate() {
  // The reference is tested first, as the node may already be gone.
  if (draft_) draft_->DestroyNow();
}

}  // namespace engine
