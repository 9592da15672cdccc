// The desktop backend's parts that run without a display: pointer mapping through the letterbox,
// frame timing, the mixer backend on SDL's dummy audio driver, and the window loop on the dummy
// video driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "runtime/desktop/audio_sdl.h"
#include "runtime/desktop/desktop.h"
#include "runtime/desktop/pointer_map.h"
#include "runtime/desktop/scheduler.h"
#include "runtime/stage.h"

namespace {

using rt::FrameScheduler;
using rt::Point;
using rt::PointerMap;

// ---------------------------------------------------------------- pointer mapping

struct MapCase {
    const char* what;
    // Window units and output pixels differ on a high-DPI screen: a 1280x720 window may be drawn
    // at 2560x1440, and the pointer must be scaled by 2 before the letterbox is undone.
    double winW, winH, outW, outH;  // window units and output pixels
    Point window;
    // The expected point keeps counting past the stage's edges on a bar, so it may be negative or
    // more than 1920x1080 instead of being clamped.
    Point stage;
    // The edge itself counts as inside: (1920, 1080) is expected to be inside a stage of that
    // size.
    bool inside;
};

// Each expectation follows from scale = min(outW / 1920, outH / 1080) with the stage centred. At
// 1024x768 the scale is 0.5333, the picture is 576 high and starts at y = 96, so a pointer at y =
// 50 gives (50 - 96) / 0.5333 = -86.25. In the 1000x1000 window drawn at 2000x2000, y = 100
// becomes pixel 200, the bar is 437.5 high and the scale 1.04167, which gives -228.
TEST(DesktopPointer, WindowPointsMapThroughTheLetterboxToTheStage) {
    const MapCase cases[] = {
        {"same size, origin", 1920, 1080, 1920, 1080, {0, 0}, {0, 0}, true},
        {"same size, far corner is on the edge", 1920, 1080, 1920, 1080, {1920, 1080}, {1920, 1080}, true},
        {"half size", 960, 540, 960, 540, {480, 270}, {960, 540}, true},
        {"4:3, top edge of the stage", 1024, 768, 1024, 768, {512, 96}, {960, 0}, true},
        {"4:3, top bar", 1024, 768, 1024, 768, {512, 50}, {960, -86.25}, false},
        {"4:3, bottom bar", 1024, 768, 1024, 768, {512, 700}, {960, 1132.5}, false},
        {"portrait, centre", 1080, 1920, 1080, 1920, {540, 960}, {960, 540}, true},
        {"portrait, top bar", 1080, 1920, 1080, 1920, {540, 100}, {960, -988.888888888889}, false},
        {"ultrawide, left edge", 2560, 1080, 2560, 1080, {320, 0}, {0, 0}, true},
        {"ultrawide, left bar", 2560, 1080, 2560, 1080, {100, 500}, {-220, 500}, false},
        {"ultrawide, right bar", 2560, 1080, 2560, 1080, {2400, 500}, {2080, 500}, false},
        {"high-DPI x2, centre", 1280, 720, 2560, 1440, {640, 360}, {960, 540}, true},
        {"high-DPI x2, square window, centre", 1000, 1000, 2000, 2000, {500, 500}, {960, 540}, true},
        {"high-DPI x2, square window, top bar", 1000, 1000, 2000, 2000, {500, 100}, {960, -228}, false},
    };
    for (const auto& c : cases) {
        PointerMap pm{c.winW, c.winH, c.outW, c.outH, 1920, 1080};
        rt::StagePointer p = pm.map(c.window);
        // The tolerance covers table values that are cut off decimals, such as -988.888888888889.
        EXPECT_NEAR(p.stage.x, c.stage.x, 1e-6) << c.what;
        EXPECT_NEAR(p.stage.y, c.stage.y, 1e-6) << c.what;
        EXPECT_EQ(p.inside, c.inside) << c.what;
    }
}

TEST(DesktopPointer, StageCornersLandOnTheStageEdgesAtEveryAspect) {
    // The letterbox is the renderer's transform too: mapping the drawn corners back gives the
    // stage corners, whatever the output shape.
    const double outs[][2] = {{1920, 1080}, {1024, 768}, {1080, 1920}, {3440, 1440}, {641, 479}};
    for (auto& o : outs) {
        rt::Letterbox lb = rt::letterbox(1920, 1080, o[0], o[1]);
        // Window and output get the same size here, so what toWindow returns can go into map
        // without a pixel scale between them.
        PointerMap pm{o[0], o[1], o[0], o[1], 1920, 1080};
        for (Point s : {Point{0, 0}, Point{1920, 0}, Point{0, 1080}, Point{1920, 1080}}) {
            rt::StagePointer p = pm.map(lb.toWindow(s));
            EXPECT_NEAR(p.stage.x, s.x, 1e-6) << o[0] << "x" << o[1];
            EXPECT_NEAR(p.stage.y, s.y, 1e-6) << o[0] << "x" << o[1];
            // No tolerance applies to this check: the rounding error of the trip to the window and
            // back must not push a corner off the stage.
            EXPECT_TRUE(p.inside) << o[0] << "x" << o[1];
        }
    }
}

// ---------------------------------------------------------------- frame timing

TEST(FrameScheduler, FramesFallDueOnTheGridAndLateLoopsCatchUpAFewAtMost) {
    // The steps run in order on one scheduler, so each expectation depends on the calls before it;
    // a step can't be moved or removed alone.
    struct Step {
        double now;
        // Frames the caller has to run for this one call, at most three even after a long stall.
        int due;
        // The time of the next grid point after the call, a whole multiple of the period.
        double nextDue;
    };
    // One period is about 41.67 ms, so 250 ms is the sixth grid point and 10000 ms the 240th; both
    // fall due at that very moment, which is why the next ones expected are 7 and 241.
    const double p = 1000.0 / 24;
    const Step steps[] = {
        {0, 0, p},            // the first frame is shown at the start; the next one a period later
        {41.6, 0, p},         // early wake-up
        {p, 1, 2 * p},        // exactly on time
        {p, 0, 2 * p},        // asking again runs nothing twice
        {100, 1, 3 * p},      // late within the period: one frame, the grid stays
        {250, 3, 7 * p},      // four due (3..6): three run, the grid resumes after now
        {7 * p + 1, 1, 8 * p},
        {10000, 3, 241 * p},  // a long stall skips to the grid point after it
    };
    FrameScheduler s(24);
    for (const auto& st : steps) {
        EXPECT_EQ(s.framesDue(st.now), st.due) << "at " << st.now;
        EXPECT_NEAR(s.nextDueMs(), st.nextDue, 1e-9) << "at " << st.now;
    }
}

// The clock here is simulated: each turn jumps to the next due time plus some lateness. If
// lateness leaked into the grid, the due times would creep later and the hour would hold fewer
// frames.
TEST(FrameScheduler, AnHourOfLateWakeUpsNeitherDriftsNorLosesFrames) {
    struct Case {
        const char* what;
        double fps;
        // Staying below a period keeps one frame due per wake-up, so the catch-up limit doesn't
        // come into play. The tightest case is 60 fps, with 15 ms against a period of 16.67 ms.
        double maxLateMs;  // every wake-up comes up to this late (less than a period)
    };
    const Case cases[] = {{"24 fps, jitter", 24, 30}, {"30 fps, always 1 ms late", 30, 1},
                          {"60 fps, jitter", 60, 15}};
    for (const auto& c : cases) {
        FrameScheduler s(c.fps);
        // A fixed seed gives the same delays on every run, so a failure can be repeated.
        std::mt19937 rng(7);
        // A limit of 1 raises the lower bound to 1 as well, which turns the jitter into a constant
        // lateness of 1 ms; the other cases spread from 0 up to their limit.
        std::uniform_real_distribution<double> late(c.maxLateMs == 1 ? 1 : 0, c.maxLateMs);
        const double hour = 3600.0 * 1000;
        std::int64_t ticks = 0;
        double now = 0;
        // The bound is inclusive because the last frame of the hour falls due at 3600000 ms
        // exactly.
        while (s.nextDueMs() <= hour) {
            now = s.nextDueMs() + late(rng);
            ticks += s.framesDue(now);
        }
        // 24 fps gives 3600 * 24 = 86400 frames.
        std::int64_t expected = std::int64_t(std::llround(3600 * c.fps));
        EXPECT_EQ(ticks, expected) << c.what;
        // The next frame must be one period past the hour, 86401 * 1000 / 24 = 3600041.67 ms at 24
        // fps, whatever the delays added up to.
        EXPECT_NEAR(s.nextDueMs(), double(expected + 1) * 1000.0 / c.fps, 1e-6) << c.what;
    }
}

TEST(FrameScheduler, ANewRateRestartsTheGridAndABadRateFallsBackTo24) {
    FrameScheduler s(24);
    s.framesDue(500);
    // The new grid starts at the time handed in, not at a multiple of the old period: 500 + 1000 /
    // 10 = 600.
    s.setFps(10, 500);
    EXPECT_DOUBLE_EQ(s.nextDueMs(), 600);
    EXPECT_EQ(s.framesDue(599.9), 0);
    EXPECT_EQ(s.framesDue(600), 1);
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for fps <= 0 would let it through.
    for (double bad : {0.0, -5.0, std::nan("")}) {
        FrameScheduler b(bad);
        EXPECT_DOUBLE_EQ(b.fps(), 24) << bad;
    }
}

// ---------------------------------------------------------------- sound through the mixer

std::shared_ptr<rt::SoundData> silence(double ms, bool withFile = true) {
    // Builds mono 16-bit silence. Without the file bytes only the bare samples are left to play
    // from, which takes the mixer backend down its other route.
    auto d = std::make_shared<rt::SoundData>();
    d->rate = 22050;
    d->channels = 1;
    d->bitsPerSample = 16;
    // The cast cuts to whole samples before doubling to bytes, so the size stays even: 30 ms is
    // 661.5 samples, cut to 661, and takes 1322 bytes.
    d->pcm.assign(std::size_t(ms * d->rate / 1000.0) * 2, 0);
    d->durationMs = ms;
    if (withFile) d->fileBytes = rt::wavFileBytes(*d);
    return d;
}

// Each test gets its own mixer, opened on a driver that needs no sound hardware. Sounds still take
// real time to play there, so the tests wait for them, while end events reach the listeners only
// through poll().
class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // This has to come before the mixer is opened, since SDL reads the variable when it picks
        // a driver; the 1 replaces a value already set outside.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        audio = rt::SdlAudio::open(&why);
        // A skip in SetUp keeps the test body from running, so the bodies can use audio without
        // checking it for null.
        if (!audio) GTEST_SKIP() << "no mixer on the dummy audio driver: " << why;
        audio->setDiagnostics([this](const std::string& m) { diagnostics.push_back(m); });
    }
    // The mixer goes here, not with the fixture: members are destroyed in reverse order, so
    // diagnostics would be gone before audio, whose callback writes to it.
    void TearDown() override { audio.reset(); }

    struct Played {
        std::shared_ptr<rt::Channel> channel;
        // The count is shared with the listener, so it stays valid when this struct is returned by
        // value or goes out of scope before the channel does.
        std::shared_ptr<int> ends = std::make_shared<int>(0);
    };
    Played play(const std::shared_ptr<rt::SoundData>& d) {
        Played p{std::make_shared<rt::Channel>(*audio, "s", d)};
        // The listener captures just the counter. Capturing p would make the channel's own
        // listener hold the channel, and neither would be freed.
        auto ends = p.ends;
        p.channel->onEnd(rt::ListenerKey{this, "end"}, [ends] { ++*ends; });
        // An EXPECT is used because the ASSERT macros return without a value, which does not
        // compile in a function that returns Played.
        EXPECT_TRUE(audio->start(p.channel, 0));
        return p;
    }
    // Polls on the main thread until `done` holds or about three seconds passed.
    template <class F>
    bool pollUntil(F done) {
        // 300 turns of 10 ms make up the three seconds; a test that would wait forever fails
        // instead.
        for (int i = 0; i < 300; ++i) {
            // Polling comes before the check because the end events that done() looks for are
            // delivered here.
            audio->poll(0);
            if (done()) return true;
            SDL_Delay(10);
        }
        return false;
    }
    void waitMixerIdle(int mixerChannel) {
        // Watches the mixer itself and does not poll, so the report of a finished sound stays
        // undelivered. The tests on channel reuse depend on that.
        for (int i = 0; i < 300 && Mix_Playing(mixerChannel); ++i) SDL_Delay(10);
    }

    std::unique_ptr<rt::SdlAudio> audio;
    std::vector<std::string> diagnostics;
};

