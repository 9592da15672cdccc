// Content parser, WAV reader and content store: malformed input gets a diagnostic that names the
// place, well-formed input becomes the expected defs, and no content path leaves the root.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <map>
#include <string>
#include <vector>

#include "runtime/content/store.h"
#include "runtime/screen.h"

namespace fs = std::filesystem;
using namespace rt;

namespace {

// Feeds text, byte buffers and paths to the screen parser, the WAV decoder and the content store,
// and checks both the results and the wording of the refusals. The ContentDir fixture builds a
// throwaway content root with real sound files and links, because parsing a screen also opens the
// sounds it names. Small string builders wrap a fragment into a whole screen, so that a bad case
// shows just the part that is wrong. The later tests work on the store itself: path rules,
// caching, eviction, and thousands of damaged inputs. The behaviour registered here has to exist
// before any test runs, since the parser refuses unregistered names and the good fixture uses this
// one.
rt::RegisterBehaviour registerTestPage("ParseTestPage", [] { return std::make_unique<rt::Behaviour>(); });

// Builds a PCM-style WAV in memory with a 44-byte header followed by the samples. The parameters
// go into the header unchecked, so callers can also make files the decoder must refuse, such as
// rate 0, 3 channels or format 3.
std::vector<unsigned char> wavBytes(int rate, int channels, int bits, int frames, int format = 1) {
    std::vector<unsigned char> b;
    // WAV numbers are little-endian, so the low byte goes first whatever the byte order of the
    // machine: 22050 (0x5622) is written as 22 56 00 00 in hex.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
    };
    auto put16 = [&](std::uint16_t v) {
        b.push_back(v & 0xff);
        b.push_back(v >> 8);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back((unsigned char)t[i]);
    };
    // A block is one frame across all channels: 2 channels of 8 bits make 2 bytes, so 4000 frames
    // give 8000 bytes of data.
    std::uint32_t block = std::uint32_t(channels * bits / 8), data = block * std::uint32_t(frames);
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field. The remaining 36 header bytes are WAVE
    // (4), the fmt chunk (8 + 16) and the data chunk's tag and size (8).
    put32(36 + data);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(std::uint16_t(format));
    put16(std::uint16_t(channels));
    put32(std::uint32_t(rate));
    put32(std::uint32_t(rate) * block);
    put16(std::uint16_t(block));
    put16(std::uint16_t(bits));
    tag("data");
    put32(data);
    // The samples are a ramp that wraps at 256: 0, 7, 14 and so on. A reader that starts one byte
    // off would therefore show a wrong value at a known index.
    for (std::uint32_t i = 0; i < data; ++i) b.push_back((unsigned char)(i * 7));
    return b;
}

// Creates the missing folders first, so tests can name deep paths directly. The stream is a
// temporary that closes at the end of its statement, so the file is complete when the function
// returns.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The string is built from an iterator range, so zero bytes inside the WAV data are kept instead
// of ending the text.
void writeFile(const fs::path& p, const std::vector<unsigned char>& bytes) {
    writeFile(p, std::string(bytes.begin(), bytes.end()));
}

// A file that can't be opened reads as an empty string, not as an error. A mistyped fixture name
// therefore shows up later as invalid JSON at byte 0.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A content root in a fresh temp folder, with the sounds the fixtures name, and a folder beside
// the root (outside it) for escape attempts.
class ContentDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "parse_test_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, which is why it gets the string's own
        // writable buffer. The members are set only after it succeeds, so a failure here leaves
        // base empty for TearDown.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        base = tmpl;
        root = base / "root";
        outside = base / "outside";
        // 11025 frames at 22050 Hz last 500 ms and take 22050 bytes at 16 bits mono. The
        // well-formed screen test checks these very numbers, so change both together.
        writeFile(root / "menu/sounds/ding.wav", wavBytes(22050, 1, 16, 11025));
        writeFile(root / "shared/chime.wav", wavBytes(8000, 2, 8, 4000));
        // The text is 42 bytes, more than the 12 bytes of a RIFF/WAVE header, so it is refused for
        // its content and not for being too short.
        writeFile(root / "menu/notwav.wav", std::string("just some text, long enough to be a header"));
        // This is a well-formed WAV on purpose: when a path that leads here is refused, the reason
        // can only be where the file lies.
        writeFile(outside / "real.wav", wavBytes(22050, 1, 16, 100));
        writeFile(outside / "secret.json", readFile(FIXTURES_DIR "/content/check/start.json"));
        // Through these two links a path looks as if it stays inside the root, with no ".." in it.
        // Only a check that resolves links can tell that the target lies outside.
        fs::create_directory_symlink(outside, root / "menu/out");
        fs::create_symlink(outside / "real.wav", root / "menu/escape.wav");
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form does not throw, so a failed cleanup can't fail the test. remove_all
        // deletes links themselves and does not follow them; the folder outside goes too, because
        // it also lies under base.
        fs::remove_all(base, ec);
    }
    // Parses text as if it had been read from menu/page.json, a file that need not exist.
    // Diagnostics start with that name, and sound files are looked up beside it, in menu. The
    // store is new for each call and gone on return, so no case sees another's cache and the
    // returned def has to outlive its store.
    std::shared_ptr<ScreenDef> parse(const std::string& text, std::string* error) {
        ContentStore store(root.string());
        return parseScreen(text, "menu/page.json", "menu/page", store, error);
    }

    fs::path base, root, outside;
};

