#pragma once
// A label that shows one of the game's own texts (a name in the text tables' "extra" list) in the
// player's language, following the language as soon as it changes.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace vid {

class Text;

class localised_label : public Component {
public:
    std::string key;
    Text* label = nullptr;  // empty: the Text on this object

    void start() override;
    void on_enable() override;
    void update() override;

private:
    void show();
    int shown_language_ = -1;
};

// The text `key` in `language`, English where the language has none, or the key itself when
// the tables have no such text.
std::string localised_text(const std::string& key, int language);
// The same without a copy: the tables' own text, or `key` itself (which must outlive the view).
std::string_view localised_text_view(const std::string& key, int language);

}  // namespace vid