TEST_F(MixerAudio, ASoundPlayedToItsEndFiresTheEndEventOnce) {
    for (bool withFile : {true, false}) {  // decoded from the file bytes, or from bare samples
        Played a = play(silence(40, withFile));
        ASSERT_TRUE(a.channel->playing());
        EXPECT_TRUE(pollUntil([&] { return *a.ends > 0; })) << withFile;
        // A few more polls after the end would bring out a report delivered twice.
        for (int i = 0; i < 5; ++i) audio->poll(0);
        EXPECT_EQ(*a.ends, 1) << withFile;
        EXPECT_FALSE(a.channel->playing());
        EXPECT_TRUE(audio->playing().empty());
    }
    // Neither route, file bytes or bare samples, may have complained on the way to a normal end.
    EXPECT_TRUE(diagnostics.empty());
}

TEST_F(MixerAudio, StoppingFiresNoEndEvenOnceItsTimeHasPassed) {
    Played a = play(silence(40));
    a.channel->stop();
    waitMixerIdle(a.channel->id());
    // Together with the wait above this outlasts the 40 ms the sound would have taken, so an end
    // fired by elapsed time would show up in the polls below.
    SDL_Delay(100);
    for (int i = 0; i < 5; ++i) audio->poll(0);
    EXPECT_EQ(*a.ends, 0);
    EXPECT_TRUE(audio->playing().empty());
}

