#pragma once
// A fingerprint of everything a frame puts on the screen: the world as gathered for the camera,
// the UI's draw list and the screen's size. Two frames with the same key draw the same picture,
// so a window whose picture has not changed since it was last shown need not draw it again (the
// main menu sits still most of the time). Every value a shader or the UI painter reads goes in;
// what only orders or culls the drawing (distances, radii) does not.
#include <cstdint>
#include <vector>

#include "engine/core/types.h"

namespace vid {

struct FrameView;
struct UiDrawItem;
class Material;

// How far the eye shader's lid is closed at `time`: shut for a moment at the end of every cycle,
// cycles running at "_BlinkSpeed" per three seconds, closing as far as "_BlinkAmount" (0 open, 1 shut).
float eyelid_at(const Material& eye, float time);

std::uint64_t picture_key(const FrameView& world, const std::vector<UiDrawItem>& ui, ivec2 size, float time);

}  // namespace vid
