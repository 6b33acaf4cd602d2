#pragma once
// The game plays itself: from the scene that is loaded (the splash screen), each scene's
// walkthrough (WALKTHROUGHS/SCENE.txt, a play script of a player's own input) runs until it
// asks for the next scene, then the next scene's walkthrough, through the menu and every
// chapter to the end of the story and back to the main menu. The story log is printed on the way.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace vid {

class Engine;

struct AutoplayOptions {
    std::string walkthroughs;  // the folder of the walkthroughs
    int language = -1;         // 0 to 6: picked in the main menu's language panel; -1 keeps the store's
    std::optional<std::uint32_t> monkey = std::nullopt;  // a restless player's seed (game/walkthrough/monkey.h)
};

// Exit statuses: 0 the story was played to its end, 1 a walkthrough failed, 3 the run stopped
// at a scene that has no walkthrough yet or a scene that cannot be loaded yet.
constexpr int autoplay_stopped = 3;

int run_autoplay(Engine& engine, const AutoplayOptions& options, std::ostream& out);

}  // namespace vid