// Stopping makes the mixer report a finished channel by its number, and that number may belong to
// a new sound by the time the report is polled. The old report must be matched to a, not to b.
TEST_F(MixerAudio, AHaltReportDoesNotEndTheNextSoundOnTheSameMixerChannel) {
    Played a = play(silence(5000));
    a.channel->stop();  // its finished report is queued, not yet polled
    Played b = play(silence(300));
    // The test proves something only if both sounds had the same mixer channel, so a different
    // number stops it here.
    ASSERT_EQ(a.channel->id(), b.channel->id()) << "the mixer hands out the lowest free channel";
    // This poll meets a's old report while b, 300 ms long, is still playing.
    audio->poll(0);
    EXPECT_EQ(*b.ends, 0);
    EXPECT_TRUE(b.channel->playing());
    // b's own end must still arrive, so dropping the reports of a reused channel altogether would
    // not pass.
    EXPECT_TRUE(pollUntil([&] { return *b.ends > 0; }));
    EXPECT_EQ(*a.ends, 0);
    EXPECT_EQ(*b.ends, 1);
}

TEST_F(MixerAudio, AnEndNotYetPolledIsKeptWhenItsMixerChannelIsTakenAgain) {
    Played a = play(silence(30));
    waitMixerIdle(a.channel->id());  // ended in the mixer, not yet delivered
    // b takes the channel before a's end was polled. Unlike after a stop, that end is genuine and
    // has to reach a's listener; b is 5 seconds long so that it can't end by itself during the
    // test.
    Played b = play(silence(5000));
    ASSERT_EQ(a.channel->id(), b.channel->id());
    audio->poll(0);
    EXPECT_EQ(*a.ends, 1);
    EXPECT_EQ(*b.ends, 0);
    EXPECT_TRUE(b.channel->playing());
    // stopAll counts as stopping, not as ending: the polls after it must not raise b's count.
    audio->stopAll();
    for (int i = 0; i < 3; ++i) audio->poll(0);
    EXPECT_EQ(*b.ends, 0);
    EXPECT_TRUE(audio->playing().empty());
}

