#pragma once
// The longest texts the game shows, in bytes, over every language: room a buffer or a label that
// holds any one of them keeps from load on, so that a longer line later in the story does not
// grow it in the middle of a conversation.
#include <cstddef>
#include <string>

namespace vid {

// A conversation line: its own texts, the demo edition's, the fixed ones and every translation.
std::size_t longest_dialog_line();
// A UI text: the table's entries and the callers' own words.
std::size_t longest_ui_text();
// A speaker's label ("The Davide Voda:" and its translations) fits in this.
inline constexpr std::size_t speaker_room = 64;
// Room for `bytes` in `text`, without touching what it holds.
inline void keep_room(std::string& text, std::size_t bytes) {
    if (text.capacity() < bytes) text.reserve(bytes);
}

}  // namespace vid
