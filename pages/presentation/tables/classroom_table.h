#pragma once
// The scene pages (`mofa`) and first classroom pages (`ketang1`) of every lesson: one row per page,
// naming the form the page takes and that form's parameters. Plain data, read by the page behaviour
// and by the content generator, so a page's picture holds exactly the controls its code wires.
#include <string>
#include <vector>

namespace presentation {

enum class Form {
    Animation,     // buttons that play, restart or toggle animation clips
    SoundButtons,  // buttons that play a sound on the page channel, some with a clip
    ShowHide,      // buttons that only show and hide placed pictures
    DragShapes,    // shapes dragged about, on some pages turned by a rotate button
    SlidingPairs,  // buttons that slide a pair of pictures apart to a stop line
    PlayOnClick,   // scene: a clip `bang` that a click plays on from the frame it shows
    TimelineRest,  // scene: the page's own timeline plays once and rests
    FrameOnly,     // scene: the frame and its narration alone
    Switcher,      // scene: buttons a1..aN send the clip `mc` to frame k
    TwoStep,       // scene: a two-step animation `mc` (symbol mc_13) under two buttons
    Covers,        // scene: covers that a click takes away
};

// ---- animation buttons -------------------------------------------------------------------
enum class ClickMode {
    RestartAll,  // every clip to frame 1 and stopped, then the button's clip plays from frame 1
    PlayOnce,    // the clip plays from frame 2, then its button stops answering until restart
    PlayFromTwo, // the clip plays from frame 2; every click starts it again
    Toggle,      // frame 1 -> frame 2, any other frame -> frame 1, stopped
};
enum class RestartMode { StopAtOne, PlayFromOne };
struct AnimationForm {
    std::string buttonPrefix;   // "btn" or "a"
    std::vector<int> buttons;   // the buttons' instance-name indexes, in wiring order
    std::string clipPrefix;     // button k drives clip <clipPrefix><k>; "": the button is the clip
    ClickMode click = ClickMode::PlayFromTwo;
    RestartMode restart = RestartMode::StopAtOne;
    bool backgroundLoop = false;  // `sond` loops on a channel of its own for the page's life
};

// ---- sound buttons -----------------------------------------------------------------------
enum class SoundClip {
    None,       // the sound alone
    PlayOwn,    // clip <clipPrefix><k> plays from frame 2
    ShowFrame,  // clip <clipPrefix> goes to frame k+1 and stops
    PlayAlone,  // every clip <clipPrefix>0.. to frame 1, then clip k plays from frame 2
    Steps,      // three steps of one picture: mc0, mc1, mc2 shown and hidden in turn
};
struct SoundForm {
    std::string buttonPrefix;   // "btn" or "btnT"
    std::vector<int> buttons;
    int soundOffset = 1;        // button k plays sond<k + soundOffset>
    SoundClip clip = SoundClip::None;
    std::string clipPrefix;     // the clips the buttons drive
    int clips = 0;              // how many clips <clipPrefix>0.. (PlayAlone, Steps)
    std::vector<std::string> restartClips;  // sent to frame 1 and stopped by restart
};

// ---- show and hide -----------------------------------------------------------------------
struct Visibility {
    std::vector<std::string> hide;  // hidden first,
    std::vector<std::string> show;  // then these shown
};
struct ShowHideForm {
    std::string buttonPrefix;         // "a" or "btn"
    std::vector<int> buttons;
    std::vector<Visibility> clicks;   // per button, in the order of `buttons`
    std::vector<std::string> entryHidden;
    Visibility restart;
};

// ---- draggable shapes --------------------------------------------------------------------
struct DragForm {
    int shapes = 0;              // btn0 .. btn<shapes-1>
    bool rotate = false;         // btnRotate turns the shape pressed last
    double rotateStep = 15;      // degrees, clockwise
    bool switcher = false;       // a1, a2 raise `mc` and send it to frame 2 or 3
    bool raiseTitle = false;     // the title button rises to the top when clicked
    std::vector<std::string> still;  // placed pictures that take no input and never move
};

// ---- sliding pairs -----------------------------------------------------------------------
struct SlideForm {
    int pairs = 4;               // a<k>, b<k>, c<k> for k 1..pairs
    double step = 15;            // pixels per frame, both pictures
    double stopLine = 1200;      // the slide ends once b<k> stands at or left of it
    bool reveal = false;         // mc<k> shows when the slide ends
};

// ---- scene controls ----------------------------------------------------------------------
struct SceneForm {
    int buttons = 0;             // Switcher: a1..aN; Covers: btn0..btn<N-1>
    int restFrame = 0;           // TimelineRest: the frame the page's timeline rests on
};

struct PresentationRow {
    int lesson = 0;
    std::string page;            // "mofa" or "ketang1"
    Form form = Form::FrameOnly;
    AnimationForm animation;
    SoundForm sound;
    ShowHideForm showHide;
    DragForm drag;
    SlideForm slide;
    SceneForm scene;
    // What the page's narration (s_qj1 on the scene page, s_r1 on the classroom page) says.
    std::string narration;
};

// Whether the page has a restart button with a local restart.
bool hasRestart(const PresentationRow& row);
// The instance names of the page's own controls and clips that its content must place (the page
// frame's controls aside).
std::vector<std::string> controlsOf(const PresentationRow& row);

const std::vector<PresentationRow>& presentationPages();
const PresentationRow* findPresentationPage(int lesson, const std::string& page);

// The two-step animation's rest frames: it rests on frame 1, after the first step on frame 28 and
// after the second on frame 50.
inline constexpr int kStepHalfway = 28;
inline constexpr int kStepEnd = 50;

}  // namespace presentation
