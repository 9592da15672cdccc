/*
 * Plays a page sound for each button and moves the clip or picture that goes with it. Setup builds
 * the list of sound names, aFun picks the picture change by the row's clip mode, and play turns
 * the button number into a sound. The channel is stopped before each new sound, so a button
 * without a sound still silences the previous one.
 */
#include "pages/presentation/classroom/sound_buttons.h"

namespace presentation {

void SoundButtons::setup() {
    const rt::ScreenDef& def = page_.screen().def();
    for (size_t j = 1; j <= f().buttons.size(); ++j) {
        std::string s = "sond" + std::to_string(j);
        const rt::SymbolDef* d = def.symbol(s);
        if (!d || d->kind != rt::SymbolDef::Sound) page_.trace(page_.screen().path() + ": no button sound " + s + " in the library");
        // The name is kept even when the library lacks it, so that later sounds do not shift to
        // other buttons.
        mc_sd.push_back(s);
    }
    if (f().clip == SoundClip::Steps) {
        setVisible(f().clipPrefix + "1", false);
        setVisible(f().clipPrefix + "2", false);
    }
    for (int k : f().buttons) wireRow(f().buttonPrefix, k, "aFun", [this](int i) { aFun(i); });
}

void SoundButtons::play(int k) {
    // With an offset of 1, button 0 takes sond1, which is mc_sd[0]; a result outside the list is
    // traced and plays nothing.
    int j = k + f().soundOffset;
    if (j < 1 || j > int(mc_sd.size())) {
        page_.trace(page_.screen().path() + ": button " + std::to_string(k) + " has no sound");
        return;
    }
    frame_.play(mc_sd[size_t(j - 1)]);
}

void SoundButtons::soundStep(int k) {
    frame_.stopChannel();
    play(k);
}

void SoundButtons::aFun(int k) {
    n = k;
    const std::string& p = f().clipPrefix;
    switch (f().clip) {
        case SoundClip::None: soundStep(k); break;
        case SoundClip::PlayOwn:
            if (auto c = clip(p + std::to_string(k))) c->playFrom(2);
            soundStep(k);
            break;
        case SoundClip::ShowFrame:
            // Here one clip without a number serves all buttons, and button 0 shows its frame 1.
            if (auto c = clip(p)) c->stopAt(k + 1);
            soundStep(k);
            break;
        case SoundClip::PlayAlone:
            frame_.stopChannel();
            // All clips go back to frame 1 before the chosen one starts, so no earlier clip runs
            // on beside it.
            for (int j = 0; j < f().clips; ++j)
                if (auto c = clip(p + std::to_string(j))) c->stopAt(1);
            if (auto c = clip(p + std::to_string(k))) c->playFrom(2);
            play(k);
            break;
        case SoundClip::Steps: steps(k); break;
    }
}

void SoundButtons::steps(int k) {
    const std::string& p = f().clipPrefix;
    frame_.stopChannel();
    switch (k) {
        case 0:
            if (auto c = clip(p + "0")) c->playFrom(2);
            setVisible(p + "0", true);
            setVisible(p + "1", false);
            setVisible(p + "2", false);
            break;
        case 1:
            setVisible(p + "0", true);
            setVisible(p + "1", true);
            setVisible(p + "2", false);
            break;
        case 2:
            // Picture 1 is left as it was: visible if step 1 came before, hidden if it was
            // skipped.
            setVisible(p + "0", false);
            setVisible(p + "2", true);
            if (auto c = clip(p + "2")) c->playFrom(2);
            break;
        default: break;
    }
    play(k);
}

void SoundButtons::restartF() {
    for (const auto& name : f().restartClips)
        if (auto c = clip(name)) c->stopAt(1);
    if (f().clip == SoundClip::Steps) {
        setVisible(f().clipPrefix + "0", true);
        setVisible(f().clipPrefix + "1", false);
        setVisible(f().clipPrefix + "2", false);
    }
    frame_.stopChannel();
}

}  // namespace presentation
