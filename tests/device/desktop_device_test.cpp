// The desktop backend on a real display and a real audio device (built with
// COURSEWARE_DEVICE_TESTS=ON; run where a display server, and for sound an audio device, exist).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/desktop/audio_sdl.h"
#include "runtime/desktop/desktop.h"
#include "runtime/desktop/window_system.h"
#include "runtime/render/letterbox.h"
#include "runtime/stage.h"
#include "tests/runtime/temp_content.h"

namespace {

// A 1920 x 1080 stage: red on the left half, blue on the right half.
const char* kHalves = R"({"format":"courseware-screen/1","timeline":{"frames":1,"layers":[
  {"symbol":"left"},{"symbol":"right"}]},"library":{
  "left":{"kind":"shape","items":[{"rect":[0,0,960,1080],"fill":"#ff0000"}]},
  "right":{"kind":"shape","items":[{"rect":[960,0,960,1080],"fill":"#0000ff"}]}}})";

TEST(DesktopDevice, FullScreenWindowShowsTheStageLetterboxedAtDeviceResolution) {
    testing_support::TempContent dir;
    dir.write("start.json", kHalves);
    rt::Stage stage(dir.root());
    rt::DesktopOptions opt;
    opt.audio = false;
    rt::Desktop desk(stage, opt);
    ASSERT_TRUE(desk.ok()) << desk.error();
    ASSERT_TRUE(desk.presenting());
    ASSERT_TRUE(stage.startScreen("start"));
    for (int i = 0; i < 10; ++i) desk.step(20);  // let the window settle at its full-screen size

    SDL_DisplayMode m{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(desk.sdlWindow()), &m), 0);
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(desk.sdlWindow(), &ww, &wh);
    desk.outputSize(ow, oh);
    EXPECT_EQ(ww, m.w);
    EXPECT_EQ(wh, m.h);
    EXPECT_GE(ow, ww);  // device pixels: at least one per window unit

    rt::Letterbox lb = rt::letterbox(1920, 1080, ow, oh);
    rt::Point l = lb.toWindow({480, 540}), r = lb.toWindow({1440, 540});
    EXPECT_EQ(desk.shownPixel(int(l.x), int(l.y)), 0xff0000u);
    EXPECT_EQ(desk.shownPixel(int(r.x), int(r.y)), 0x0000ffu);
    if (lb.offY >= 2) {
        EXPECT_EQ(desk.shownPixel(ow / 2, int(lb.offY / 2)), 0x000000u);
    }
    if (lb.offX >= 2) {
        EXPECT_EQ(desk.shownPixel(int(lb.offX / 2), oh / 2), 0x000000u);
    }
}

// Each switch of the window state, as the window system has the window afterwards: full screen
// covers the display whether or not a window manager runs (scripts/device-tests.sh runs this
// under Xvfb with and without one), and SDL draws for the size the window really has.
TEST(DesktopDevice, EverySwitchLeavesTheWindowWhereItIsDrawn) {
    rt::Stage stage("/nonexistent");
    rt::DesktopOptions opt;
    opt.audio = false;
    rt::Desktop desk(stage, opt);
    ASSERT_TRUE(desk.ok()) << desk.error();
    SDL_Window* w = desk.sdlWindow();
    rt::WindowBox probe;
    if (!rt::realWindowBox(w, probe)) GTEST_SKIP() << "the window system does not tell a window's real box";
    const bool wm = rt::windowManagerRuns(w);
    SDL_Rect d{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &d), 0);
    const bool states[] = {true, false, true, false, true};
    for (size_t i = 0; i < std::size(states); ++i) {
        if (i > 0) stage.window().setFullScreen(states[i]);
        for (int k = 0; k < 15; ++k) desk.step(20);  // let the window manager settle it
        std::string what = std::string(wm ? "window manager" : "none") + ", switch " + std::to_string(i);
        rt::WindowBox real;
        ASSERT_TRUE(rt::realWindowBox(w, real)) << what;
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        desk.outputSize(ow, oh);
        EXPECT_EQ(ww, real.w) << what << ": SDL's size is the real one";
        EXPECT_EQ(wh, real.h) << what;
        EXPECT_EQ(ow, real.w) << what << ": drawn for the real size";
        EXPECT_EQ(oh, real.h) << what;
        if (states[i]) {
            EXPECT_EQ(real.x, d.x) << what;
            EXPECT_EQ(real.y, d.y) << what;
            EXPECT_EQ(real.w, d.w) << what;
            EXPECT_EQ(real.h, d.h) << what;
        } else {
            EXPECT_EQ(real.w, d.w * 2 / 3) << what;
            EXPECT_EQ(real.h, d.h * 2 / 3) << what;
            if (!wm) {  // a window manager may move it below its title bar
                EXPECT_EQ(real.x, d.x + (d.w - d.w * 2 / 3) / 2) << what;
                EXPECT_EQ(real.y, d.y + (d.h - d.h * 2 / 3) / 2) << what;
            }
        }
    }
}