TEST_F(MixerAudio, AMixerChunkGoesOnceNothingHoldsItsSound) {
    // Held by this variable to the end of the test, so its cached chunk must survive the cleanups
    // below.
    auto kept = silence(20);
    Played a = play(kept);
    {
        Played b = play(silence(20));
        // Both sounds have to be over first, since the mixer still needs the chunk of a sound that
        // is playing.
        EXPECT_TRUE(pollUntil([&] { return *a.ends > 0 && *b.ends > 0; }));
        EXPECT_EQ(audio->cachedSounds(), 2u);
    }  // b's sound is held by nothing now but the cache; a's is still held here
    // Starting another sound is the moment when chunks nobody holds are let go: b's goes and c's
    // comes, so the count stays at 2 where keeping b's would make it 3.
    Played c = play(silence(20));
    EXPECT_EQ(audio->cachedSounds(), 2u) << "a's chunk and c's, b's was dropped";
    Played again = play(kept);
    EXPECT_EQ(audio->cachedSounds(), 2u) << "a sound still held keeps its chunk";
    EXPECT_TRUE(diagnostics.empty());
}

TEST_F(MixerAudio, UndecodableSoundDataStartsNothingAndSaysSo) {
    auto bad = std::make_shared<rt::SoundData>();
    // Begins with the mark of a WAV file but breaks off after seven bytes, and no samples are set
    // in pcm to play instead.
    bad->fileBytes = {'R', 'I', 'F', 'F', 1, 2, 3};
    auto c = std::make_shared<rt::Channel>(*audio, "bad", bad);
    EXPECT_FALSE(audio->start(c, 0));
    EXPECT_FALSE(c->playing());
    // One failed start gives one message, not one per attempt or per poll.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find("cannot decode"), std::string::npos);
}

