#pragma once
// The bump of the drivable wheelchair against the house. The player rig mutes its source while
// the player walks and lets it sound again two seconds after he sits down.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace vid {

class sc_untuk_suara_tabrak : public Component {
public:
    AudioSource* audio_ss_singkat = nullptr;
    AudioClip* suara_tabrak = nullptr;  // the bump

    void start() override;
    void on_collision_enter(const Collision& collision) override;
    void on_trigger_enter(Collider& other) override;

private:
    void bump(const GameObject* other);
};

}  // namespace vid
