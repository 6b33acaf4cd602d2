/*
 * Turns a motion's name and a body's measurements into timed poses. A request goes through
 * motion() to a table built once, whose function for that name makes its poses for the given body,
 * so one motion fits tall and short figures alike. The poses all grow out of stand(), directly or
 * through a base such as sit() or kneel(), and change only what differs. They are then wrapped as
 * a single held pose, a loop or a movement that runs once; walking and running are computed from
 * the speed instead of being posed by hand.
 */
#include "tools/kit/motions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace kit {
namespace {

// Degrees in a radian. Poses hold degrees while the maths functions use radians, so results are
// multiplied by this and inputs divided by it.
constexpr double deg = 180.0 / 3.14159265358979;

// The base of all the other poses. It first gives each joint an entry, so two keys of one motion
// have the same joints even where a pose leaves some alone. The signs used from here on: negative
// x swings an arm or leg forward and bends the elbow, while positive x bends the knee and tips
// spine, chest and head forward.
Pose stand(const Body& m) {
    Pose p;
    for (auto& j : joints()) p.rot[j.name] = {};
    p.hips = {0, m.hip_y, 0};
    p.set("upper_arm_r", 0, 0, 5);
    p.set("upper_arm_l", 0, 0, -5);
    p.set("lower_arm_r", -6);
    p.set("lower_arm_l", -6);
    return p;
}

// Both sides at once: x as given, y and z mirrored for the left.
void both(Pose& p, const std::string& joint, double x, double y = 0, double z = 0) {
    p.set(joint + "_r", x, y, z);
    // A mirror image across the body's middle keeps the forward swing but reverses turning and
    // sideways tilt. An angle written for the right side therefore serves both.
    p.set(joint + "_l", x, -y, -z);
}

// One key at time zero and no loop: the pose simply stays.
Motion held(const Pose& p) { return Motion{{{0, p}}, false}; }

// The last key has to repeat the first pose, or the figure would jump each time the loop starts
// over. The callers here all do so.
Motion cycle(std::vector<std::pair<double, Pose>> keys) { return Motion{std::move(keys), true}; }

// Seated with the thighs level at a seat of height `seat`; the knees open so the feet reach the
// floor when the shins are long enough, else they hang.
Pose sit(const Body& m, double seat) {
    Pose p = stand(m);
    const double thigh_r = 0.075 * m.girth;
    // The thigh's pivot lies 0.04 * width below the hips. Adding that and the thigh's radius to
    // the seat's height puts the underside of the level thigh on the seat.
    p.hips = {0, seat + 0.04 * m.width + thigh_r, -0.05 * m.width};
    // The height left between knee and ankle. If the shin is longer, it slants forward until it
    // fits: with a drop of 0.40 and a shin of 0.42, acos(0.952) opens the knee by about 17.8
    // degrees, so it bends 72.2 instead of 90 and the foot turns back by 17.8 to stay level. A
    // shin no longer than the drop hangs straight down, which also keeps acos within its range.
    const double drop = p.hips.y - 0.04 * m.width - m.foot_h;
    const double open = drop < m.lower_leg ? std::acos(drop / m.lower_leg) * deg : 0;
    both(p, "upper_leg", -90);
    both(p, "lower_leg", 90 - open);
    both(p, "foot", open);
    both(p, "upper_arm", -25, 0, 4);
    both(p, "lower_arm", -45);
    return p;
}

// Lying on the back on a surface at the root's height; head toward the root's -Z.
Pose lie(const Body& m) {
    Pose p = stand(m);
    // Half the body's thickness, so that the back and not the spine's axis touches the surface.
    // Callers place the root at the height of the mattress or floor.
    p.hips = {0, 0.1 * m.girth, 0};
    p.rot["hips"] = {-90, 0, 0};
    both(p, "upper_arm", 0, 0, 8);
    both(p, "foot", -20);
    return p;
}

Pose kneel(const Body& m) {
    Pose p = stand(m);
    // Built up from the ground: the radius of the shin lying on it, the upright thigh, then the
    // distance from the thigh's pivot to the hips. The knees turn 90 degrees to lay the shins out
    // behind.
    p.hips = {0, 0.06 * m.girth + m.upper_leg + 0.04 * m.width, 0};
    both(p, "lower_leg", 90);
    both(p, "foot", 80);
    both(p, "upper_arm", -10, 0, 6);
    return p;
}

Pose sit_floor(const Body& m) {
    Pose p = stand(m);
    // The same sum as for a seat, but with the seat at height zero; the figure rests on whatever
    // surface its root is put on, a bed included.
    p.hips = {0, 0.09 * m.girth + 0.04 * m.width, 0};
    both(p, "upper_leg", -88);
    both(p, "foot", -10);
    p.set("spine", -6);
    both(p, "upper_arm", 25, 0, 14);
    both(p, "lower_arm", -10);
    return p;
}

// A walk or run cycle in step with `speed`: each foot stays put on the ground while the body
// passes over it, because the thigh swings exactly the distance the body travels in a step.
// The thigh and knee angles that put the ankle at (z, y) from the thigh's pivot (y below it is
// negative), the knee bending forward as knees do.
std::pair<double, double> leg_ik(const Body& m, double z, double y) {
    // Solves the triangle of thigh, shin and the line from pivot to ankle with the law of cosines.
    // With both bones 0.4 and the ankle 0.64 straight below, the angle at the hip is acos(0.8) =
    // 36.9 degrees and the one at the knee 106.3, so the result is -36.9 for the thigh and 180 -
    // 106.3 = 73.7 for the knee.
    const double a = m.upper_leg, b = m.lower_leg;
    // A target out of reach gives an almost straight leg pointing at it. The lower limit keeps the
    // divisions below away from zero.
    const double d = std::clamp(std::sqrt(z * z + y * y), 0.05, (a + b) * 0.9999);
    const double toward = std::atan2(-z, -y);  // the leg's angle from straight down, back positive
    const double at_hip = std::acos(std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0, 1.0));
    const double at_knee = std::acos(std::clamp((a * a + b * b - d * d) / (2 * a * b), -1.0, 1.0));
    // Subtracting the hip angle puts the thigh ahead of the line to the ankle, which is what makes
    // the knee point forward.
    return {(toward - at_hip) * deg, (3.14159265358979 - at_knee) * deg};
}

