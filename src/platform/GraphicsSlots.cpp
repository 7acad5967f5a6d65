/*
 * Manages bitmaps and their memory DCs by slot number: making a slot frees it first, and freeing
 * zeroes the handles it gives up, so that a repeat finds nothing to do.
 */
#include "platform/GraphicsSlots.h"

namespace dmbj {

namespace {
bool ValidSlot(int k) { return k >= 0 && k < GraphicsSlotCount; }
}  // namespace

void FreeGraphicsSlot(SlotHandles& bitmaps, const SlotHandles& savedObjects, int k, GdiHandle& dc) {
    if (ValidSlot(k) && bitmaps[static_cast<size_t>(k)] > 0) {
        const auto i = static_cast<size_t>(k);
        // DeleteObject refuses a bitmap that is still selected, so the saved object goes back into
        // the DC first.
        SelectObject(dc, savedObjects[i]);
        DeleteObject(bitmaps[i]);
        bitmaps[i] = 0;
    }
    if (dc > 0) {
        DeleteDC(dc);
        dc = 0;
    }
}

void FreeGraphicsSlots(SlotHandles& bitmaps, const SlotHandles& savedObjects,
                       std::initializer_list<std::pair<int, GdiHandle*>> list) {
    for (const auto& [k, dc] : list)
        if (dc) FreeGraphicsSlot(bitmaps, savedObjects, k, *dc);
}

bool MakeGraphicsSlot(SlotHandles& bitmaps, SlotHandles& savedObjects, int k, GdiHandle& dc,
                      GdiHandle compatibleDc, GdiHandle sourceDc, int width, int height) {
    if (!ValidSlot(k)) return false;
    FreeGraphicsSlot(bitmaps, savedObjects, k, dc);
    const auto i = static_cast<size_t>(k);
    bitmaps[i] = CreateCompatibleBitmap(compatibleDc, width, height);
    dc = CreateCompatibleDC(compatibleDc);
    savedObjects[i] = SelectObject(dc, bitmaps[i]);
    const bool copied = BitBlt(dc, 0, 0, width, height, sourceDc, 0, 0, SRCCOPY);
    // After a failure the handles that were made stay in place, for FreeGraphicsSlot to release
    // later.
    return bitmaps[i] != 0 && dc != 0 && savedObjects[i] != 0 && copied;
}

}  // namespace dmbj
