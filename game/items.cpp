/*
 * Draws each item's tile, and marks an item taken with the pick-up sound and the taken tile.
 */
#include "items.h"

#include "assets.h"
#include "platform/kit.h"

void DrawItems(const std::vector<Item>& items) {
  for (const Item& item : items) DrawImageAt(item.x, item.y, TileImages[item.image], 1);
}

void TakeItem(std::vector<Item>& items, int index) {
  StartSound(SoundHandles[kSoundPickUp], 1, 1);
  items[index].image = kTileTaken;
  items[index].taken = 1;
}