// A walk or run cycle in step with `speed`: the planted ankle goes back under the hips at exactly
// the body's speed, so it stays put on the ground, while the other swings forward `lift` metres
// clear of it; the hips ride as high as the planted leg, `straight` of its length, allows.
Motion gait(const Body& m, double speed, double period, double lift, double straight, double lean, double arm_swing,
            double elbow) {
    const double leg = m.upper_leg + m.lower_leg;
    // A foot is planted for half the period and goes from reach in front to reach behind, so 2 *
    // reach must equal speed * period / 2. At 0.3 metres a second and a period of 2, reach is 0.15
    // and the foot covers 0.3 in its one second on the ground. The match with the ground holds
    // only while the limit of 0.6 leg lengths is not hit.
    const double reach = std::min(speed * period / 4, 0.6 * leg);    // half a step
    const double pivot_drop = m.hip_y - 2 * m.upper_leg - m.foot_h;  // hips to the thighs' pivot
    auto at = [&](double phase) {
        // phase 0: right heel down in front; 0.5: the left.
        Pose p = stand(m);
        const bool right_stance = phase < 0.5;
        // Each half of the cycle is the same step with the legs exchanged, so one running value
        // serves both.
        const double half = std::fmod(phase, 0.5) * 2;  // 0..1 through each half
        const double planted = reach * (1 - 2 * half);
        // The planted foot must move evenly, but the swinging one starts and ends gently: a
        // quarter of the way through, ease is only 0.156. It starts at -reach, just where that
        // foot ended its time on the ground, so the change of legs shows no jump.
        const double ease = half * half * (3 - 2 * half);
        const double swinging = -reach + 2 * reach * ease;
        // The planted leg is the long side of a right triangle and planted its base; the height
        // follows. With a leg of 0.8 and straight 0.985, the pivot is 0.788 above the ankle in
        // mid-step but 0.751 when the foot is 0.24 away, which gives the body its rise and fall.
        const double pivot = m.foot_h + std::sqrt(std::max(0.0, straight * straight * leg * leg - planted * planted));
        const auto stance = leg_ik(m, planted, m.foot_h - pivot);
        const auto swing = leg_ik(m, swinging, m.foot_h + lift * std::sin(half * 3.14159265358979) - pivot);
        const auto& r = right_stance ? stance : swing;
        const auto& l = right_stance ? swing : stance;
        p.set("upper_leg_r", r.first);
        p.set("lower_leg_r", r.second);
        // Undoing the sum of thigh and knee keeps the sole level with the ground. The swinging
        // foot also lifts its toes, by 10 degrees at mid-swing.
        p.set("foot_r", -r.first - r.second + (right_stance ? 0 : -10 * std::sin(half * 3.14159265358979)));
        p.set("upper_leg_l", l.first);
        p.set("lower_leg_l", l.second);
        p.set("foot_l", -l.first - l.second + (right_stance ? -10 * std::sin(half * 3.14159265358979) : 0));
        p.hips = {0, pivot + pivot_drop, 0};
        // Arms swing against the legs.
        const double tri = right_stance ? 1 - 2 * half : -1 + 2 * half;  // the right foot's lead
        p.set("upper_arm_r", arm_swing * tri, 0, 6);
        p.set("upper_arm_l", -arm_swing * tri, 0, -6);
        p.set("lower_arm_r", -elbow);
        p.set("lower_arm_l", -elbow);
        p.set("spine", lean * 0.5);
        p.set("chest", lean * 0.5, -4 * tri, 0);
        p.set("head", -lean * 0.6);
        return p;
    };
    Motion mo;
    mo.loop = true;
    // Seventeen keys for sixteen poses, the last repeating the first. The remainder is needed
    // because a phase of 1.0 would count as the left foot's stance and break the loop.
    for (int i = 0; i <= 16; ++i) mo.keys.push_back({period * i / 16.0, at((i % 16) / 16.0)});
    return mo;
}

