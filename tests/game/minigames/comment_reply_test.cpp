// The comment reply on Rizud's post: the feed's limits, the four-key keyboard, the self-typing
// rant with its shake and red flash, and the delete key.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_layout.h"
#include "game/minigames/sc_ScrollViewLimiter.h"
#include "tests/game/minigames/minigame_scene.h"

namespace vid {
namespace {

using test::MinigameScene;

// Drives the comment reply through its limiter and watches the scrolled feed, the phone's position
// and the typed text. Dragging is imitated by writing the feed's position and running a frame, in
// which the limiter corrects it. Keys go straight to the limiter, and the right order of four
// starts a rant that then runs on the game clock, without further input. The constructor leaves a
// pointer null when its object or component is absent, so tests assert ready() first.
struct CommentScene : MinigameScene {
    CommentScene() : MinigameScene("minigame_comment.json", "comment") {
        limiter = get<sc_ScrollViewLimiter>();
        if (limiter && limiter->scrollRect) feed = limiter->scrollRect->content;
        if (GameObject* phone = find("Panel_sosial_media")) this->phone = phone->get_component<RectLayout>();
    }
    bool ready() const { return limiter && feed && phone; }
    // Sends one key per letter and runs no frame, so whatever a test checks right afterwards was
    // done inside the key handler.
    void type(const char* letters) {
        for (const char* c = letters; *c; ++c) limiter->fungsi_tombol_keyboard(std::string(1, *c));
    }
    sc_ScrollViewLimiter* limiter = nullptr;
    RectLayout* feed = nullptr;
    RectLayout* phone = nullptr;
};

TEST(CommentReply, TheFeedStopsAtItsTopAndItsEndStartsTheInnerVoiceOnce) {
    CommentScene s;
    ASSERT_TRUE(s.ready());
    s.feed->anchored_position = vec2(0, -40);
    s.frames(1);
    EXPECT_EQ(s.feed->anchored_position, vec2(0, 0));
    s.feed->anchored_position = vec2(0, 2050);
    s.frames(1);
    EXPECT_FALSE(s.limiter->udah_batas_bawah);
    EXPECT_FALSE(s.director->ada_dialog);

    // One unit past 2050 counts as the end: the feed jumps to 2100 and scrolling is switched off.
    s.feed->anchored_position = vec2(0, 2051);
    s.frames(1);
    EXPECT_EQ(s.feed->anchored_position, vec2(0, 2100));
    EXPECT_FALSE(s.limiter->scrollRect->enabled());
    EXPECT_TRUE(s.director->ada_dialog);
    EXPECT_EQ(s.dialog->id_dialog, 8);
    EXPECT_FALSE(s.active("Text_drag_the_phone"));

    // A different number is planted so that a second start of conversation 8 would be seen. The
    // feed also stays at 2600, which shows that the end no longer pulls it back.
    s.dialog->id_dialog = 3;
    s.feed->anchored_position = vec2(0, 2600);
    s.frames(1);
    EXPECT_EQ(s.dialog->id_dialog, 3) << "the end of the feed starts conversation 8 only once";
    EXPECT_EQ(s.feed->anchored_position, vec2(0, 2600));
}

TEST(CommentReply, OnlyTheOneOrderStartsTheRant) {
    CommentScene s;
    ASSERT_TRUE(s.ready());
    s.limiter->munculkan_panel_tanya_balas_koment();
    EXPECT_EQ(s.text("Text_apa_mau_kasih_komentar"), "Would you like to leave a comment?");
    EXPECT_EQ(s.text("Text_ya"), "Yes");
    EXPECT_EQ(s.text("Text_no"), "No");
    s.limiter->fungsi_bales_komen();
    EXPECT_EQ(s.feed->anchored_position, vec2(0, 2300));
    // All three orders use the right letters, so only their sequence can be refused. The fourth
    // key clears the text and brings the four keys back, which lets the next order begin from a
    // fresh state.
    for (const char* order : {"UFCK", "KCUF", "FUKC"}) {
        s.type(order);
        EXPECT_EQ(s.limiter->katanya, "") << order;
        EXPECT_EQ(s.text("Text_input_text"), "") << order;
        for (const char* key : {"button_F", "button_U", "button_C", "button_K"}) EXPECT_TRUE(s.active(key)) << order;
        EXPECT_FALSE(s.limiter->ketik_marah);
    }
    // A key disappears once it is used, and the last one stays until its turn.
    s.type("FUC");
    EXPECT_FALSE(s.active("button_F"));
    EXPECT_TRUE(s.active("button_K"));
    s.type("K");
    EXPECT_TRUE(s.limiter->ketik_marah);
}

TEST(CommentReply, TheRantTypesEightPhrasesThenConversation81Follows) {
    CommentScene s;
    ASSERT_TRUE(s.ready());
    s.limiter->fungsi_bales_komen();
    s.type("FUCK");
    s.frames(1);  // the first step starts in the next frame
    const double start = game_clock().time;
    EXPECT_EQ(s.limiter->katanya, "FUCK YOU!!!");
    EXPECT_TRUE(s.limiter->bergetar);
    EXPECT_FLOAT_EQ(s.limiter->magnitude, 0.25f);
    EXPECT_TRUE(s.active("Panel_merah"));
    EXPECT_FALSE(s.t.engine.input().pointer_visible);

    // The phone shakes within the magnitude of the moment, for one second in all.
    const vec2 home(s.limiter->originalPosition_x, s.limiter->originalPosition_y);
    // Twenty frames are a third of a second, well before the second step at 0.75 s raises the
    // magnitude, so the limit of 0.25 on each axis holds throughout. The small addition allows for
    // float rounding.
    for (int i = 0; i < 20; ++i) {
        s.frames(1);
        const vec2 off = s.phone->anchored_position - home;
        EXPECT_LE(std::max(std::abs(off.x), std::abs(off.y)), 0.25f + 1e-4f);
    }
    // Each later step appends at 0.75 s intervals; the second sets the magnitude to 1.
    std::vector<double> steps{start};
    std::size_t typed = s.limiter->katanya.size();
    // A step is noticed by the text growing, so its time is known to within a frame. The eighth is
    // due at 7 x 0.75 = 5.25 s, and the loop runs on to 7 s to catch any extra one.
    while (game_clock().time - start < 7) {
        s.frames(1);
        if (s.limiter->katanya.size() == typed) continue;
        typed = s.limiter->katanya.size();
        steps.push_back(game_clock().time);
        if (steps.size() == 2) {
            EXPECT_FLOAT_EQ(s.limiter->magnitude, 1.0f);
        }
    }
    ASSERT_EQ(steps.size(), 8u);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 0.75, 1.5 / 60) << i;
    EXPECT_FLOAT_EQ(s.limiter->magnitude, 10.0f);
    EXPECT_EQ(s.limiter->katanya,
              "FUCK YOU!!! FUCK YOU!!! FUUUCK YOUUU!!! FUUUUUUCK YOUUUUUU!!! SHIT!!! BASTARD!!! MOTHERFUCKER!!! "
              "YOU PIECE OF SHIT!!!");
    EXPECT_EQ(s.phone->anchored_position, home) << "the shake ended after its second";