// A screen with the given library and main timeline bodies.
std::string doc(const std::string& library, const std::string& timeline = R"("frames": 10)") {
    // Both arguments are the insides of JSON objects, without the outer braces. doc("") thus gives
    // an empty library and a timeline of 10 frames, which is valid apart from what a case puts in.
    return R"({"format": "courseware-screen/1", "library": {)" + library + R"(}, "timeline": {)" + timeline + "}}";
}

// One library entry without a trailing comma, so a case that adds more symbols starts its own text
// with a comma.
const std::string kDot = R"("dot": {"kind": "shape", "items": [{"circle": [0, 0, 5]}]})";

// The timeline has 10 frames and a single layer, so frame 11 is the first one out of range and the
// layer appears as /timeline/layers/0 in diagnostics.
std::string layer(const std::string& body) { return R"("frames": 10, "layers": [{)" + body + "}]"; }

// A library with one shape, s, holding one item, which is why the expected places begin with
// /library/s/items/0.
std::string shapeItem(const std::string& item) { return R"("s": {"kind": "shape", "items": [{)" + item + "}]}"; }

// One refused input. The name appears only in failure output, to tell which row of the table went
// wrong.
struct BadCase {
    const char* name;
    std::string text;
    std::string expected;  // a fragment of the diagnostic
};

}  // namespace