// SdlAudio::open accepts the dummy driver, as the fixture above relies on, but makeDesktopAudio
// must turn it down and return the audio without a mixer, naming the driver in its note.
TEST(DesktopAudio, TheDummyDriverFallsBackToTheStageClock) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string note;
    auto a = rt::makeDesktopAudio(&note);
    EXPECT_NE(dynamic_cast<rt::HeadlessAudio*>(a.get()), nullptr) << note;
    EXPECT_NE(note.find("dummy"), std::string::npos);
}

// ---------------------------------------------------------------- the window loop, dummy video

class DummyDesktop : public ::testing::Test {
protected:
    // Set before a Desktop is built, because SDL chooses its drivers when the subsystems start.
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

// Queues a left button event as if it came from the window system; nothing happens until a step of
// the loop takes it. Positions are in window units, and events are handled in the order they were
// pushed.
void pushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL events carry the button's state beside the event type, so both are kept in agreement.
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Runs the loop until the stage's next frame is ticked (and drawn, if anything drawn changed).
void untilNextFrame(rt::Stage& stage, rt::Desktop& desk) {
    // One step may return without a tick, so it repeats until the count moves. The count is the
    // sole way out: the stage must still be running when this is called.
    for (auto t = stage.tickCount(); stage.tickCount() == t;) desk.step(-1);
}

TEST_F(DummyDesktop, DrawsOnlyWhenSomethingChanged) {
    rt::Stage stage("/nonexistent");
    rt::Desktop desk(stage);
    ASSERT_TRUE(desk.ok()) << desk.error();
    // Nothing has been marked as changed yet, but a new window still needs its first picture.
    EXPECT_TRUE(desk.drawIfChanged());  // the first frame
    EXPECT_FALSE(desk.drawIfChanged());
    for (int i = 0; i < 5; ++i) desk.step(0);  // and whatever the window's opening asks for
    auto drawn = desk.framesDrawn();
    for (int i = 0; i < 5; ++i) desk.step(0);
    EXPECT_EQ(desk.framesDrawn(), drawn);
    // Takes no stage: the mark is made for whatever is drawn next, and the following frame must
    // use it up with one draw.
    rt::markChanged();
    untilNextFrame(stage, desk);
    EXPECT_EQ(desk.framesDrawn(), drawn + 1);
}

// The pointer's moves between two frames change the stage at once, but the screen only with the
// next frame, and once.
TEST_F(DummyDesktop, PointerMovesAreDrawnWithTheNextFrame) {
    rt::Stage stage("/nonexistent");
    rt::Desktop desk(stage);
    ASSERT_TRUE(desk.ok()) << desk.error();
    int moves = 0;
    // The listener marks a change on every move, so five moves ask for a redraw five times.
    stage.onStagePointer(rt::EventType::Move, nullptr, {this, "m"}, [&](rt::PointerEvent&) {
        ++moves;
        rt::markChanged();
    });
    for (int i = 0; i < 5; ++i) desk.step(0);
    // Starting right after a frame leaves nearly a whole period before the next, which gives the
    // step below time to handle the moves first.
    untilNextFrame(stage, desk);  // just after a frame
    const auto drawn = desk.framesDrawn();
    const auto tick = stage.tickCount();
    for (int x = 10; x < 60; x += 10) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = 20;
        SDL_PushEvent(&e);
    }
    // One step has to take all five queued moves (x = 10 to 50) without waiting for the frame.
    desk.step(0);
    EXPECT_EQ(moves, 5);
    // On a slow machine the frame may fall due within that step; drawing is then correct, so the
    // check is made only when no tick went by.
    if (stage.tickCount() == tick) {
        EXPECT_EQ(desk.framesDrawn(), drawn) << "drawn before the frame was due";
    }
    untilNextFrame(stage, desk);
    // Five changes end in one draw. This also holds if the tick came early, since the next frame
    // then finds nothing new to draw.
    EXPECT_EQ(desk.framesDrawn(), drawn + 1);
}

