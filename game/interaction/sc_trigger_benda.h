#pragma once
// The axe's hit volume during the execution (it counts the hits on Vidiru's legs and drives the
// execution bar), and the same volume on a sack that waits for one item to be put in.
#include <vector>

#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class Collider;
class MeshRenderer;
class Material;
class ParticleSystem;
class sc_gerakan_player;
class sc_script_utama;
class sc_gerakan_the_davide_voda;

class sc_trigger_benda : public Component {
public:
    MeshRenderer* mesh_bendanya = nullptr;   // a sack when its object's name has "kantong" in it
    MeshRenderer* mesh_targetnya = nullptr;  // see-through until the awaited item arrives
    Material* mat_transparan = nullptr;
    Material* mat_normal = nullptr;
    GameObject* target = nullptr;  // the item the sack waits for, by name
    ParticleSystem* efek_kaki_kena_kapak_kanan = nullptr;
    ParticleSystem* efek_kaki_kena_kapak_kiri = nullptr;
    sc_gerakan_player* gerakan_Player = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_gerakan_the_davide_voda* sc_Gerakan_The_Davide_Voda = nullptr;
    int id_kena_kapak = 0;  // hits so far; the seventh ends the execution
    bool ada_suara_ketawa = false;
    bool sekali_teriak = false;
    bool skip = false;  // set by the execution's skip: the ending then starts no scenario
    int id_jml_ketawa = 0;

    void prepare() override;
    void start() override;
    void update() override;
    void on_disable() override;
    void on_trigger_enter(Collider& other) override;

    Sequence proses_habis_kena_kapak(int id, GameObject* leg);
    Sequence proses_akhir_kapak(int id);

private:
    bool is_sack() const;
    void hit_step();
    void meet_leg(GameObject& leg);
    void sweep_blade();

    // The strike under way: where the blade was at the last frame, and the legs it has hit.
    bool swept_ = false;
    vec3 last_center_{0.0f};
    quat last_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<GameObject*> met_;
    std::vector<Collider*> overlapping_;  // what one step of the sweep touches (kept between frames)
    std::vector<GameObject*> hit_now_;    // the legs first met in this frame's sweep (kept between frames)
};

}  // namespace vid