// Each text should have a single fault, so that the diagnostic can be tied to one place. A new
// rule in the parser needs a row here, and a row that trips an earlier check would no longer test
// its own.
TEST_F(ContentDir, MalformedInputNamesFileAndPlace) {
    const std::vector<BadCase> cases = {
        {"syntax", R"({"format": "courseware-screen/1",)" "\n" R"( "library": {,}})", "menu/page.json: byte 47 (line 2, column 14): invalid JSON: syntax error"},
        {"fixture syntax", readFile(FIXTURES_DIR "/content/bad/syntax.json"), "(line 3, column 16): invalid JSON"},
        {"empty file", "", "menu/page.json: byte 0 (line 1, column 1): invalid JSON"},
        {"not an object", "[1, 2]", "menu/page.json: the file is not a JSON object"},
        {"text after the value", doc("") + "\n{\"format\": 1}", "invalid JSON: syntax error while parsing value - unexpected '{'; expected end of input"},
        {"too deep", std::string(5000, '['), "nested more than"},
        {"huge number", R"({"format": 1e999})", "invalid JSON"},
        {"format missing", R"({"library": {}, "timeline": {}})", "menu/page.json: /format: required field missing"},
        {"format wrong", R"({"format": "courseware-screen/2", "library": {}, "timeline": {}})", "/format: format must be \"courseware-screen/1\""},
        {"timeline missing", R"({"format": "courseware-screen/1", "library": {}})", "/timeline: required field missing"},
        {"library missing", R"({"format": "courseware-screen/1", "timeline": {}})", "/library: required field missing"},
        {"library not object", R"({"format": "courseware-screen/1", "library": [], "timeline": {}})", "/library: expected an object of symbols, found a list"},
        {"unknown top field", R"({"format": "courseware-screen/1", "library": {}, "timeline": {}, "extra": 1})", "menu/page.json: /extra: unknown field \"extra\""},
        {"frames zero", doc("", R"("frames": 0)"), "/timeline/frames: 0 out of range 1.."},
        {"frames string", doc("", R"("frames": "10")"), "/timeline/frames: expected a whole number, found a string"},
        {"frames fraction", doc("", R"("frames": 2.5)"), "/timeline/frames: expected a whole number, found 2.5"},
        {"label past end", doc("", R"("frames": 10, "labels": {"rest": 11})"), "/timeline/labels/rest: 11 out of range 1..10"},
        {"action past end", doc("", R"("frames": 10, "actions": {"11": ["stop"]})"), "/timeline/actions/11: frame 11 out of range 1..10"},
        {"action key", doc("", R"("frames": 10, "actions": {"one": ["stop"]})"), "/timeline/actions/one: \"one\" is not a frame number"},
        {"unknown action", doc("", R"("actions": {"1": ["stop", "jump"]})"), "/timeline/actions/1/1: unknown action \"jump\""},
        {"sound action unknown", doc("", R"("actions": {"1": ["sound boom"]})"), "/timeline/actions/1/0: unknown sound \"boom\""},
        {"sound action not a sound", doc(kDot, R"("frames": 2, "actions": {"1": ["sound dot"]})"), "/timeline/actions/1/0: \"dot\" is not a sound"},
        {"start frame of a shape", doc(kDot, layer(R"("symbol": "dot", "frame": 2)")), "/timeline/layers/0/frame: only a clip can start on a frame"},
        {"start frame past the clip", doc(R"("c": {"kind": "clip", "timeline": {"frames": 2}})", layer(R"("symbol": "c", "frame": 3)")), "/timeline/layers/0/frame: frame 3 out of range 1..2"},
        {"actions not list", doc("", R"("actions": {"1": "stop"})"), "/timeline/actions/1: expected a list of actions"},
        {"layer past end", doc(kDot, layer(R"("symbol": "dot", "to": 11)")), "/timeline/layers/0/to: 11 out of range 1..10"},
        {"layer reversed", doc(kDot, layer(R"("symbol": "dot", "from": 5, "to": 3)")), "/timeline/layers/0/to: the layer ends (3) before it starts (5)"},
        {"layer no symbol", doc(kDot, layer(R"("name": "a")")), "/timeline/layers/0/symbol: required field missing"},
        {"keys unsorted", doc(kDot, layer(R"("symbol": "dot", "keys": [{"frame": 1}, {"frame": 5}, {"frame": 3}])")), "/timeline/layers/0/keys/2/frame: keys out of order: frame 3 after frame 5"},
        {"keys twice", doc(kDot, layer(R"("symbol": "dot", "keys": [{"frame": 1}, {"frame": 1}])")), "/timeline/layers/0/keys/1/frame: keys out of order"},
        {"key outside span", doc(kDot, layer(R"("symbol": "dot", "from": 2, "to": 4, "keys": [{"frame": 2}, {"frame": 6}])")), "/timeline/layers/0/keys/1/frame: frame 6 outside the layer's frames 2..4"},
        {"first key late", doc(kDot, layer(R"("symbol": "dot", "keys": [{"frame": 3}])")), "/timeline/layers/0/keys/0/frame: the first key must be at the layer's first frame 1"},
        {"key alpha", doc(kDot, layer(R"("symbol": "dot", "keys": [{"frame": 1, "alpha": 2}])")), "/timeline/layers/0/keys/0/alpha: alpha 2 out of range 0..1"},
        {"key typo", doc(kDot, layer(R"("symbol": "dot", "keys": [{"frame": 1, "scalex": 2}])")), "/timeline/layers/0/keys/0/scalex: unknown field \"scalex\""},
        {"visible type", doc(kDot, layer(R"("symbol": "dot", "visible": "yes")")), "/timeline/layers/0/visible: expected true or false, found a string"},
        {"unknown symbol", doc(kDot, layer(R"("symbol": "nope")")), "/timeline/layers/0/symbol: unknown symbol \"nope\""},
        {"fixture nested unknown symbol", readFile(FIXTURES_DIR "/content/bad/unknown_symbol.json"), "menu/page.json: /library/shu/timeline/layers/0/symbol: unknown symbol \"shuX\""},
        {"symbol name with slash", doc(R"("a/b": {"kind": "clip", "timeline": {"layers": [{"symbol": "x"}]}})"), "/library/a~1b/timeline/layers/0/symbol: unknown symbol \"x\""},
        {"button state", doc(kDot + R"(, "b": {"kind": "button", "up": "dot", "over": "nope"})"), "/library/b/over: unknown symbol \"nope\""},
        {"button no up", doc(kDot + R"(, "b": {"kind": "button", "down": "dot"})"), "/library/b/up: required field missing"},
        {"mask no child", doc(kDot + R"(, "c": {"kind": "clip", "mask": "m", "timeline": {"layers": [{"name": "n", "symbol": "dot"}]}})"), "/library/c/mask: the mask \"m\" names no child of the clip"},
        {"mask on shape", doc(R"("s": {"kind": "shape", "mask": "m", "items": []})"), "/library/s/mask: only a clip has a mask"},
        {"role unknown", doc(R"("s": {"kind": "shape", "role": "card", "items": []})"), "/library/s/role: unknown role \"card\" (panel, scenery, edge)"},
        {"role on text", doc(R"("t": {"kind": "text", "role": "panel"})"), "/library/t/role: only a shape has a role"},
        {"self recursion", doc(R"("a": {"kind": "clip", "timeline": {"layers": [{"symbol": "a"}]}})"), "/library/a/timeline/layers/0/symbol: symbol \"a\" contains itself: a -> a"},
        {"mutual recursion", doc(kDot + R"(, "a": {"kind": "clip", "timeline": {"layers": [{"symbol": "dot"}, {"symbol": "b"}]}}, "b": {"kind": "clip", "timeline": {"layers": [{"symbol": "a"}]}})"), "/library/b/timeline/layers/0/symbol: symbol \"a\" contains itself: a -> b -> a"},
        {"recursion through button", doc(R"("b": {"kind": "button", "up": "c"}, "c": {"kind": "clip", "timeline": {"layers": [{"symbol": "b"}]}})"), "contains itself: b -> c -> b"},
        {"unknown kind", doc(R"("x": {"kind": "sprite"})"), "/library/x/kind: unknown kind \"sprite\""},
        {"kind missing", doc(R"("x": {"items": []})"), "/library/x/kind: required field missing"},
        {"symbol not object", doc(R"("x": 3)"), "/library/x: expected an object, found a number"},
        {"unknown field in clip", doc(R"("x": {"kind": "surface", "timeline": {}})"), "/library/x/timeline: unknown field \"timeline\""},
        {"screen behaviour", R"({"format": "courseware-screen/1", "behaviour": "NoSuchPage", "library": {}, "timeline": {}})", "/behaviour: unknown behaviour \"NoSuchPage\""},
        {"behaviour with arg", R"({"format": "courseware-screen/1", "behaviour": "NoSuch:3", "library": {}, "timeline": {}})", "/behaviour: unknown behaviour \"NoSuch\""},
        {"behaviour empty", R"({"format": "courseware-screen/1", "behaviour": ":3", "library": {}, "timeline": {}})", "/behaviour: empty behaviour name"},
        {"symbol behaviour", doc(R"("x": {"kind": "clip", "behaviour": "Nope", "timeline": {}})"), "/library/x/behaviour: unknown behaviour \"Nope\""},
        {"stage colour", R"({"format": "courseware-screen/1", "stage": {"background": "#12345"}, "library": {}, "timeline": {}})", "/stage/background: colour \"#12345\" is not #rrggbb or #rrggbbaa"},
        {"stage fps", R"({"format": "courseware-screen/1", "stage": {"fps": -1}, "library": {}, "timeline": {}})", "/stage/fps: -1 must be more than 0"},
        {"fill colour", doc(shapeItem(R"("rect": [0, 0, 1, 1], "fill": "#gg0000")")), "/library/s/items/0/fill: colour \"#gg0000\""},
        {"stop colour", doc(shapeItem(R"("rect": [0, 0, 1, 1], "fill": {"linear": [0, 0, 1, 1], "stops": [[0, "red"]]})")), "/library/s/items/0/fill/stops/0/1: colour \"red\""},
        {"stop order", doc(shapeItem(R"("rect": [0, 0, 1, 1], "fill": {"linear": [0, 0, 1, 1], "stops": [[0.5, "#ffffff"], [0.2, "#000000"]]})")), "/library/s/items/0/fill/stops/1/0: stops are not in order"},
        {"gradient kind", doc(shapeItem(R"("rect": [0, 0, 1, 1], "fill": {"stops": []})")), "/library/s/items/0/fill: a gradient needs linear or radial"},
        {"stroke colour", doc(shapeItem(R"("rect": [0, 0, 1, 1], "stroke": {"color": "blue"})")), "/library/s/items/0/stroke/color: colour \"blue\""},
        {"dash negative", doc(shapeItem(R"("rect": [0, 0, 1, 1], "stroke": {"dash": [4, -1]})")), "/library/s/items/0/stroke/dash/1: dash length -1 is negative"},
        {"path command", doc(shapeItem(R"("path": "M 0 0 X 3")")), "/library/s/items/0/path: at character 7: unknown path command 'X'"},
        {"path start", doc(shapeItem(R"("path": "L 0 0")")), "/library/s/items/0/path: at character 2: a path starts with M"},
        {"path number", doc(shapeItem(R"("path": "M 0 0 C 1 2 3 4 5")")), "/library/s/items/0/path: at character 18: a number is missing"},
        {"path nan", doc(shapeItem(R"("path": "M 0 0 L -nan 1")")), "/library/s/items/0/path: at character 9: a number is missing"},
        {"path empty", doc(shapeItem(R"("path": "  ")")), "/library/s/items/0/path: at character 3: empty path"},
        {"no geometry", doc(shapeItem(R"("fill": "#ffffff")")), "/library/s/items/0: a shape item needs one of rect, circle, ellipse, poly, path"},
        {"two geometries", doc(shapeItem(R"("rect": [0, 0, 1, 1], "circle": [0, 0, 1])")), "/library/s/items/0/circle: a shape item has one geometry; found rect and circle"},
        {"rect arity", doc(shapeItem(R"("rect": [0, 0, 1])")), "/library/s/items/0/rect: expected [x, y, w, h], found 3 values"},
        {"rect value", doc(shapeItem(R"("rect": [0, "0", 1, 1])")), "/library/s/items/0/rect/1: expected a number, found a string"},
        {"radius on circle", doc(shapeItem(R"("circle": [0, 0, 1], "radius": 3)")), "/library/s/items/0/radius: unknown field"},
        {"poly odd", doc(shapeItem(R"("poly": [0, 0, 1, 1, 2])")), "/library/s/items/0/poly: a poly needs pairs of numbers"},
        {"text align", doc(R"("t": {"kind": "text", "align": "middle"})"), "/library/t/align: unknown align \"middle\""},
        {"text blank", doc(R"("t": {"kind": "text", "blank": [1]})"), "/library/t/blank/0: expected a string, found a number"},
        {"text shown", doc(R"("t": {"kind": "text", "shown": {"-": 1}})"), "/library/t/shown/-: expected a string, found a number"},
        {"glow quality", doc(R"("x": {"kind": "surface", "glow": {"quality": 0}})"), "/library/x/glow/quality: 0 out of range 1..15"},
        {"sound missing", doc(R"("snd": {"kind": "sound", "file": "missing.wav"})"), "/library/snd/file: sound file \"missing.wav\" not found"},
        {"sound not wav", doc(R"("snd": {"kind": "sound", "file": "notwav.wav"})"), "/library/snd/file: sound file \"notwav.wav\": not a usable WAV file: no RIFF/WAVE header"},
        {"sound climbs out", doc(R"("snd": {"kind": "sound", "file": "../../outside/real.wav"})"), "/library/snd/file: sound file \"../../outside/real.wav\": path leaves the content root"},
        {"sound absolute", doc(R"("snd": {"kind": "sound", "file": "/etc/passwd"})"), "/library/snd/file: sound file \"/etc/passwd\": path is absolute"},
        {"sound symlink dir", doc(R"("snd": {"kind": "sound", "file": "out/real.wav"})"), "path leaves the content root"},
        {"sound symlink file", doc(R"("snd": {"kind": "sound", "file": "escape.wav"})"), "path leaves the content root"},
        {"sound backslash", doc(R"("snd": {"kind": "sound", "file": "sounds\\ding.wav"})"), "path contains a backslash"},
        {"sound file type", doc(R"("snd": {"kind": "sound", "file": 3})"), "/library/snd/file: expected a string, found a number"},
    };
    // The checks in this loop do not stop the test, so one run reports all the rows that fail.
    for (const auto& c : cases) {
        std::string error;
        auto def = parse(c.text, &error);
        EXPECT_EQ(def, nullptr) << c.name;
        // A fragment is enough to match, which lets rows leave out the file prefix or the tail of
        // a long message. The message prints both texts, since a mismatch is usually a matter of
        // wording.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << "\n  got:      " << error << "\n  expected: " << c.expected;
    }
}

// Follows one fixture through all the def types. The expected numbers are those in good.json, so
// an edit to the fixture has to be matched here. ASSERT is used where the next lines would
// dereference or index the result, EXPECT elsewhere.
TEST_F(ContentDir, WellFormedScreenBecomesDefs) {
    std::string error;
    auto def = parse(readFile(FIXTURES_DIR "/content/good.json"), &error);
    ASSERT_NE(def, nullptr) << error;
    EXPECT_EQ(def->path, "menu/page");
    EXPECT_EQ(def->width, 1280);
    EXPECT_EQ(def->height, 720);
    EXPECT_EQ(def->fps, 30);
    // Colour bytes become fractions of 255, so a green of 0x20 (32) is about 0.1255. The tolerance
    // is there because this is a computed floating-point value.
    EXPECT_NEAR(def->background.g, 0x20 / 255.0, 1e-12);
    // The argument after the colon stays in the stored string, while only the part before it has
    // to be a registered name.
    EXPECT_EQ(def->behaviour, "ParseTestPage:seven");

    const TimelineDef& tl = def->main;
    EXPECT_EQ(tl.frames, 48);
    EXPECT_EQ(tl.labels, (std::map<std::string, int>{{"start", 1}, {"rest", 24}}));
    // Actions are keyed by frame and keep the order of the list. Frame 48 is the last of the
    // timeline, so this also covers the upper end of the range.
    EXPECT_EQ(tl.actions.at(48), (std::vector<std::string>{"play", "stop"}));
    ASSERT_EQ(tl.layers.size(), 3u);

    // A layer without span or keys covers the whole timeline with one identity key.
    const Placement& bg = tl.layers[0];
    EXPECT_EQ(bg.from, 1);
    EXPECT_EQ(bg.to, 48);
    ASSERT_EQ(bg.keys.size(), 1u);
    EXPECT_EQ(bg.keys[0].frame, 1);
    EXPECT_EQ(bg.keys[0].props.scaleX, 1);
    EXPECT_EQ(bg.keys[0].props.alpha, 1);
    EXPECT_TRUE(bg.visible && bg.mouse);

    // Keys inherit what they leave out from the key before; tween does not carry over.
    const Placement& tile = tl.layers[1];
    EXPECT_EQ(tile.name, "tile");
    EXPECT_FALSE(tile.visible);
    EXPECT_FALSE(tile.mouse);
    ASSERT_EQ(tile.keys.size(), 3u);
    EXPECT_TRUE(tile.keys[0].tween);
    EXPECT_EQ(tile.keys[0].props.scaleY, 1);
    const FrameProps& k1 = tile.keys[1].props;
    EXPECT_EQ(tile.keys[1].frame, 24);
    EXPECT_EQ(k1.x, 100);
    EXPECT_EQ(k1.y, 20);
    EXPECT_EQ(k1.scaleX, 2);
    EXPECT_EQ(k1.alpha, 0);
    EXPECT_FALSE(tile.keys[1].tween);
    // x and y are the same as in the key before, while alpha goes from 0 back to 1: an inherited
    // value holds only until a key gives its own.
    const FrameProps& k2 = tile.keys[2].props;
    EXPECT_EQ(k2.x, 100);
    EXPECT_EQ(k2.y, 20);
    EXPECT_EQ(k2.rotation, 45);
    EXPECT_EQ(k2.alpha, 1);
    // A layer's name is optional, and a missing one becomes an empty string.
    EXPECT_EQ(tl.layers[2].name, "");

    EXPECT_EQ(def->library.at("panel").role, SymbolDef::Role::Panel);
    // shu is a clip, and only a shape can have a role, so None is the one value it can hold.
    EXPECT_EQ(def->library.at("shu").role, SymbolDef::Role::None);

    // Rounded rect: four straight sides joined by quarter-circle cubics of radius 10.
    const auto& items = def->library.at("panel").shape.items;
    ASSERT_EQ(items.size(), 4u);
    const auto& rr = items[0].path;
    // Ten operations: one move, four pairs of side and corner, and a close. Even indices from 2 to
    // 8 are the corners and odd ones from 1 to 7 the sides.
    ASSERT_EQ(rr.size(), 10u);
    // The usual factor for drawing a quarter circle as a cubic, 4/3 * (sqrt(2) - 1), times the
    // radius of 10. It puts each control point about 5.52 along the tangent from its end of the
    // arc.
    const double k = 0.5522847498307936 * 10;
    EXPECT_EQ(rr[0].kind, PathOp::Move);
    EXPECT_EQ(rr[0].v[0], 10);
    EXPECT_EQ(rr[0].v[1], 0);
    EXPECT_EQ(rr[1].kind, PathOp::Line);
    EXPECT_EQ(rr[1].v[0], 90);
    EXPECT_EQ(rr[2].kind, PathOp::Curve);
    // The top right corner, from (90, 0) to (100, 10). A curve's six values are the first control
    // point, the second and the end point, here about (95.52, 0), (100, 4.48) and (100, 10).
    const double c2[6] = {90 + k, 0, 100, 10 - k, 100, 10};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(rr[2].v[i], c2[i], 1e-9) << i;
    EXPECT_EQ(rr[5].kind, PathOp::Line);
    EXPECT_EQ(rr[5].v[0], 10);
    EXPECT_EQ(rr[5].v[1], 50);
    EXPECT_EQ(rr[8].v[4], 10);  // back at the start
    EXPECT_EQ(rr[8].v[5], 0);
    EXPECT_EQ(rr[9].kind, PathOp::Close);
    EXPECT_EQ(items[0].fill.kind, Paint::Solid);
    // The fourth byte of an eight-digit colour is its alpha, scaled like the other channels: 128
    // gives about 0.502.
    EXPECT_NEAR(items[0].fill.color.a, 128 / 255.0, 1e-12);
    EXPECT_EQ(items[0].strokeWidth, 4);
    EXPECT_EQ(items[0].dash, (std::vector<double>{12, 8}));

    // Circle: four cubics through the compass points.
    const auto& circ = items[1].path;
    // A move, four curves and a close. With centre (50, 50) and radius 10 the path starts at the
    // right (60, 50), and its curves end at (50, 60), (40, 50), (50, 40) and back at the start.
    ASSERT_EQ(circ.size(), 6u);
    EXPECT_EQ(circ[0].v[0], 60);
    EXPECT_EQ(circ[1].v[4], 50);
    EXPECT_EQ(circ[1].v[5], 60);
    EXPECT_EQ(circ[3].v[5], 40);
    EXPECT_EQ(items[1].fill.kind, Paint::Linear);
    EXPECT_EQ(items[1].fill.y1, 100);
    ASSERT_EQ(items[1].fill.stops.size(), 2u);
    EXPECT_EQ(items[1].fill.stops[1].offset, 1);

    // Path string: Q from (0,0) via (30,60) to (60,0) becomes a cubic with controls at 2/3.
    const auto& qp = items[2].path;
    ASSERT_EQ(qp.size(), 4u);
    EXPECT_EQ(qp[1].kind, PathOp::Curve);
    // Each control lies two thirds of the way from an end point to the single control of the Q.
    // From (0, 0) to (30, 60) that is (20, 40); from (60, 0) to (30, 60) it is (40, 40).
    const double q[6] = {20, 40, 40, 40, 60, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(qp[1].v[i], q[i], 1e-9) << i;
    EXPECT_EQ(qp[2].kind, PathOp::Line);
    EXPECT_EQ(qp[3].kind, PathOp::Close);
    EXPECT_EQ(items[2].fill.kind, Paint::Radial);
    EXPECT_EQ(items[2].fill.r0, 1);
    EXPECT_EQ(items[2].fill.r1, 9);
    EXPECT_EQ(items[2].fill.x0, 5);

    // Open poly: no close; stroke without colour is black, with its width.
    const auto& poly = items[3].path;
    // One move and two lines, with nothing after them: a close would make this 4.
    ASSERT_EQ(poly.size(), 3u);
    EXPECT_EQ(poly[2].kind, PathOp::Line);
    EXPECT_EQ(items[3].strokeWidth, 2);
    EXPECT_EQ(items[3].fill.kind, Paint::None);

    const SymbolDef& shu = def->library.at("shu");
    EXPECT_EQ(shu.kind, SymbolDef::Clip);
    EXPECT_EQ(shu.mask, "m");
    ASSERT_TRUE(shu.glow.has_value());
    EXPECT_EQ(shu.glow->blurX, 8);
    // Compared with a default-constructed GlowDef, not a number, so the test holds when the
    // default changes. The font below is checked in the same way.
    EXPECT_EQ(shu.glow->blurY, GlowDef{}.blurY);
    EXPECT_EQ(shu.glow->quality, 2);
    EXPECT_EQ(shu.timeline.layers[0].to, 2);

    const TextDef& text = def->library.at("label").text;
    EXPECT_EQ(text.text, "3 + 4");
    EXPECT_TRUE(text.box.valid);
    EXPECT_EQ(text.box.w, 120);
    EXPECT_EQ(text.align, TextDef::Left);
    EXPECT_EQ(text.font, TextDef{}.font);
    EXPECT_EQ(text.blank, (std::vector<std::string>{"?"}));
    // The two characters look alike but differ: the key is the plain hyphen from the keyboard, the
    // value the typographic minus sign. Retyping the value by hand would break the match.
    EXPECT_EQ(text.shown, (std::map<std::string, std::string>{{"-", "−"}}));

    const ButtonDef& ok = def->library.at("ok").button;
    EXPECT_EQ(ok.up, "panel");
    // A button state without a symbol is an empty name, so code that uses the def has to test for
    // that before it looks the symbol up.
    EXPECT_EQ(ok.over, "");
    EXPECT_EQ(ok.down, "shu");

    // Sounds: duration from the data size; pcm is the data chunk, kept once (no copy of the file).
    const SoundDef& ding = def->library.at("ding").sound;
    // The stored name runs from the content root, although a screen names its sounds relative to
    // its own folder.
    EXPECT_EQ(ding.file, "menu/sounds/ding.wav");
    ASSERT_NE(ding.data, nullptr);
    EXPECT_DOUBLE_EQ(ding.data->durationMs, 500);
    // 11025 frames of 2 bytes each; the 44 header bytes are not counted.
    EXPECT_EQ(ding.data->pcm.size(), 22050u);
    EXPECT_TRUE(ding.data->fileBytes.empty());
    const SoundDef& chime = def->library.at("chime").sound;
    EXPECT_EQ(chime.file, "shared/chime.wav");
    EXPECT_EQ(chime.data->channels, 2);
    EXPECT_EQ(chime.data->bitsPerSample, 8);
    // 8000 bytes at 2 bytes per frame are 4000 frames, and at 8000 Hz that is 500 ms. Counting
    // bytes or single samples as frames would give 1000.
    EXPECT_DOUBLE_EQ(chime.data->durationMs, 500);
    EXPECT_EQ(def->library.at("pad").kind, SymbolDef::Surface);
}

// Needs no content folder, since decodeWav works on bytes in memory. The oddChunk buffer is used
// twice: in the table for being accepted, and at the end for where its samples start.
TEST(Wav, DecodesPcmAndRefusesTheRest) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        std::string expected;  // empty: decodes
    };
    auto truncated = wavBytes(8000, 1, 16, 100);
    // The header still promises 200 bytes of samples but only 190 are left, so the data chunk runs
    // past the end of the buffer.
    truncated.resize(truncated.size() - 10);
    auto noData = wavBytes(8000, 1, 16, 0);
    // Cuts at byte 36, right after the fmt chunk (12 + 8 + 16), which removes the data chunk's tag
    // and size and leaves a valid beginning.
    noData.resize(36);
    auto oddChunk = wavBytes(8000, 1, 8, 10);
    // an odd-sized chunk before data is padded to even length
    std::vector<unsigned char> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 36 is where the data tag starts, so the new chunk sits between fmt and data. Its size
    // field says 3, but it takes 8 + 4 bytes because of the padding.
    oddChunk.insert(oddChunk.begin() + 36, list.begin(), list.end());
    const std::vector<Case> cases = {
        {"mono 16", wavBytes(44100, 1, 16, 441), ""},
        {"odd chunk", oddChunk, ""},
        {"24 bit", wavBytes(8000, 1, 24, 10), "24 bits per sample"},
        {"3 channels", wavBytes(8000, 3, 16, 10), "3 channels"},
        {"float", wavBytes(8000, 1, 16, 10, 3), "format 3 is not PCM"},
        {"truncated", truncated, "runs past the end"},
        {"no data", noData, "no data chunk"},
        {"rate zero", wavBytes(0, 1, 16, 10), "sample rate 0"},
        {"empty", {}, "no RIFF/WAVE header"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto d = decodeWav(c.bytes, &error);
        if (c.expected.empty()) {
            // Has to be an ASSERT: the same two good inputs are decoded again after the loop and
            // dereferenced without a check.
            ASSERT_NE(d, nullptr) << c.name << ": " << error;
        } else {
            EXPECT_EQ(d, nullptr) << c.name;
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        }
    }
    auto d = decodeWav(wavBytes(44100, 1, 16, 441), nullptr);
    // 441 frames at 44100 Hz are exactly 10 ms.
    EXPECT_DOUBLE_EQ(d->durationMs, 10);
    auto odd = decodeWav(oddChunk, nullptr);
    EXPECT_EQ(odd->pcm.size(), 10u);
    // The second byte of the ramp is 7. Finding it here shows that the reader stepped over the
    // extra chunk with its padding and began at the first sample.
    EXPECT_EQ(odd->pcm[1], 7);
}

// A screen path must be plain: any dot segment is refused, even one that would end up inside the
// root. A path taken beside a screen may climb with "..", as long as no step goes above the root.
TEST_F(ContentDir, PathsNeverLeaveTheRoot) {
    ContentStore store(root.string());
    struct Case {
        std::string path;
        std::string expected;  // empty: resolves
    };
    // The fragments tell the refusals apart, so a path stopped by the wrong rule fails too. The
    // NUL row gives its length of 3, because without it the string would end after the a. The last
    // row has a harmless form and is caught only through the link in menu/out.
    const std::vector<Case> cases = {
        {"menu/page", ""},
        {"../x", "\"..\" segment"},
        {"menu/../../x", "\"..\" segment"},
        {"/etc/passwd", "absolute"},
        {"a//b", "empty segment"},
        {"a/", "empty segment"},
        {"", "empty path"},
        {"a/./b", "\".\" segment"},
        {".", "\".\" segment"},
        {"a\\b", "backslash"},
        {std::string("a\0b", 3), "NUL"},
        {"menu/out/secret", "leaves the content root"},
    };
    for (const auto& c : cases) {
        std::string why;
        auto r = store.resolveScreen(c.path, &why);
        if (c.expected.empty()) {
            // No menu/page.json is written in this test, so resolving is about the path alone and
            // says nothing about whether the file is there.
            ASSERT_TRUE(r.has_value()) << c.path << ": " << why;
            EXPECT_EQ(fs::path(*r), root / "menu/page.json");
        } else {
            EXPECT_FALSE(r.has_value()) << c.path;
            EXPECT_NE(why.find(c.expected), std::string::npos) << c.path << ": " << why;
        }
    }
    std::string why;
    // From the folder menu, "../shared" climbs to the root and down again without leaving it, so
    // this one is allowed.
    EXPECT_TRUE(store.resolveBeside("menu/page", "../shared/chime.wav", &why)) << why;
    EXPECT_FALSE(store.resolveBeside("page", "../root/x.wav", &why));  // the root's own name is no way back in
    // Starting in menu, sounds and the first ".." cancel out, the second reaches the root and the
    // third would go above it.
    EXPECT_FALSE(store.resolveBeside("menu/page", "sounds/../../..", &why));
}

TEST_F(ContentDir, StoreLoadsOnceAndReportsMissingFiles) {
    // Written before the first request, because the store reads this screen from disk by itself
    // instead of being handed the text as in parse().
    writeFile(root / "menu/page.json", readFile(FIXTURES_DIR "/content/good.json"));
    ContentStore store(root.string());
    std::string error;
    auto a = store.screen("menu/page", &error);
    ASSERT_NE(a, nullptr) << error;
    EXPECT_EQ(fs::path(a->file), root / "menu/page.json");
    // Compares pointers: the second request has to return the very same object, not an equal one
    // read again.
    EXPECT_EQ(store.screen("menu/page", &error), a);
    store.clearCache();
    // The test still holds a, so its address can't be used again, and a different pointer proves
    // that the file was read anew.
    EXPECT_NE(store.screen("menu/page", &error), a);

    EXPECT_EQ(store.screen("menu/none", &error), nullptr);
    EXPECT_EQ(error, "menu/none.json: no such content file");
    EXPECT_EQ(store.screen("menu/out/secret", &error), nullptr);
    // The target exists behind the link, yet the answer is about the path and not about a missing
    // file: the two refusals stay distinct.
    EXPECT_EQ(error, "menu/out/secret.json: path leaves the content root");
    writeFile(root / "menu/broken.json", readFile(FIXTURES_DIR "/content/bad/unknown_symbol.json"));
    EXPECT_EQ(store.screen("menu/broken", &error), nullptr);
    // The parser's diagnostic comes through the store unchanged, with the requested path plus
    // .json as the file name.
    EXPECT_EQ(error, "menu/broken.json: /library/shu/timeline/layers/0/symbol: unknown symbol \"shuX\"");
}

// Any bytes at all: a diagnostic or a screen, never a crash. Mutations of a real fixture reach
// far deeper into the checks than random text would.
TEST_F(ContentDir, MutatedFilesNeverCrash) {
    const std::string good = readFile(FIXTURES_DIR "/content/good.json");
    const auto wav = wavBytes(8000, 2, 16, 50);
    // The fixed seed gives the same sequence of edits in each run, so a failure can be repeated.
    // Adding or removing a call to rng shifts all the inputs after it.
    std::mt19937 rng(12345);
    // Returns an index below n, or 0 when n is 0. Edits can shorten the text to nothing, and then
    // a plain remainder would divide by zero.
    auto pick = [&](size_t n) { return n ? size_t(rng() % n) : 0; };
    static const char chars[] = "{}[]\",:0123456789-.eE#/\\ \ntruefalsnul\x00\xff\xc3";
    // The length is given because the set holds a zero byte, where a plain C string would end. The
    // minus 1 drops only the terminator. Most characters are JSON punctuation and digits, so that
    // many edits hit the structure.
    const std::string alphabet(chars, sizeof chars - 1);
    ContentStore store(root.string());
    int parsed = 0;
    for (int iter = 0; iter < 3000; ++iter) {
        std::string text = good;
        int edits = 1 + int(pick(4));
        for (int e = 0; e < edits; ++e) {
            // The position can be one past the last character. That is valid for insert and erase,
            // but not for overwriting, which is why case 0 tests it first.
            size_t at = pick(text.size() + 1);
            switch (pick(4)) {
                case 0: if (at < text.size()) text[at] = alphabet[pick(alphabet.size())]; break;
                case 1: text.erase(at, pick(12)); break;
                case 2: text.insert(at, 1, alphabet[pick(alphabet.size())]); break;
                case 3: {
                    // Copies up to 39 characters of the text to another place, which yields
                    // doubled fields and misplaced but well-formed pieces. On an empty text from
                    // is 0, which substr accepts.
                    size_t from = pick(text.size()), len = pick(40);
                    text.insert(at, text.substr(from, len));
                    break;
                }
            }
        }
        std::string error;
        auto def = parseScreen(text, "menu/page.json", "menu/page", store, &error);
        // Success needs no more checks, as most edits are allowed to be harmless. A refusal has to
        // begin with the file name; rfind with position 0 looks only at the start of the text.
        if (def) ++parsed;
        else ASSERT_EQ(error.rfind("menu/page.json: ", 0), 0u) << error;

        auto bytes = wav;
        for (int e = 0; e < edits; ++e) bytes[pick(bytes.size())] = (unsigned char)rng();
        // About one buffer in three is also cut short, anywhere from 0 bytes to one less than
        // full, so that sizes in the header no longer fit what is there.
        if (pick(3) == 0) bytes.resize(pick(bytes.size()));
        std::string werror;
        if (!decodeWav(bytes, &werror)) {
            // What the reason says is left open here, but a refusal without one would leave the
            // caller nothing to report.
            ASSERT_FALSE(werror.empty());
        }
    }
    EXPECT_GT(parsed, 0);  // some mutations are harmless (inside strings, numbers)
}

TEST_F(ContentDir, StoreKeepsTheScreensUsedLast) {
    // The three files have the same content, so only the path can tell the cached screens apart.
    for (const char* name : {"a", "b", "c"}) writeFile(root / "menu" / (std::string(name) + ".json"), readFile(FIXTURES_DIR "/content/good.json"));
    ContentStore store(root.string());
    store.setCacheLimit(2);
    std::string error;
    auto a = store.screen("menu/a", &error);
    auto b = store.screen("menu/b", &error);
    ASSERT_TRUE(a && b) << error;
    // This request changes the order of use. Without it a would be the oldest, and loading c would
    // drop a instead of b.
    EXPECT_EQ(store.screen("menu/a", &error), a) << "a use makes a the one used last";
    auto c = store.screen("menu/c", &error);
    EXPECT_EQ(store.cached(), 2u);
    // The order of these checks matters: a and c come first because they are still cached and
    // loading nothing leaves the cache as it is. Asking for b reads it again and pushes another
    // screen out, so it has to come last.
    EXPECT_EQ(store.screen("menu/a", &error), a);
    EXPECT_EQ(store.screen("menu/c", &error), c);
    EXPECT_NE(store.screen("menu/b", &error), b) << "b, used least lately, was dropped and is read again";
}
