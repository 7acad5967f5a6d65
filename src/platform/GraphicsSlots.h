#pragma once
// Graphics slots: numbered memory images of the table's artwork. Each slot holds the handle of the bitmap made for
// it and the object that bitmap displaced from the slot's memory DC, so that any routine can free a slot, or all of
// them, by number. Freeing is safe to repeat: a handle of 0 (or below) means there is nothing to free.
#include <array>
#include <initializer_list>
#include <utility>

#include "platform/Gdi.h"

namespace dmbj {

constexpr int GraphicsSlotCount = 12;
using SlotHandles = std::array<GdiHandle, GraphicsSlotCount>;

// Frees slot k whose memory DC is `dc`: when the slot holds a bitmap, selects the saved object back into the DC,
// deletes the bitmap and zeroes the slot; then, when `dc` is above 0, deletes the DC and zeroes `dc`.
// A slot number outside 0..11 frees only the DC.
void FreeGraphicsSlot(SlotHandles& bitmaps, const SlotHandles& savedObjects, int k, GdiHandle& dc);

// Frees the listed slots, each with its DC, in the order given.
void FreeGraphicsSlots(SlotHandles& bitmaps, const SlotHandles& savedObjects,
                       std::initializer_list<std::pair<int, GdiHandle*>> list);

// Makes slot k for the memory DC `dc` from a width x height block at (0, 0) of `sourceDc`: frees the slot first,
// then makes a bitmap and a memory DC compatible with `compatibleDc`, selects the bitmap (keeping the displaced
// object in `savedObjects`[k]) and copies the block unscaled. A failed step leaves its handle as it came back
// (0); the result says whether every step succeeded.
bool MakeGraphicsSlot(SlotHandles& bitmaps, SlotHandles& savedObjects, int k, GdiHandle& dc,
                      GdiHandle compatibleDc, GdiHandle sourceDc, int width, int height);

}  // namespace dmbj
