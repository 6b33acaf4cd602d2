// What pressing interact does: the story's rules, one row each, in the order they are tested.
// Every matching row runs; a row that retags the target changes the rows after it.
#include <array>

#include "engine/core/engine.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/scene.h"
#include "game/actors/sc_ganti_material.h"
#include "game/actors/sc_gerakan_cowok_gembel.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/interaction/interaction_rules.h"
#include "game/interaction/raycast_lookups.h"
#include "game/interaction/sc_raycast.h"

namespace vid {
namespace {

using namespace raycast_lookups;
using R = sc_raycast;
using O = GameObject;

// Rows that match on a tag no longer match once it is gone, so untagging also closes the target to
// the later tag rows of the same press.
void untag(O& o) { o.tag = "Untagged"; }
// Every object of that name, in the order find_all lists them, without making the list.
template <class F>
void each_named(const Scene& scene, std::string_view name, F f) {
    // The callback runs while the scene's own list is being walked, so it may change an object's
    // tag or state but must not create or remove objects. Inactive objects are visited too.
    for (const auto& o : scene.objects())
        if (o->name == name && !o->destroyed()) f(o.get());
}

void show(O* o) { set_active(o, true); }
void hide(O* o) { set_active(o, false); }
void freeze(R& r) { r.bisa_gerakan_player(false, 0); }
template <class F>
void on_director(R& r, F&& body) {
    with(r.sc_Script_Utama, body);
}
// The raycaster's own reference wins; the director's is the fallback. The result is null when
// neither is set, so callers test it.
sc_gerakan_ibu* mother(R& r) {
    if (r.sc_Gerakan_Ibu) return r.sc_Gerakan_Ibu;
    return r.sc_Script_Utama ? r.sc_Script_Utama->sc_Gerakan_Ibu : nullptr;
}
// Null without a director. The same object is shown when a leg is picked up and hidden when the
// leg is delivered, whichever leg it is.
O* kaki_putus_di_tangan(R& r) { return r.sc_Script_Utama ? r.sc_Script_Utama->kaki_putus_di_tangan : nullptr; }
bool in_scene(R& r, std::string_view name) { return r.scene().name() == name; }
// Does nothing when the object is missing or has no animator on itself; parents and children are
// not searched.
void set_aksi(O* o, int v) {
    if (!o) return;
    if (auto* a = o->get_component<Animator>()) a->set_integer("aksi", v);
}
void scenario(R& r, int n) {
    on_director(r, [n](sc_script_utama& u) { u.munculkan_skenario(n); });
}
void show_cursor_on_desktop() {
    if (on_desktop()) show_pointer();
}
// Props wear their material variants through their own switcher.
sc_ganti_material* switcher(O* o) { return o ? o->get_component<sc_ganti_material>() : nullptr; }
// The plate on the table shows what is on it through the switcher on the pencil's spot.
void plate_variant(R& r, int v) {
    if (auto* plate = switcher(r.pensil_di_meja)) plate->ganti_mat_piring_soto(v);
}
// Counter 0 picks the first conversation and 1 the second. Any other value leaves id_dialog as it
// stands, so the conversation last chosen is played again. Without a dialog component it asks for
// conversation 0.
void conversation_by_counter(R& r, int counter, int if0, int if1) {
    if (r.sc_Isi_Dialog && counter == 0) r.sc_Isi_Dialog->id_dialog = if0;
    if (r.sc_Isi_Dialog && counter == 1) r.sc_Isi_Dialog->id_dialog = if1;
    r.conversation(r.sc_Isi_Dialog ? r.sc_Isi_Dialog->id_dialog : 0);
}
// Spoon and fork share one counter, so they can be taken in either order: the first makes it 1,
// the second makes it 2 and tags the plate of rice. The test is for exactly 2, so the counter must
// start at 0 for this to work.
void cutlery(R& r, O& t, O* on_table, O* in_hand) {
    r.jml_sendok_garpu += 1;
    untag(t);
    hide(on_table);
    show(in_hand);
    if (r.jml_sendok_garpu == 2) set_tag(r.nasi_goreng, "benda");
    r.clip(0);
}

// Most rows untag their own target and tag the next prop "benda", which is how the story passes
// from one step to the next. The counters are reused between unrelated rows: jml_sendok_garpu
// serves the cutlery and the soda, jml_suapan the rice and the fridge, item_dibalikin the cut legs
// and the talk in row 48. Check all users before changing what a value means.
const InteractionRule rules[] = {
    {"1 look at a cut-scene",
     {.name = "Cube"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.memunculkan_camera_cutscene(1);
     }},
    {"2 someone to talk to",
     {.tag = "dialog"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         on_director(r, [](sc_script_utama& u) { u.munculkan_dialognya(); });
         freeze(r);
         r.hilangkan_crosshair();
     }},
    {"3 a door at home",
     {.tag = "pintu"},
     [](R& r, O&) { return in_scene(r, scene_names::game_rumah_vidiru); },
     [](R& r, O& t) {
         // The door sequence takes no arguments and reads these two members, so both must be set
         // before it is called. With id_karakter 1 the target is itself the door; otherwise the
         // door is the target's parent.
         r.handle_pintu = &t;
         r.pintu_yg_diinterak = r.id_karakter == 1 ? &t : t.parent();
         // The sequence moves the door only if the handle already reads "Untagged", so this has to
         // come before the call. It puts the "pintu" tag back itself when the door may be used
         // again.
         untag(t);
         r.proses_buka_pintu();
     }},
    {"3b the bedroom door a year later",
     {.tag = "pintu", .name = "pintu_kamar"},
     [](R& r, O&) { return in_scene(r, scene_names::game_rumah_vidiru_ke_2); },
     [](R& r, O& t) {
         // Unlike row 3, nothing here puts the tag back, so this row works once unless other code
         // tags the door again.
         untag(t);
         set_aksi(&t, 1);
         AudioSource* own = t.get_component<AudioSource>();
         if (own && r.suara_klipnya.size() > 1 && r.suara_klipnya[1]) own->play_once(r.suara_klipnya[1]);
     }},
    {"4 the homework book",
     {.name = "buku_tulis_kebuka"},
     nullptr,
     [](R& r, O& t) {
         // Choosing from the panel needs a free pointer on desktop and a player who stands still,
         // so both are arranged here along with opening it.
         untag(t);
         show(r.Panel_pilihan_kertas_PR);
         r.clip(0);
         show_cursor_on_desktop();
         freeze(r);
         hide(r.pensil_di_tangan);
     }},
    {"5 the pencil",
     {.name = "pensil_di_meja"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         // The book becomes usable only through the pencil: this tag is what leads on to row 4,
         // which takes the pencil out of the hand again.
         set_tag(r.buku_tulis_kebuka, "benda");
         hide(r.pensil_di_meja);
         show(r.pensil_di_tangan);
         r.clip(0);
     }},
    {"6 the spoon",
     {.name = "sendok_di_meja"},
     nullptr,
     [](R& r, O& t) { cutlery(r, t, r.sendok_di_meja, r.sendok_di_tangan); }},
    {"7 the fork",
     {.name = "garpu_di_meja"},
     nullptr,
     [](R& r, O& t) { cutlery(r, t, r.garpu_di_meja, r.garpu_di_tangan); }},
    {"8 a spoonful of fried rice",
     {.name = "nasi_goreng"},
     nullptr,
     [](R& r, O& t) {
         // The plate stays untagged while the mouthful is eaten; the sequence tags it again at its
         // end and counts the mouthfuls.
         untag(t);
         r.proses_nyuapin_nasi_goreng();
         r.play_audio_panjang_sekali(r.audioSource_singkat, 1);
     }},
    {"9 the medicine",
     {.name = "obat2xan"},
     nullptr,
     [](R& r, O& t) {
         t.set_active(false);
         // Taking the medicine opens the next step, the glass of row 10. That row does not untag
         // the glass, because its sequence deactivates it and only active objects can become the
         // target.
         set_tag(r.gelas_ada_isinya, "benda");
         r.clip(0);
     }},
    {"10 the glass of water",
     {.name = "gelas_ada_isinya"},
     nullptr,
     [](R& r, O&) {
         r.proses_minum_obat();
         r.play_audio_panjang_sekali(r.audioSource_singkat, 2);
     }},
    {"11 the used spoon",
     {.name = "sendok_udah_makan"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         O* marker = item(r.lokasi_benda_ditaruh, 2);
         // The item at index 4 is moved onto the marker at index 2, taking both position and
         // rotation. If either is missing nothing moves, but the rest of the row still runs.
         if (O* fifth = item(r.benda2x_ditaruh, 4); fifth && marker)
             fifth->transform.set_position_and_rotation(marker->transform.position(), marker->transform.rotation());
         show(r.Cube_deteksi_depan_wastafel);
         r.ganti_material_piring(1);
         scenario(r, 3);
         r.clip(4);
     }},
    {"12 the plate to the sink",
     {.name = "lokasi_piring_habis_makan"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         // The director is called before the plate changes to variant 2 and scenario 5 starts. Row
         // 11 used variant 1 and scenario 3 for the step before.
         on_director(r, [](sc_script_utama& u) { u.rizud_muncul(); });
         r.ganti_material_piring(2);
         scenario(r, 5);
         r.clip(4);
     }},
    {"13 the phone in the bedroom",
     {.name = "iphone7_di_kamar"},
     nullptr,
     [](R& r, O& t) {
         r.desktop_mode(0);
         untag(t);
         t.set_active(false);
         show(r.iphone7_di_tangan);
         scenario(r, 8);
         // Mother is optional: without her the phone is still taken and scenario 8 still starts.
         if (auto* m = mother(r)) m->ibu_depan_kamar();
         r.clip(0);
         show_cursor_on_desktop();
     }},
    {"14 a leg for the axe",
     {.tag = "kaki"},
     nullptr,
     [](R& r, O& t) {
         // The leg is chosen by its exact name, written with a colon, while row 19 looks for a
         // name with an underscore. A target tagged "kaki" with another name is untagged and gives
         // the sound, but starts no scenario here.
         r.desktop_mode(0);
         untag(t);
         r.clip(0);
         if (t.name == "mixamorig:LeftLeg") {
             // Choosing the left leg turns off the right leg's box, so a ray can no longer hit
             // that box.
             if (r.mixamorig_RightLeg_vidiru)
                 if (auto* box = r.mixamorig_RightLeg_vidiru->get_component<BoxCollider>()) box->set_enabled(false);
             // The number tells the sequence which leg was chosen: 1 is the left and 0 the right.
             r.proses_munculkan_skenarionya(1);
         }
         if (t.name == "mixamorig:RightLeg") r.proses_munculkan_skenarionya(0);
     }},
    {"15 a cut-off leg",
     {.name = "_dah_putus", .contains = true},
     nullptr,
     [](R& r, O& t) {
         // The sack is tagged again at each pick-up, because row 16 untags it on every use.
         if (auto* v = antagonist(r)) set_tag(v->kantong_3, "benda");
         t.set_active(false);
         show(kaki_putus_di_tangan(r));
         // Row 16 reads this count to decide what the sack does next, so it goes up once for each
         // leg picked up.
         r.item_dibalikin += 1;
         r.clip(0);
     }},
    {"16 the sack",
     {.name = "kantong_3"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.clip(0);
         // The sack goes by the count alone. At 0 the axe is put away and the cut legs become
         // available; after one leg the sack wears variant 2, after two variant 3. Picking up both
         // legs before returning to the sack goes straight from variant 1 to 3. A count above 2
         // only untags the sack and plays the sound.
         if (r.item_dibalikin == 2) {
             hide(kaki_putus_di_tangan(r));
             if (auto* sack = switcher(&t)) sack->ganti_mat_kantong_3(3);
             // From here the legs go in a fixed order: Rizud's right leg is tagged now, row 18
             // takes it and shows the green right leg, row 20 places it and tags Rizud's left leg,
             // row 17 takes that one, and row 21 places it and starts scenario 19.
             if (auto* v = antagonist(r)) set_tag(v->kaki_kanan_rizud, "benda");
             // The longer or shorter reach stays in force for later interactions, as no row sets
             // it back.
             r.maxDistance = 3.25f;
             r.task_with_text(25);
         } else if (r.item_dibalikin == 1) {
             hide(kaki_putus_di_tangan(r));
             if (auto* sack = switcher(&t)) sack->ganti_mat_kantong_3(2);
         } else if (r.item_dibalikin == 0) {
             hide(r.kapak_di_tangan_player);
             // Several objects may carry these names, so each one is tagged rather than just the
             // first.
             each_named(r.scene(), "kaki_kanan_dah_putus", [](O* leg) { set_tag(leg, "benda"); });
             each_named(r.scene(), "kaki_kiri_dah_putus", [](O* leg) { set_tag(leg, "benda"); });
             if (auto* sack = switcher(&t)) sack->ganti_mat_kantong_3(1);
             r.task_with_text(26);
         }
     }},
    {"17 Rizud's left leg",
     {.name = "kaki_kiri_rizud_fix"},
     nullptr,
     [](R& r, O& t) {
         t.set_active(false);
         show(kaki_putus_di_tangan(r));
         // The green leg marks where the leg in hand goes and is the target of row 21.
         show(r.kaki_kiri_hijau);
         r.clip(0);
     }},
    {"18 Rizud's right leg",
     {.name = "kaki_kanan_rizud_fix"},
     nullptr,
     [](R& r, O& t) {
         t.set_active(false);
         show(kaki_putus_di_tangan(r));
         show(r.kaki_kanan_hijau);
         r.clip(0);
     }},
    {"19 Vidiru's right leg",
     {.name = "mixamorig_RightLeg_vidiru"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         freeze(r);
         // The player is frozen first, then the close-up camera is switched on; this row does not
         // release the player.
         on_director(r, [](sc_script_utama& u) { show(u.Camera_scene_close_up_kaki_kanan); });
         r.clip(0);
     }},
    {"20 the green right leg",
     {.name = "kaki_kanan_hijau"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         if (auto* leg = switcher(&t)) leg->ganti_mat_kaki_hijau();
         // Only once the right leg is placed does the left one become available, so one leg at a
         // time is in hand.
         if (auto* v = antagonist(r)) set_tag(v->kaki_kiri_rizud, "benda");
         hide(kaki_putus_di_tangan(r));
         r.clip(0);
     }},
    {"21 the green left leg",
     {.name = "kaki_kiri_hijau"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         hide(kaki_putus_di_tangan(r));
         if (auto* leg = switcher(&t)) leg->ganti_mat_kaki_hijau();
         freeze(r);
         // The task prompt is dealt with and the player frozen before scenario 19 begins.
         on_director(r, [](sc_script_utama& u) { u.muncul_atau_tidak_task(1, 0, ""); });
         scenario(r, 19);
         r.clip(0);
     }},
    {"22 Vidiru after the axe",
     {.name = "Cube_dialog_ke_vidiru_habis_di_kapak"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         // Crosshair and interact prompt are both removed, so neither stays on screen during the
         // conversation.
         r.hilangkan_crosshair();
         r.hilangkan_kena_tag();
         freeze(r);
         r.conversation(15);
     }},
    {"23 the empty wheelchair",
     {.name = "kursi_roda_tanpa_orang"},
     nullptr,
     [](R& r, O&) { r.proses_tendang_kursi_roda(); }},
    {"24 the vending machine",
     {.name = "mesin_vending"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         hide(r.pensil_di_tangan);
         r.proses_interak_vending();
     }},
    {"25 a soda can",
     {.name = "kaleng_soda_di_mesin"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         t.set_active(false);
         r.clip(0);
         // The soda sequence raises the counter to 1 only after its waits, so the test below
         // cannot also succeed on the same press. The can taken at 1 is the one for the scavenger
         // and moves the counter to 2.
         if (r.jml_sendok_garpu == 0) r.proses_minum_soda();
         if (r.jml_sendok_garpu == 1) {
             show(r.pensil_di_meja);
             on_director(r, [](sc_script_utama& u) {
                 if (u.sc_Gerakan_Cowok_Gembel && u.sc_Gerakan_Cowok_Gembel->anim_cc_cowok_gembel)
                     u.sc_Gerakan_Cowok_Gembel->anim_cc_cowok_gembel->set_integer("aksi", 2);
             });
             set_tag(r.garpu_di_tangan, "benda");
             r.jml_sendok_garpu = 2;
         }
     }},
    {"26 Vedez the scavenger",
     {.name = "vedez_gembel"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.hilangkan_crosshair();
         r.desktop_mode(1);
         // The soda count decides the meeting: 1 gives conversation 38, and 2, reached by taking
         // the second can, starts scenario 4. With 0 the scavenger is untagged and nothing is
         // said.
         if (r.jml_sendok_garpu == 1) r.conversation(38);
         if (r.jml_sendok_garpu == 2) scenario(r, 4);
     }},
    {"27 mother's cat",
     {.name = "kucing_ibu"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.hilangkan_crosshair();
         r.desktop_mode(0);
         r.conversation(43);
         hide(r.pensil_di_tangan);
         // The object keeps its own x, drops to y 0 and takes the z of a reference that differs
         // between handheld and desktop. With x 1.5 and a reference z of 4 it ends at (1.5, 0, 4).
         // These are local positions, so the two z values agree in the world only if the parents
         // do.
         O* by = on_handheld() ? r.gelas_ada_isinya : r.piring_kotor;
         if (r.iphone7_di_tangan && by)
             r.iphone7_di_tangan->transform.local_position =
                 vec3(r.iphone7_di_tangan->transform.local_position.x, 0, by->transform.local_position.z);
     }},
    {"28 the folding chair",
     {.name = "kursi_lipat_di_kamar"},
     nullptr,
     [](R& r, O& t) {
         show(r.buku_tulis_kebuka);
         untag(t);
         r.task_with_text(27);
         // Opens the next step of preparing the meal. The field names come from other props, so
         // follow the tags and not the names when tracing this chain.
         set_tag(r.sendok_di_tangan, "benda");
         r.director_clip(0);
     }},
    {"29 the food cover",
     {.name = "tudung_saji"},
     nullptr,
     [](R& r, O&) {
         // One object is replaced by another, and the tag that leads on goes to nasi_goreng. The
         // target itself is left as it is.
         hide(r.sendok_di_tangan);
         show(r.garpu_di_tangan);
         set_tag(r.nasi_goreng, "benda");
         r.task_with_text(28);
         r.director_clip(4);
     }},
    {"30 the stack of plates",
     {.name = "piring_tumpukan"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         show(r.pensil_di_meja);
         // The plate's variants follow the serving: 0 here, 1 with rice in row 32, 2 with tempeh
         // in row 33 and 3 with soup in row 34.
         plate_variant(r, 0);
         set_tag(r.tumpukan_piring_kotor, "benda");
         r.director_clip(1);
     }},
    {"31 the rice cooker's lid",
     {.name = "rice_cooker_2"},
     nullptr,
     [](R& r, O& t) {
         r.clip(3);
         untag(t);
         // The flag is set by the opening sequence 1.5 seconds after the first use. From then on a
         // use counts towards tidying the table and sets the animator to 2, where the opening had
         // set it to 1.
         if (r.buka_rice_cooker) {
             r.rapihkan_meja_makan += 1;
             r.cek_rapiin_meja();
             set_aksi(r.tumpukan_piring_kotor, 2);
         } else {
             r.proses_buka_rice_cooker();
         }
     }},
    {"32 rice from the cooker",
     {.name = "rice_cooker_1"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         plate_variant(r, 1);
         set_tag(r.kaki_kanan_hijau, "benda");
         // Tags again the object that row 31 and the opening sequence animate, so that it can be
         // used a second time.
         set_tag(r.tumpukan_piring_kotor, "benda");
         r.director_clip(4);
     }},
    {"33 tofu and tempeh",
     {.name = "kumpulan_tahu_tempe"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         if (auto* tempeh = switcher(&t)) tempeh->ganti_mat_kumpulan_tempe(0);
         plate_variant(r, 2);
         set_tag(r.kapak_di_tangan_player, "benda");
         r.director_clip(4);
     }},
    {"34 the soup bowl",
     {.name = "mangkok_berkuah"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         plate_variant(r, 3);
         // The object is shown and tagged together: it is the next step and was not needed before
         // the soup was served.
         show(r.kaki_kiri_hijau);
         set_tag(r.kaki_kiri_hijau, "benda");
         r.director_clip(4);
     }},
    {"35 the soto on the table",
     {.name = "piring_ada_nasi_soto_di_meja"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         if (auto* plate = switcher(&t)) plate->ganti_mat_piring_soto_di_meja();
         // The plate being carried disappears as the one on the table changes its material, so
         // only one is seen.
         hide(r.pensil_di_meja);
         r.desktop_mode(0);
         scenario(r, 1);
         show(r.mixamorig_LeftLeg_vidiru);
         r.director_clip(1);
     }},
    {"36 the empty plate on the table",
     {.name = "piring_habis_makan_di_mejax"},
     nullptr,
     [](R& r, O& t) {
         t.set_active(false);
         // This object stands for the plate being carried and is hidden again in row 37, when the
         // plate reaches the sink.
         show(r.iphone7_di_tangan);
         show(r.mixamorig_LeftLeg_vidiru);
         r.director_clip(5);
     }},
    {"37 the empty plate into the sink",
     {.name = "piring_habis_makan_di_wastafel"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         if (auto* plate = switcher(&t)) plate->ganti_mat_piring_di_wastafel();
         hide(r.iphone7_di_tangan);
         r.director_clip(5);
         // Rows 31, 37 and 38 each add one to this counter. The check comes after the addition, so
         // it sees the new total.
         r.rapihkan_meja_makan += 1;
         r.cek_rapiin_meja();
         set_tag(r.garpu_di_tangan, "benda");
     }},
    {"38 the second food cover",
     {.name = "tudung_saji_2"},
     nullptr,
     [](R& r, O& t) {
         r.director_clip(4);
         untag(t);
         t.set_active(false);
         show(r.sendok_di_tangan);
         r.rapihkan_meja_makan += 1;
         r.cek_rapiin_meja();
         // Row 28 may have left this object tagged "benda"; it is shown here as part of the tidied
         // table and must not lead on again.
         set_tag(r.sendok_di_tangan, "Untagged");
     }},
    {"39 a word with mother",
     {.name = "Cube_ngobrol_ibu"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.hilangkan_crosshair();
         r.desktop_mode(0);
         // Without a director the level reads -1, which is neither 0 nor 1, so the current
         // conversation number is kept.
         const int level = r.sc_Script_Utama ? r.sc_Script_Utama->level_bola_balance : -1;
         conversation_by_counter(r, level, 45, 46);
         // Full weight on the first aim constraint turns mother's head. Every link is tested
         // because she may be absent or have no constraints.
         if (auto* m = mother(r); m && !m->head_aim.empty() && m->head_aim[0]) m->head_aim[0]->weight = 1;
     }},
    {"40 the bathroom door",
     {.name = "pintu_kamar_mandi"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.desktop_mode(0);
         scenario(r, 2);
         r.hide_task();
     }},
    {"41 the wardrobe",
     {.name = "lemari"},
     nullptr,
     [](R& r, O& t) {
         if (r.text_e_to_intract) r.text_e_to_intract->text.clear();
         untag(t);
         r.hilangkan_kena_tag();
         r.desktop_mode(0);
         r.hide_task();
         r.conversation(47);
     }},
    {"42 the fridge",
     {.name = "kulkas_ada_isinya_pintu"},
     nullptr,
     [](R& r, O& t) {
         r.clip(4);
         untag(t);
         // The chocolate of row 43 moves jml_suapan from 0 to 1, so the fridge gets 1 before it is
         // taken and 2 afterwards.
         if (r.jml_suapan == 0) set_aksi(&t, 1);
         if (r.jml_suapan == 1) set_aksi(&t, 2);
     }},
    {"43 the chocolate bar",
     {.name = "cokelat_batang"},
     nullptr,
     [](R& r, O& t) {
         r.clip(0);
         t.set_active(false);
         on_director(r, [](sc_script_utama& u) {
             show(u.arah_panah_vidiru_tidur_di_kasur);
             set_tag(u.kotak_ada_sepatu_di_kamar, "benda");
         });
         r.task_with_text(29);
         // Runs for the first bar only, since the counter leaves 0 here. The fridge reads the same
         // counter.
         if (r.jml_suapan == 0) {
             on_director(r, [](sc_script_utama& u) { set_tag(u.arah_panah_anak_di_atas_kasur, "benda"); });
             r.jml_suapan = 1;
         }
     }},
    {"44 the shoe box",
     {.name = "kotak_ada_sepatu_di_kamar"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.proses_masukkan_cokelat_ke_kotak();
         r.hide_task();
     }},
    {"45 another word with mother",
     {.name = "Cube_ngobrol_ibu2"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.hilangkan_crosshair();
         r.desktop_mode(0);
         r.conversation(48);
     }},
    {"46 the shop door",
     {.name = "Cube_deteksi_ruko"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.ganti_mat_pintu_ruko(1);
         r.play_audio_panjang_sekali(r.audioSource_singkat, 3);
         r.hide_task();
         // The tagged object is also the one on which row 48 looks for the head movement.
         on_director(r, [](sc_script_utama& u) { set_tag(u.cube_pendeteksi2x, "benda"); });
     }},
    {"47 a stone of the fence",
     {.name = "cube_pagar_rumah", .contains = true},
     nullptr,
     [](R& r, O& t) {
         r.desktop_mode(0);
         on_director(r, [&](sc_script_utama& u) {
             // The digit in the name picks the object: "cube_pagar_rumah3" gives index 2. If a
             // name holds several digits from 1 to 6, the highest wins because later passes
             // overwrite earlier ones; with none, bolanya keeps its old value. The choice is made
             // before scenario 5 starts.
             for (char d = '1'; d <= '6'; ++d)
                 if (t.name.find(d) != std::string::npos) u.bolanya = item(r.benda2x_ditaruh, std::size_t(d - '1'));
         });
         scenario(r, 5);
         on_director(r, [](sc_script_utama& u) { hide(u.pintu_kamar); });
     }},
    {"48 Vedez after the saw",
     {.name = "orang_vedez_gembel_habis_digergaji"},
     nullptr,
     [](R& r, O& t) {
         untag(t);
         r.hilangkan_crosshair();
         on_director(r, [](sc_script_utama& u) {
             if (!u.cube_pendeteksi2x) return;
             if (auto* v = u.cube_pendeteksi2x->get_component<sc_gerakan_vedez_habis_dijahit>())
                 v->ganti_arah_kepala(1);
         });
         r.desktop_mode(0);
         // The count is read before it is raised, so the first talk is 51 and the second 52. Later
         // ones repeat whatever number the dialog holds.
         conversation_by_counter(r, r.item_dibalikin, 51, 52);
         r.item_dibalikin += 1;
     }},
};

}  // namespace

void sc_raycast::aksi_interactnya() {
    if (sekali_aksi) return;
    // By name among the active objects, not the ray's own hit: names of targets are unique.
    target = nullptr;
    // The first active object of that name is taken, and an empty name finds none. The search is
    // over before any rule runs, so a rule may change the scene without disturbing this loop.
    for (const auto& o : scene().objects())
        if (!nama_interact.empty() && o->name == nama_interact && o->active_in_hierarchy()) {
            target = o.get();
            break;
        }
    // Set even when no target was found, so a press at nothing also uses up the half second.
    sekali_aksi = true;
    if (target) run_interaction_rules(rules, *this, *target);
    // The method is named by a string, so renaming it means changing the text here too; the
    // compiler will not notice.
    invoke("invoke_sekali_aksi", 0.5);
}

}  // namespace vid
