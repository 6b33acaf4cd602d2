// Vidiru's house one year later: back from school, the shower, the chocolate.
#include "game/dialog/line_staging.h"

namespace vid {

using namespace steps;

// Nothing here waits, so all staging is done when the call returns. Conversations 45 to 48 always
// give true, even for lines without steps.
bool stage_year_later_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line) {
    switch (id) {
    case 45:
        if (line == 3) end(d);
        return true;
    case 46:
        if (line == 9) end(d);
        return true;
    case 47:
        if (line == 1) {
            u.munculkan_skenario(3);
            next(u, 4.5f);
        }
        if (line == 6) {
            type(u, 0.5f);
            next(u, 2.5f);
        }
        if (line == 9) next(u, 1.75f);
        if (line == 11) {
            // The object takes the tag "benda" in the same step that ends the conversation, so it
            // already carries it once the panel closes.
            if (auto* o = u.arah_panah_anak_di_atas_kasur) o->tag = "benda";
            end(d);
        }
        return true;
    case 48:
        if (line == 6) end(d);
        return true;
    default: return false;
    }
}

}  // namespace vid
