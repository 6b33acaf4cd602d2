#pragma once
// Free-hand connection drawing: coloured lines drawn from circle to circle, each stroke a new line
// copied from a template. Nothing marks a line right (`kena_ujung` is never set), so every line
// that ends is judged wrong; the stitching itself is `sc_linedrawer`.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"

namespace vid {

class Line_koneksi;

class sc_drawmanager_koneksi : public Component {
public:
    GameObject* line_template = nullptr;  // the template: Line_koneksi, a line renderer, an edge collider
    std::vector<GameObject*> targetnya;
    Gradient lineColor_biru;
    Gradient lineColor_merah;
    Gradient lineColor_hijau;
    float linePointsMinDistance = 0.1f;
    float lineWidth = 0.1f;
    LayerMask mulai;
    LayerMask cantDrawOverLayer;
    int cantDrawOverLayerIndex = 0;
    Line_koneksi* currentLine = nullptr;
    GameObject* titik_awal = nullptr;
    std::string kena_warna_apa;
    bool kena_ujung = false;
    bool sudah_gambar = false;
    bool sekali2 = false;
    int target_id = 0;
    Camera* cam = nullptr;

    // Lines stop growing at this many points.
    static constexpr int max_points = 150;

    void start() override;
    void update() override;

    void begin_draw();
    void draw();
    void end_draw();
    void salah_garis();
    void benar_garis();

private:
    vec2 pointer_point() const;
    Line_koneksi* make_line(const std::string& word);
};

}  // namespace vid
