#pragma once

#include "kit/look/view.h"

// The red dots that mark talents which the player has not looked at yet.
namespace TalentBadge {

inline constexpr const char* AnyTalent = "NaturalGift";  // The key that every talent's key begins with.

// For a tile of the collection, which loads it with its talent's key.
kit::View OnTile(kit::View tile);
// For the button that opens the collection: it shows while any talent is new.
kit::View OnDoor(kit::View button);

}  // namespace TalentBadge
