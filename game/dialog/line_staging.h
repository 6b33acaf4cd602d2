#pragma once
// The staging that conversation lines carry besides their words: typing and next-control
// timings, the end flag, and what the line does to cameras, actors, sounds and music when it
// opens and after timed waits. One function per chapter's conversations; each runs a line's
// immediate actions inside the call and its timed steps later, as a sequence owned by the dialog
// content component.
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/steps.h"

namespace vid {

// Each returns false when it has no staging for that conversation.
bool stage_house_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_rizud_house_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_shop_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_street_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_year_later_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);
bool stage_care_home_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line);

}  // namespace vid
