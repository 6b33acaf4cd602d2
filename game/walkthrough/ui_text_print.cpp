// "print ui_text NAME": which of the game's UI texts (ids 1 to 43) a label shows, in whichever
// language it was put there, or 0 when it shows none of them. A walkthrough waits on the task line
// with it and plays the same in every language:
//     until ui_text Text_task == 13 within 2        # "Put the bag in the room first"
// Ids whose words are the same (6 and 7) read as the lower one.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/script/script_runner.h"
#include "engine/ui/text.h"
#include "game/dialog/text_tables.h"

namespace vid {
namespace {

int ui_text_shown(const std::string& shown) {
    if (shown.empty()) return 0;
    const TextTables& tables = text_tables();
    for (int id = 1; id <= ui_text_count; ++id)
        for (int language = 0; language < language_count; ++language) {
            const std::string* entry = tables.ui_table_entry(language, id);
            const std::string* own = tables.caller_text(language, id);
            if ((entry && *entry == shown) || (own && *own == shown)) return id;
        }
    return 0;
}

const bool ui_text_print_registered = [] {
    register_script_print("ui_text", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                        std::string& error) {
        if (!script_args(args, 1, "print ui_text NAME", error)) return false;
        GameObject* o = script_named_object(ctx.engine, args[0], error);
        if (!o) return false;
        const Text* label = o->get_component<Text>();
        if (!label) {
            error = "'" + o->path() + "' has no text";
            return false;
        }
        value = std::to_string(ui_text_shown(label->text));
        return true;
    });
    return true;
}();

}  // namespace
}  // namespace vid
