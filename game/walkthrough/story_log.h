#pragma once
// The story log: while it is on, every frame a play script advances prints what a player reads
// as it appears: the chapter captions, the task lines and each line of dialog with its speaker,
// in the language being played.
//   caption: One year later\nDecember 24th
//   task: Put the bag in the room first
//   Mom: Vidiru, wake up!

namespace vid {

void set_story_log(bool on);
bool story_log_on();

}  // namespace vid