double walk_period(const Body& m) { return 0.95 * std::sqrt(m.hip_y / 0.884); }

// The base of the wheelchair poses, with the arms held out to the sides. They change only the
// upper body, so the legs stay as sit() placed them.
Pose wheel_seat(const Body& m) {
    Pose p = sit(m, 0.5);
    both(p, "upper_arm", 12, 0, 22);
    both(p, "lower_arm", -30);
    return p;
}

// The body tips over its feet like a stiff pole, the hips following a circle of radius hip_y
// around the root. At 90 degrees they are hip_y to the side, toward -x when dir is 1, and the rest
// term has grown to its full value to hold them half a body's width off the ground.
Pose fall_side_pose(const Body& m, double angle, int dir) {
    Pose p = stand(m);
    const double a = angle / deg;
    const double rest = 0.15 * m.width;
    p.rot["hips"] = {0, 0, dir * angle};
    p.hips = {-dir * m.hip_y * std::sin(a), m.hip_y * std::cos(a) + rest * std::sin(a), 0};
    both(p, "upper_arm", -20, 0, 30 * std::sin(a));
    p.set("head", 0, 0, -dir * 20 * std::sin(a));
    return p;
}

// The same tipping toward +z, with the body's thickness as the resting height. The arms go out
// ahead of the fall, reaching -144 degrees at the end, while the head bends back by 27.
Pose fall_forward_pose(const Body& m, double angle) {
    Pose p = stand(m);
    const double a = angle / deg;
    p.rot["hips"] = {angle, 0, 0};
    p.hips = {0, m.hip_y * std::cos(a) + 0.1 * m.girth * std::sin(a), m.hip_y * std::sin(a)};
    both(p, "upper_arm", -angle * 1.6, 0, 15);
    both(p, "lower_arm", -10);
    p.set("head", -angle * 0.3);
    return p;
}

// A small shiver on top of a pose, for the grinder and the screams.
Motion shake(const Pose& base, double amount, double period) {
    // The offsets are added to the base, so whatever pose comes in is kept. The two extremes lie
    // half a period apart and the motion passes through the base between them; each lifts a
    // different arm, so the sides do not move in step.
    Pose a = base, b = base;
    a.rot["chest"].x += amount;
    a.rot["head"].z += amount;
    b.rot["chest"].x -= amount;
    b.rot["head"].z -= amount;
    a.rot["upper_arm_r"].z += amount;
    b.rot["upper_arm_l"].z -= amount;
    return cycle({{0, base}, {period * 0.25, a}, {period * 0.75, b}, {period, base}});
}

// The level is used directly as an index and must be from 0 to 3.
Pose axe_level(const Body& m, int level) {
    Pose p = stand(m);
    static const double shoulder[] = {-20, -60, -120, -170};
    static const double elbow[] = {-30, -50, -40, -70};
    static const double chest[] = {0, -4, -8, -14};
    both(p, "upper_arm", shoulder[level], 0, -8);
    both(p, "lower_arm", elbow[level]);
    p.set("chest", chest[level]);
    p.set("upper_leg_l", -15);
    p.set("lower_leg_l", 10);
    return p;
}

// One number moves arms, back, knees and hips together, from 0 for held close to 1 for fully
// stretched. It is not limited: the cut passes 1.4, which gives upper arms at -73, elbows at -20
// and hips 5.6 centimetres lower.
Pose grinder_hold(const Body& m, double reach) {
    Pose p = stand(m);
    both(p, "upper_arm", -45 - reach * 20, 0, -6);
    both(p, "lower_arm", -55 + reach * 25);
    p.set("spine", 8 + reach * 14);
    p.set("chest", 6 + reach * 14);
    p.set("head", -6 + reach * 10);
    both(p, "lower_leg", 12 * reach);
    both(p, "upper_leg", -8 * reach);
    p.hips.y -= 0.04 * reach;
    return p;
}