TEST_F(DummyDesktop, PressesReachTheStageInOrderInStageCoordinatesButNotFromTheBars) {
    rt::Stage stage("/nonexistent");
    rt::Desktop desk(stage);
    ASSERT_TRUE(desk.ok()) << desk.error();
    int ww = 0, wh = 0;
    SDL_Window* w = desk.sdlWindow();
    ASSERT_NE(w, nullptr);
    SDL_GetWindowSize(w, &ww, &wh);
    ASSERT_GT(ww, 0);
    rt::Letterbox lb = rt::letterbox(1920, 1080, ww, wh);  // the dummy window has no high-DPI scale

    std::vector<std::string> got;
    // Returns a listener that writes one line per event, such as "press 480,270", so that a single
    // list shows kind, place and order together.
    auto record = [&](const char* what) {
        return [&got, what](rt::PointerEvent& e) {
            got.push_back(std::string(what) + " " + std::to_string(int(std::lround(e.stageX))) + "," +
                          std::to_string(int(std::lround(e.stageY))));
        };
    };
    stage.onStagePointer(rt::EventType::Press, nullptr, {this, "p"}, record("press"));
    stage.onStagePointer(rt::EventType::Release, nullptr, {this, "r"}, record("release"));

    // The press and the release use different points, a quarter and three quarters across the
    // stage, so an event reported at the other's position is noticed.
    Point in = lb.toWindow({480, 270});
    Point in2 = lb.toWindow({1440, 810});
    // A window of the stage's own shape has no bars; the presses on a bar are then left out.
    bool bars = lb.offX >= 1 || lb.offY >= 1;
    // The middle of the top bar if there is one, otherwise the middle of the left bar.
    Point bar = lb.offY >= 1 ? Point{double(ww) / 2, lb.offY / 2} : Point{lb.offX / 2, double(wh) / 2};
    if (bars) {
        pushButton(SDL_MOUSEBUTTONDOWN, int(bar.x), int(bar.y));  // on a bar: nothing
        // The pointer is over the stage here, but the press it ends began on a bar, so the stage
        // must not see a release without its press.
        pushButton(SDL_MOUSEBUTTONUP, int(in.x), int(in.y));      // ends that press: nothing
    }
    pushButton(SDL_MOUSEBUTTONDOWN, int(std::lround(in.x)), int(std::lround(in.y)));
    pushButton(SDL_MOUSEBUTTONUP, int(std::lround(in2.x)), int(std::lround(in2.y)));
    for (int i = 0; i < 3; ++i) desk.step(0);

    ASSERT_EQ(got.size(), 2u);
    // window pixels are whole numbers: allow the rounding of one pixel
    auto near = [&](const std::string& s, const char* what, Point p) {
        int x = 0, y = 0;
        char name[16] = {};
        ASSERT_EQ(std::sscanf(s.c_str(), "%15s %d,%d", name, &x, &y), 3);
        EXPECT_STREQ(name, what);
        // One window pixel covers 1 / scale stage units, and the recorded value was rounded once
        // more: at a scale of 0.5 up to 3 units are allowed.
        EXPECT_NEAR(x, p.x, 1 / lb.scale + 1) << s;
        EXPECT_NEAR(y, p.y, 1 / lb.scale + 1) << s;
    };
    near(got[0], "press", {480, 270});
    near(got[1], "release", {1440, 810});
}

