#pragma once
// The demo edition's end screen: a link to the full game at once, and after 5 s a button back to
// the main menu.
#include "engine/core/component.h"

namespace vid {

class AudioClip;
class AudioSource;

class sc_ending_demo : public Component {
public:
    GameObject* button_main_menu = nullptr;
    AudioSource* audio_ss_singkat = nullptr;
    AudioClip* suara_klik = nullptr;

    void start() override;

    void invoke_tampilkan_cursor();
    void invoke_tombol_menu();
    void fungsi_tombol_ke_menu();
    void OpenURL();

private:
    void play_click();
};

}  // namespace vid
