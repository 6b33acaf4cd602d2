#pragma once
// The recipe clips whose sound is still to be made (see AudioClip::make_later). A game with a
// sound device makes them beside the frames, after each scene load, so a long recipe's first
// play does not hold up its frame.
#include <vector>

namespace vid {

class AudioClip;

// Every clip loaded so far whose samples are not made yet. Call from the main thread; the clips
// live for the whole run, and make_samples may then be called on them from any thread.
std::vector<const AudioClip*> clips_to_make();

}  // namespace vid