TEST_F(DummyDesktop, EverySwitchLeavesTheWindowTheSizeItIsDrawnForWithOrWithoutAWindowManager) {
    struct Box {
        int x, y, w, h;
    };
    for (bool wm : {true, false}) {
        rt::Stage stage("/nonexistent");
        rt::DesktopOptions opt;
        // Replaces the desktop's own answer on whether a window manager runs, so both cases can be
        // tested on one machine.
        opt.windowManager = [wm] { return wm; };
        rt::Desktop desk(stage, opt);
        ASSERT_TRUE(desk.ok()) << desk.error();
        SDL_Window* w = desk.sdlWindow();
        ASSERT_NE(w, nullptr);
        SDL_Rect d{};
        ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &d), 0);
        const Box full{d.x, d.y, d.w, d.h};
        // Two thirds of the display, centred, in whole numbers: on a 1024x768 display that is
        // 682x512 at (171, 128). The order of multiplying and dividing matters for the rounding.
        const Box normal{d.x + (d.w - d.w * 2 / 3) / 2, d.y + (d.h - d.h * 2 / 3) / 2, d.w * 2 / 3, d.h * 2 / 3};
        // the state the window starts in, then each switch of the window buttons
        const bool states[] = {true, false, true, true, false, false, true};
        for (size_t i = 0; i < std::size(states); ++i) {
            bool f = states[i];
            // The first turn sets nothing, so it checks that the window starts full screen. Later
            // turns also ask for the state already held, which must leave everything as it is.
            if (i > 0) stage.window().setFullScreen(f);
            for (int k = 0; k < 3; ++k) desk.step(0);
            std::string what = std::string(wm ? "window manager" : "none") + ", switch " + std::to_string(i);
            Box want = f ? full : normal;
            int x = 0, y = 0, ww = 0, wh = 0, ow = 0, oh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            desk.outputSize(ow, oh);
            EXPECT_EQ(ww, want.w) << what;
            EXPECT_EQ(wh, want.h) << what;
            EXPECT_EQ(ow, ww) << what << ": drawn for the window's size";
            EXPECT_EQ(oh, wh) << what;
            // Without a window manager the window is laid over the display by position, not by a
            // full-screen request that nothing would carry out.
            bool requested = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
            // The flag is compared under a mask because other window flags may be set beside it.
            EXPECT_EQ(requested, f && wm) << what;
            // This is the opposite case of the request: full screen is wanted, but the desktop has
            // to cover the display by itself.
            EXPECT_EQ(desk.coversDisplayItself(), f && !wm) << what;
            // The position is compared when the window is placed by coordinates: windowed in both
            // cases, and laid over the display without a window manager.
            if (!requested) {
                SDL_GetWindowPosition(w, &x, &y);
                EXPECT_EQ(x, want.x) << what;
                EXPECT_EQ(y, want.y) << what;
            }
        }
    }
}

TEST_F(DummyDesktop, QuitEndsTheLoop) {
    rt::Stage stage("/nonexistent");
    rt::Desktop desk(stage);
    ASSERT_TRUE(desk.ok()) << desk.error();
    EXPECT_TRUE(desk.step(0));
    stage.window().quit();
    // The loop learns of the request through the return value of its next step, not by an
    // exception or an exit.
    EXPECT_FALSE(desk.step(0));
}

}  // namespace