    // Conversation 81 opens 9 s after the first step, with the delete key and a free pointer.
    while (game_clock().time - start < 8.95) s.frames(1);
    // The eight phrases have 110 characters, and the seven spaces between them make 117. This is
    // read just before 9 s, when the red panel is already gone but the conversation has not yet
    // begun.
    EXPECT_EQ(s.limiter->katanya.size(), 117u) << "eight phrases and no more";
    EXPECT_FALSE(s.active("Panel_merah"));
    EXPECT_NE(s.dialog->id_dialog, 81);
    while (game_clock().time - start < 9.01) s.frames(1);
    EXPECT_EQ(s.dialog->id_dialog, 81);
    EXPECT_TRUE(s.active("Button_keyboard_del"));
    EXPECT_TRUE(s.t.engine.input().pointer_visible);
}

TEST(CommentReply, HoldingDeleteErasesTwentyCharactersASecond) {
    CommentScene s;
    ASSERT_TRUE(s.ready());
    Text& reply = *s.find("Text_input_text")->get_component<Text>();
    reply.text = std::string(40, 'x');
    s.limiter->katanya = "kept";
    s.limiter->proses_DeleteTextCoroutine();
    s.frames(1);
    // The first character goes in the first frame and the others follow every 0.05 s. After 1.9 s
    // more, 38 have followed and one of the 40 is left; the last 0.1 s removes it.
    EXPECT_EQ(reply.length(), 39u);
    s.seconds(1.9);
    EXPECT_GT(reply.length(), 0u);
    s.seconds(0.1);
    EXPECT_EQ(reply.length(), 0u);
    EXPECT_EQ(s.limiter->katanya, "kept") << "only the label is erased";

    // Releasing stops at once; a new hold starts again.
    reply.text = std::string(40, 'x');
    s.limiter->tidak_proses_DeleteTextCoroutine();
    s.frames(1);
    // Zero means that no erasing is under way, so the next hold can start its own.
    EXPECT_EQ(s.limiter->deleteCoroutine, 0);
    s.limiter->proses_DeleteTextCoroutine();
    s.seconds(0.5);
    s.limiter->tidak_proses_DeleteTextCoroutine();
    s.frames(1);
    // Read one frame after the release, so that the stop has taken effect. Half a second erases
    // about ten of the 40 characters, and the second that follows must erase none.
    const std::size_t left = reply.length();
    s.seconds(1);
    EXPECT_EQ(reply.length(), left);
    EXPECT_NEAR(double(left), 30.0, 1.0);
}

}  // namespace
}  // namespace vid
