// School and the street (the chase by Rizud, the cat before the car), and the care home.
#include "game/actors/sc_gerakan_kucing.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/actors/sc_move_ke_target.h"
#include "game/dialog/line_staging.h"
#include "game/interaction/sc_raycast.h"
#include "game/minigames/sc_skenario_panti.h"

namespace vid {

using namespace steps;

namespace {

// Null both for a missing object and for one without the component, so callers need a single test.
sc_move_ke_target* mover_of(GameObject* object) {
    return object ? object->get_component<sc_move_ke_target>() : nullptr;
}

void caught(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 40
    if (line == 3) aksi(rizud_body(u), 1);
    if (line == 4) end(d);
}

Sequence rizud_lets_go(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 41
    switch (line) {
    case 5:
        // The head turns at 1.5; both bodies change and the sound stops together at 2. The delay
        // of 2.5 starts after typing, so the control follows the release.
        next(u, 2.5f);
        co_await wait(1.5);
        head(u.sc_Gerakan_Rizud, 3);
        co_await wait(0.5);
        aksi(rizud_body(u), 0);
        aksi(u.anim_cc_anak, 3);
        if (auto* s = u.audioSource_singkat2) s->stop();
        break;
    case 6:
        next(u, 6);
        // Turning is switched on as the line opens and walking only after 2. The mover is looked
        // up again then, so a component that has gone in the meantime is skipped.
        if (auto* m = mover_of(u.rizud)) m->nengok = true;
        co_await wait(2);
        if (auto* m = mover_of(u.rizud)) m->isMoving = true;
        aksi(rizud_body(u), 2);
        co_await wait(1);
        u.fade_out_musik = true;
        break;
    case 7:
        next(u, 2.5f);
        u.munculkan_skenario(5);
        break;
    case 12: type(u, 0.5f); break;
    case 17: next(u, 1.5f); break;
    case 19: end(d); break;
    }
}

Sequence the_cat(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 43
    GameObject* cat = d.kucing;
    auto pose = [cat](int value) {
        with(cat ? cat->get_component<sc_gerakan_kucing>() : nullptr,
             [&](sc_gerakan_kucing& k) { aksi(k.anim_cc_kucing, value); });
    };
    switch (line) {
    case 0: pose(1); break;
    case 2:
        next(u, 5);
        co_await wait(3);
        if (auto* r = u.sc_Raycast) r->nengok_ke_kucing();
        pose(2);
        with(mover_of(cat), [](sc_move_ke_target& m) {
            m.isMoving = true;
            m.nengok = true;
        });
        break;
    case 3:
        next(u, 1.5f);
        end(d);
        break;
    }
}

Sequence the_care_home(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 54
    // Tested before the controller lookup, so the story's last line closes the panel even when
    // that component is missing.
    if (line == 27) {
        // The story's last line closes the panel itself and never carries the end flag.
        u.hilangkan_dialognya();
        // isi_dialognya sets ada_dialog back to true right after this line's opening steps, so the
        // typewriter still runs behind the closed panel. The huge delay keeps the next control
        // from showing up when it finishes.
        next(u, 20000);
        u.munculkan_skenario(1);
        co_return;
    }
    auto* home = d.kucing ? d.kucing->get_component<sc_skenario_panti>() : nullptr;
    if (!home) co_return;
    sc_skenario_panti& p = *home;
    switch (line) {
    case 1:
    case 9: head_fields(&p, 1); break;
    case 4:
        // Door and sound come at once, the nurse's two animations at 1.5, and the return to 0 at
        // 7. The last step lies beyond the delay of 4, so the length of the typing decides whether
        // the control appears before it.
        next(u, 4);
        aksi(p.anim_cc_pintu, 1);
        head_fields(&p, 2);
        with(p.audio_ss_singkat, [&](AudioSource& s) {
            if (!p.suara_klipnya.empty()) s.play_once(p.suara_klipnya[0]);
        });
        co_await wait(1.5);
        aksi(p.anim_cc_gerak_suster, 1);
        aksi(p.anim_cc_suster, 1);
        co_await wait(5.5);
        aksi(p.anim_cc_suster, 0);
        break;
    case 14:
        next(u, 1.5f);
        aksi(p.anim_cc_vedez, 3);
        break;
    case 15:
        u.mainkan_musik(0);
        next(u, 3.5f);
        head_fields(&p, 0);
        aksi(p.anim_cc_vedez, 4);
        p.ganti_material(1);
        co_await wait(1);
        aksi(p.anim_the_davide_voda, 0, 11);
        break;
    case 17: aksi(p.anim_the_davide_voda, 1, 11); break;
    case 18: p.id_arah_kepala = 2; break;
    case 19:
        co_await wait(1.5);
        head_fields(&p, 2);
        break;
    case 21:
        head_fields(&p, 0);
        set_active(p.camera_cutscene_1, false);
        set_active(p.camera_cutscene_2, false);
        set_active(p.camera_cutscene_3, true);
        break;
    case 25: cut(p.camera_cutscene_3, p.camera_cutscene_2); break;
    }
}

}  // namespace

// Conversation 44 stages and ends on its first line. Conversation 54 is not answered here but by
// stage_care_home_line.
bool stage_street_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line) {
    switch (id) {
    case 40: caught(d, u, line); return true;
    case 41: rizud_lets_go(d, u, line); return true;
    case 42:
        if (line == 2) steps::end(d);
        return true;
    case 43: the_cat(d, u, line); return true;
    case 44:
        if (line == 0) {
            next(u, 3);
            steps::end(d);
        }
        return true;
    default: return false;
    }
}

bool stage_care_home_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line) {
    if (id != 54) return false;
    the_care_home(d, u, line);
    return true;
}

}  // namespace vid