// A window manager that does not carry out full screen: without one running, the desktop is told
// one does. Within a little more than its settling time the window covers the display all the same.
TEST(DesktopDevice, AFullScreenRequestLeftUndoneIsCarriedOutByTheDesktop) {
    rt::Stage stage("/nonexistent");
    rt::DesktopOptions opt;
    opt.audio = false;
    opt.fullScreen = false;
    opt.windowManager = [] { return true; };
    rt::Desktop desk(stage, opt);
    ASSERT_TRUE(desk.ok()) << desk.error();
    SDL_Window* w = desk.sdlWindow();
    rt::WindowBox real;
    if (!rt::realWindowBox(w, real)) GTEST_SKIP() << "the window system does not tell a window's real box";
    SDL_Rect d{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &d), 0);
    stage.window().setFullScreen(true);
    for (int k = 0; k < 30; ++k) desk.step(50);  // 1.5 s
    ASSERT_TRUE(rt::realWindowBox(w, real));
    EXPECT_EQ(real.x, d.x);
    EXPECT_EQ(real.y, d.y);
    EXPECT_EQ(real.w, d.w);
    EXPECT_EQ(real.h, d.h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    EXPECT_EQ(ww, real.w);
    EXPECT_EQ(wh, real.h);
}

std::shared_ptr<rt::SoundData> tone(double ms) {
    auto d = std::make_shared<rt::SoundData>();
    d->rate = 22050;
    std::size_t n = std::size_t(ms * d->rate / 1000.0);
    for (std::size_t i = 0; i < n; ++i) {
        int v = (i / 25) % 2 ? 3000 : -3000;  // a quiet square wave
        d->pcm.push_back(static_cast<unsigned char>(v & 0xff));
        d->pcm.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
    }
    d->durationMs = ms;
    d->fileBytes = rt::wavFileBytes(*d);
    return d;
}

TEST(DesktopDevice, RealAudioEndsNaturallyOnceAndStopsSilently) {
    std::string why;
    auto audio = rt::SdlAudio::open(&why);
    if (!audio) GTEST_SKIP() << why;
    auto ends = std::make_shared<int>(0);
    auto played = std::make_shared<rt::Channel>(*audio, "tone", tone(150));
    played->onEnd({nullptr, "end"}, [ends] { ++*ends; });
    auto stopped = std::make_shared<rt::Channel>(*audio, "tone", tone(150));
    auto stoppedEnds = std::make_shared<int>(0);
    stopped->onEnd({nullptr, "end"}, [stoppedEnds] { ++*stoppedEnds; });
    ASSERT_TRUE(audio->start(played, 0));
    ASSERT_TRUE(audio->start(stopped, 0));
    stopped->stop();
    for (int i = 0; i < 300 && *ends == 0; ++i) {
        audio->poll(0);
        SDL_Delay(10);
    }
    for (int i = 0; i < 5; ++i) audio->poll(0);
    EXPECT_EQ(*ends, 1);
    EXPECT_EQ(*stoppedEnds, 0);
}

}  // namespace