// The table of motions by name. It stores functions and not finished motions, because the poses
// depend on the body. Names matter outside it too: the gallery chooses a chair, wheelchair or bed
// by words in them, so a new motion beginning with lie is shown on a bed.
std::map<std::string, std::function<Motion(const Body&)>> library() {
    std::map<std::string, std::function<Motion(const Body&)>> l;
    l["stand"] = [](const Body& m) { return held(stand(m)); };
    l["idle"] = [](const Body& m) {
        Pose a = stand(m), b = stand(m);
        b.set("chest", 2.5);
        b.set("head", -2, 3, 0);
        both(b, "upper_arm", 0, 0, 7);
        return cycle({{0, a}, {1.6, b}, {3.2, a}});
    };
    // After speed and period come the swinging foot's clearance, the straightness of the planted
    // leg, the lean, the arm swing and the elbow bend. Running takes 0.72 of the walking period,
    // lifts the feet almost three times as high and keeps the knees more bent.
    l["walk"] = [](const Body& m) { return gait(m, walk_speed, walk_period(m), 0.07, 0.985, 3, 18, 12); };
    l["run"] = [](const Body& m) { return gait(m, run_speed, walk_period(m) * 0.72, 0.2, 0.94, 12, 40, 80); };
    l["sit_chair"] = [](const Body& m) { return held(sit(m, 0.45)); };
    l["sit_chair_hands_on_table"] = [](const Body& m) {
        Pose p = sit(m, 0.45);
        both(p, "upper_arm", -50, 0, 8);
        both(p, "lower_arm", -50);
        p.set("chest", 6);
        return held(p);
    };
    l["sit_sofa"] = [](const Body& m) {
        Pose p = sit(m, 0.42);
        p.set("spine", -10);
        p.set("chest", -6);
        p.set("head", 10);
        return held(p);
    };
    l["sit_wheelchair"] = [](const Body& m) { return held(wheel_seat(m)); };
    l["push_wheelchair"] = [](const Body& m) {
        Pose back = wheel_seat(m), front = wheel_seat(m);
        both(back, "upper_arm", 30, 0, 20);
        both(back, "lower_arm", -55);
        both(front, "upper_arm", -35, 0, 20);
        both(front, "lower_arm", -10);
        front.set("chest", 10);
        return cycle({{0, back}, {0.45, front}, {0.9, back}});
    };
    l["lie"] = [](const Body& m) { return held(lie(m)); };
    l["lie_asleep"] = [](const Body& m) {
        Pose p = lie(m);
        p.set("head", 0, 25, 0);
        both(p, "upper_arm", -20, 0, 20);
        both(p, "lower_arm", -60);
        return held(p);
    };
    l["lie_awake"] = [](const Body& m) {
        Pose p = lie(m);
        p.set("head", 25);
        p.set("chest", 10);
        return held(p);
    };
    l["lie_curled"] = [](const Body& m) {
        Pose p = lie(m);
        p.rot["hips"] = {0, -90, 90};  // on the right side, head toward -Z, facing -X
        // On its side the body rests on its width, so the height set by lie() for the back has to
        // be replaced.
        p.hips.y = 0.15 * m.width;
        both(p, "upper_leg", -70);
        both(p, "lower_leg", 90);
        both(p, "upper_arm", -80, 0, 10);
        both(p, "lower_arm", -110);
        p.set("head", 30);
        p.set("chest", 20);
        return held(p);
    };
    l["sit_bed_edge"] = [](const Body& m) { return held(sit(m, 0.5)); };
    l["sit_up_in_bed"] = [](const Body& m) {
        Pose p = sit_floor(m);
        p.set("spine", 10);
        both(p, "upper_arm", -10, 0, 10);
        both(p, "lower_arm", -40);
        return held(p);
    };
    l["kneel"] = [](const Body& m) { return held(kneel(m)); };
    l["kneel_plead"] = [](const Body& m) {
        Pose p = kneel(m);
        both(p, "upper_arm", -55, 0, -10);
        both(p, "lower_arm", -65);
        p.set("head", -10);
        return held(p);
    };
    l["cower"] = [](const Body& m) {
        Pose p = kneel(m);
        p.hips.y -= 0.15 * m.width;
        // With the thigh at -40 and the knee at 130 the shin is still turned by 90 in all, so it
        // stays flat on the floor although the hips sink.
        both(p, "upper_leg", -40);
        both(p, "lower_leg", 130);
        p.set("spine", 35);
        p.set("chest", 25);
        p.set("head", 30);
        both(p, "upper_arm", -150, 0, -15);
        both(p, "lower_arm", -120);
        return held(p);
    };
    l["get_up"] = [](const Body& m) {
        Pose p = kneel(m);
        // Thigh and knee cancel out, which sets the right shin upright with its foot flat in
        // front, while the left leg keeps kneeling.
        p.set("upper_leg_r", -80);
        p.set("lower_leg_r", 80);
        p.set("foot_r", 0);
        p.set("chest", 15);
        both(p, "upper_arm", -30, 0, 10);
        return held(p);
    };
    l["sit_floor"] = [](const Body& m) { return held(sit_floor(m)); };
    l["sit_floor_hug_knees"] = [](const Body& m) {
        Pose p = sit_floor(m);
        both(p, "upper_leg", -130);
        both(p, "lower_leg", 120);
        p.set("spine", 15);
        p.set("chest", 10);
        both(p, "upper_arm", -55, 0, -6);
        both(p, "lower_arm", -70);
        p.set("head", 10);
        return held(p);
    };
    l["phone_photo"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", -80, 0, -12);
        both(p, "lower_arm", -55);
        p.set("head", 6);
        return held(p);
    };
    l["phone_photo_crouch"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", -70, 0, -12);
        both(p, "lower_arm", -55);
        both(p, "upper_leg", -45);
        both(p, "lower_leg", 80);
        // The three leg angles add up to zero, -45 + 80 - 35, so the soles stay level. The hips
        // must come down as well or the feet would leave the floor: with thigh and shin of equal
        // length, (cos 45 + cos 35) / 2 is 0.76, which shortens the leg by roughly the 0.22 taken
        // off below.
        both(p, "foot", -35);
        p.set("spine", 25);
        p.set("head", 10);
        p.hips.y -= 0.22 * m.hip_y;
        return held(p);
    };
    l["point"] = [](const Body& m) {
        Pose p = stand(m);
        p.set("upper_arm_r", -88, 0, 2);
        p.set("lower_arm_r", 0);
        return held(p);
    };
    l["laugh_point"] = [](const Body& m) {
        Pose a = stand(m);
        a.set("upper_arm_r", -80, 0, 2);
        a.set("lower_arm_r", 0);
        a.set("upper_arm_l", -40, 0, 20);
        a.set("lower_arm_l", -90);
        a.set("chest", -10);
        a.set("head", -18);
        Pose b = a;
        b.set("chest", -4);
        b.set("head", -10);
        return cycle({{0, a}, {0.18, b}, {0.36, a}});
    };
    l["arms_crossed"] = [](const Body& m) {
        Pose p = stand(m);
        p.set("upper_arm_r", -25, 0, -8);
        p.set("upper_arm_l", -25, 0, 8);
        p.set("lower_arm_r", -95, -65, 0);
        p.set("lower_arm_l", -95, 65, 0);
        p.set("head", -5);
        return held(p);
    };
    l["hands_clasped"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", -12, 0, -10);
        both(p, "lower_arm", -55, -25, 0);
        return held(p);
    };
    l["hands_to_chest"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", -25, 0, -12);
        both(p, "lower_arm", -110, -30, 0);
        p.set("head", 12, 0, 6);
        return held(p);
    };
    l["cry"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", -40, 0, -25);
        both(p, "lower_arm", -130);
        p.set("head", 22);
        p.set("chest", 10);
        return held(p);
    };
    l["stand_limp"] = [](const Body& m) {
        Pose p = stand(m);
        p.set("head", 28);
        p.set("chest", 10);
        p.set("spine", 4);
        both(p, "upper_arm", -4, 0, 3);
        both(p, "lower_arm", -2);
        both(p, "upper_leg", -8);
        both(p, "lower_leg", 14);
        both(p, "foot", -6);
        p.hips.y -= 0.015;
        return held(p);
    };
    l["work_at_counter"] = [](const Body& m) {
        Pose a = stand(m);
        both(a, "upper_arm", -35, 0, -6);
        both(a, "lower_arm", -50);
        a.set("chest", 10);
        a.set("head", 18);
        Pose b = a;
        b.set("upper_arm_r", -45, 0, -10);
        b.set("lower_arm_r", -35);
        return cycle({{0, a}, {0.7, b}, {1.4, a}});
    };
    l["set_down"] = [](const Body& m) {
        Pose p = stand(m);
        p.set("spine", 18);
        p.set("chest", 16);
        p.set("head", 12);
        p.set("upper_arm_r", -60, 0, 4);
        p.set("lower_arm_r", -15);
        return held(p);
    };
    l["dance"] = [](const Body& m) {
        // One side of the dance, with 1 or -1 mirroring it. The hips tilt one way and spine and
        // chest the other, so the figure bends in the middle instead of leaning over. The arms
        // take turns: for side 1 the right is at -125 and the left at -175.
        auto beat = [&](int side) {
            Pose p = stand(m);
            p.rot["hips"] = {0, 0, side * 6.0};
            p.hips = {side * 0.04, m.hip_y - 0.03, 0};
            p.set("spine", 0, 0, -side * 8.0);
            p.set("chest", 0, side * 10.0, -side * 4.0);
            p.set("upper_arm_r", -150 + side * 25, 0, 25);
            p.set("upper_arm_l", -150 - side * 25, 0, -25);
            both(p, "lower_arm", -35);
            p.set(side > 0 ? "lower_leg_r" : "lower_leg_l", 25);
            p.set(side > 0 ? "upper_leg_r" : "upper_leg_l", -15);
            p.set("head", 0, 0, side * 10.0);
            return p;
        };
        Pose mid = stand(m);
        mid.hips.y -= 0.05;
        both(mid, "upper_arm", -160, 0, 20);
        both(mid, "lower_arm", -20);
        both(mid, "lower_leg", 20);
        both(mid, "upper_leg", -10);
        // The middle pose comes between the two sides as well as at both ends, so each beat dips
        // before it changes side.
        return cycle({{0, mid}, {0.25, beat(1)}, {0.5, mid}, {0.75, beat(-1)}, {1.0, mid}});
    };
    l["throw"] = [](const Body& m) {
        Pose a = stand(m), wind = stand(m), out = stand(m);
        wind.set("upper_arm_r", -165, 0, 10);
        wind.set("lower_arm_r", -95);
        wind.set("chest", -10, 25, 0);
        wind.set("upper_leg_l", -20);
        out.set("upper_arm_r", -75, 0, 0);
        out.set("lower_arm_r", -5);
        out.set("chest", 12, -18, 0);
        out.set("upper_leg_l", -25);
        out.set("lower_leg_l", 15);
        // The last two keys are the same pose, which holds the end of the throw for 0.35 seconds
        // before the motion is over.
        return Motion{{{0, a}, {0.35, wind}, {0.55, out}, {0.9, out}}, false};
    };
    l["throw_seated"] = [](const Body& m) {
        // Both later poses are copies of the seated one and change only the right arm and the
        // chest, so hips and legs stay in the chair.
        Pose a = wheel_seat(m), wind = a, out = a;
        wind.set("upper_arm_r", -160, 0, 10);
        wind.set("lower_arm_r", -95);
        wind.set("chest", -10, 20, 0);
        out.set("upper_arm_r", -80);
        out.set("lower_arm_r", -5);
        out.set("chest", 12, -15, 0);
        return Motion{{{0, a}, {0.35, wind}, {0.55, out}, {0.9, out}}, false};
    };
    l["kick"] = [](const Body& m) {
        Pose a = stand(m), back = stand(m), hit = stand(m);
        back.set("upper_leg_r", 30);
        back.set("lower_leg_r", 60);
        back.set("chest", 8);
        hit.set("upper_leg_r", -55);
        hit.set("lower_leg_r", 5);
        hit.set("chest", -12);
        both(hit, "upper_arm", -20, 0, 30);
        return cycle({{0, a}, {0.3, back}, {0.45, hit}, {0.8, a}});
    };
    // The level is captured by value because the function is called long after the loop variable
    // is gone.
    for (int level = 0; level < 4; ++level)
        l["axe_raise_" + std::to_string(level)] = [level](const Body& m) { return held(axe_level(m, level)); };
    l["axe_strike"] = [](const Body& m) {
        // Starts from the very pose that axe_raise_3 holds, so a strike after it begins without a
        // jump. The blow takes 0.18 seconds and then stays down.
        Pose top = axe_level(m, 3), down = axe_level(m, 0);
        both(down, "upper_arm", -40, 0, -8);
        both(down, "lower_arm", -10);
        down.set("spine", 20);
        down.set("chest", 20);
        down.set("head", 10);
        return Motion{{{0, top}, {0.18, down}, {0.5, down}}, false};
    };
    l["axe_rest"] = [](const Body& m) {
        Pose p = stand(m);
        p.set("upper_arm_r", -10, 0, 8);
        p.set("lower_arm_r", -20);
        p.set("head", 14);
        return held(p);
    };
    l["grinder_ready"] = [](const Body& m) { return held(grinder_hold(m, 0)); };
    for (int level = 1; level <= 3; ++level)
        l["grinder_" + std::to_string(level)] = [level](const Body& m) {
            // Each level stretches further, by a third of the full reach, and shakes harder, by
            // 2.5, 3.5 and 4.5 degrees.
            return shake(grinder_hold(m, level / 3.0), 1.5 + level, 0.08);
        };
    l["grinder_cut"] = [](const Body& m) { return shake(grinder_hold(m, 1.4), 6, 0.06); };
    l["grinder_down"] = [](const Body& m) {
        Pose p = grinder_hold(m, 0);
        both(p, "upper_arm", -15, 0, -4);
        both(p, "lower_arm", -40);
        p.set("head", 18);
        return held(p);
    };
    l["lower_sack"] = [](const Body& m) {
        Pose a = stand(m), b = stand(m);
        a.set("upper_arm_l", -170, 0, -10);
        a.set("lower_arm_l", -60);
        b.set("upper_arm_l", -40, 0, -6);
        b.set("lower_arm_l", -10);
        b.set("spine", 20);
        b.set("chest", 15);
        return Motion{{{0, a}, {1.2, b}, {1.85, b}}, false};
    };
    l["bend_down"] = [](const Body& m) {
        Pose p = stand(m);
        p.set("spine", 40);
        p.set("chest", 30);
        p.set("head", -10);
        both(p, "upper_arm", -50, 0, -4);
        both(p, "upper_leg", -15);
        both(p, "lower_leg", 25);
        p.hips.y -= 0.05;
        return held(p);
    };
    l["lift"] = [](const Body& m) {
        Pose p = stand(m);
        p.set("spine", 15);
        both(p, "upper_arm", -70, 0, -6);
        both(p, "lower_arm", -60);
        return held(p);
    };
    l["hold_up"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", -140, 0, -10);
        both(p, "lower_arm", -10);
        p.set("head", -15);
        return held(p);
    };
    l["laugh"] = [](const Body& m) {
        Pose a = stand(m);
        a.set("head", -22);
        a.set("chest", -8);
        both(a, "upper_arm", 0, 0, 10);
        Pose b = a;
        b.set("head", -14);
        b.set("chest", -3);
        return cycle({{0, a}, {0.15, b}, {0.3, a}});
    };
    l["hold_in_front"] = [](const Body& m) {
        Pose p = sit(m, 0.5);
        both(p, "upper_arm", -45, 0, -8);
        both(p, "lower_arm", -50);
        return held(p);
    };
    l["seated_head_bowed"] = [](const Body& m) {
        Pose p = wheel_seat(m);
        p.set("head", 35);
        p.set("chest", 12);
        both(p, "upper_arm", -15, 0, 6);
        both(p, "lower_arm", -60);
        return held(p);
    };
    l["seated_shout"] = [](const Body& m) {
        Pose p = wheel_seat(m);
        p.set("head", -15);
        p.set("chest", -6);
        both(p, "upper_arm", -100, 0, 25);
        both(p, "lower_arm", -40);
        return held(p);
    };
    l["seated_raise_stone"] = [](const Body& m) {
        Pose p = wheel_seat(m);
        p.set("upper_arm_r", -150, 0, 10);
        p.set("lower_arm_r", -40);
        p.set("upper_arm_l", -60, 0, -10);
        p.set("lower_arm_l", -50);
        p.set("chest", -8);
        return held(p);
    };
    l["seated_scream"] = [](const Body& m) {
        Pose p = wheel_seat(m);
        p.set("head", -28);
        p.set("chest", -12);
        both(p, "upper_arm", -60, 0, 35);
        both(p, "lower_arm", -30);
        // Larger and much slower than the grinder's trembling, so the whole upper body is seen to
        // rock.
        return shake(p, 6, 0.22);
    };
    l["seated_slumped"] = [](const Body& m) {
        Pose p = wheel_seat(m);
        p.set("head", 45, 0, 10);
        p.set("chest", 20);
        p.set("spine", 8);
        both(p, "upper_arm", -5, 0, 4);
        both(p, "lower_arm", -5);
        return held(p);
    };
    l["drink_reach"] = [](const Body& m) {
        Pose p = sit_floor(m);
        p.set("upper_arm_r", -55, 0, -6);
        p.set("lower_arm_r", -40);
        return held(p);
    };
    l["drink"] = [](const Body& m) {
        Pose p = sit_floor(m);
        p.set("upper_arm_r", -45, 0, -12);
        p.set("lower_arm_r", -125);
        p.set("head", -14);
        return held(p);
    };
    l["drink_deep"] = [](const Body& m) {
        Pose p = sit_floor(m);
        p.set("upper_arm_r", -70, 0, -12);
        p.set("lower_arm_r", -110);
        p.set("head", -35);
        p.set("chest", -8);
        return held(p);
    };
    l["sit_floor_bowed"] = [](const Body& m) {
        Pose p = sit_floor(m);
        p.set("head", 35);
        p.set("spine", 15);
        both(p, "upper_arm", -20, 0, 6);
        both(p, "lower_arm", -40);
        return held(p);
    };
    l["offer"] = [](const Body& m) {
        Pose p = sit_floor(m);
        p.set("upper_arm_r", -75, 0, -4);
        p.set("lower_arm_r", -8);
        return held(p);
    };
    l["eat"] = [](const Body& m) {
        Pose a = sit_floor(m), b = a;
        a.set("upper_arm_r", -40, 0, -10);
        a.set("lower_arm_r", -80);
        b.set("upper_arm_r", -45, 0, -12);
        b.set("lower_arm_r", -130);
        b.set("head", 8);
        return cycle({{0, a}, {0.6, b}, {1.2, a}});
    };
    l["talk"] = [](const Body& m) {
        Pose a = stand(m), b = stand(m);
        a.set("upper_arm_r", -20, 0, 10);
        a.set("lower_arm_r", -70);
        b.set("upper_arm_r", -30, 0, 18);
        b.set("lower_arm_r", -50);
        b.set("head", 4, 5, 0);
        return cycle({{0, a}, {0.8, b}, {1.6, a}});
    };
    l["hands_behind"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", 18, 0, 6);
        both(p, "lower_arm", -35, 30, 0);
        return held(p);
    };
    l["look_at_hands"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", -45, 0, -10);
        both(p, "lower_arm", -75);
        p.set("head", 32);
        return held(p);
    };
    l["raise_hands"] = [](const Body& m) {
        Pose p = stand(m);
        both(p, "upper_arm", -160, 0, 20);
        both(p, "lower_arm", -10);
        p.set("head", -15);
        return held(p);
    };
    l["fall_side_left"] = [](const Body& m) {
        // The fall gathers speed: 25 degrees in the first quarter second, then 40 in the next
        // fifth. Without a loop it ends lying down.
        return Motion{{{0, fall_side_pose(m, 0, 1)},
                       {0.25, fall_side_pose(m, 25, 1)},
                       {0.45, fall_side_pose(m, 65, 1)},
                       {0.6, fall_side_pose(m, 90, 1)}},
                      false};
    };
    l["fall_side_right"] = [](const Body& m) {
        return Motion{{{0, fall_side_pose(m, 0, -1)},
                       {0.25, fall_side_pose(m, 25, -1)},
                       {0.45, fall_side_pose(m, 65, -1)},
                       {0.6, fall_side_pose(m, 90, -1)}},
                      false};
    };
    l["fall_forward"] = [](const Body& m) {
        return Motion{{{0, fall_forward_pose(m, 0)},
                       {0.3, fall_forward_pose(m, 25)},
                       {0.5, fall_forward_pose(m, 65)},
                       {0.65, fall_forward_pose(m, 90)}},
                      false};
    };
    // Learning to walk: arms out for balance, from a wobble in place to slow, unsure steps.
    auto wobble = [](const Body& m, double sway) {
        Pose a = stand(m);
        both(a, "upper_arm", -10, 0, 70);
        both(a, "lower_arm", -15);
        both(a, "upper_leg", -6);
        both(a, "lower_leg", 12);
        a.hips.y -= 0.01;
        Pose l2 = a, r2 = a;
        l2.set("spine", 0, 0, sway);
        l2.set("upper_arm_r", -10, 0, 70 + sway * 2);
        r2.set("spine", 0, 0, -sway);
        r2.set("upper_arm_l", -10, 0, -70 + sway * 2);
        return cycle({{0, a}, {0.5, l2}, {1.0, a}, {1.5, r2}, {2.0, a}});
    };
    l["balance_stand"] = [wobble](const Body& m) { return wobble(m, 4); };
    l["learn_walk_wobble"] = [wobble](const Body& m) { return wobble(m, 9); };
    auto unsure = [](const Body& m, double speed, double period) {
        // The arm swing is zero here because the loop replaces the upper arms in every key. Legs
        // and hips are left as gait() made them, so the feet still match the speed passed in.
        Motion mo = gait(m, speed, period, 0.04, 0.96, 6, 0, 15);
        for (auto& [t, p] : mo.keys) {
            both(p, "upper_arm", -15, 0, 55);
            p.set("head", 12);
        }
        return mo;
    };
    l["learn_walk_steps"] = [unsure](const Body& m) { return unsure(m, 0.3, 2.0); };
    l["learn_walk_steadier"] = [unsure](const Body& m) { return unsure(m, 0.5, 1.6); };
    l["learn_walk_almost"] = [](const Body& m) { return gait(m, 0.7, 1.3, 0.05, 0.975, 4, 10, 15); };
    return l;
}

// Built on the first call and kept for the rest of the run, so lookups and the list of names work
// from the same table.
const std::map<std::string, std::function<Motion(const Body&)>>& lib() {
    static const auto l = library();
    return l;
}

}  // namespace

Motion motion(const std::string& name, const Body& body) {
    auto it = lib().find(name);
    // An unknown name stops the caller with an exception that names it; no default pose is given
    // in its place.
    if (it == lib().end()) throw std::runtime_error("no motion " + name);
    return it->second(body);
}

const std::vector<std::string>& motion_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        // The map keeps its keys sorted, so the names come out in alphabetical order and not in
        // the order they are defined above.
        for (auto& [k, v] : lib()) n.push_back(k);
        return n;
    }();
    return names;
}

}  // namespace kit
