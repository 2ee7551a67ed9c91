/*
 * Plays scripts against the running game and keeps the score. RunFile reads the text, RunText cuts
 * it into lines, and RunLine splits a line into words, looks up the first in a registry shared by
 * every harness and calls the command it finds. Commands act on the engine through the host, and
 * those that send input then step frames so the game can react before the next line. A failing
 * line is counted, recorded and printed, and the script goes on. The log lines and the sound mark
 * kept in the harness let expectations look back at what happened earlier.
 */
#include "app/harness/Harness.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AppEvents.h"
#include "engine/Components.h"
#include "framework/GuiManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Gives an empty string for text that is all white space. Carriage returns are stripped too, so a
// script saved with Windows line ends parses the same.
std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

// Splits at white space; "double quoted" text is one argument (\" and \\ inside).
std::vector<std::string> Tokenize(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        std::string tok;
        // Only a quote at the start of a word opens a quoted argument; one in the middle is a
        // plain character, so a"b c" gives a"b and c". Two quotes with nothing between them give
        // an empty argument.
        if (s[i] == '"') {
            ++i;
            while (i < s.size() && s[i] != '"') {
                // The backslash is dropped and the character after it is kept whatever it is, so
                // \" does not end the argument. A backslash at the very end of the text stands for
                // itself.
                if (s[i] == '\\' && i + 1 < s.size()) ++i;
                tok += s[i++];
            }
            // Steps over the closing quote. When it is missing, the argument runs to the end of
            // the text and i passes the size by one, which the loop tests allow.
            ++i;
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t') tok += s[i++];
        }
        out.push_back(std::move(tok));
    }
    return out;
}

// The text after the first n tokens, unquoted when it is one quoted string.
std::string RestAfter(std::string_view line, size_t n) {
    // The skipping has to follow the same quoting rules as Tokenize, or the rest would start in
    // the wrong place. For expect-text "Top Bar/Title" Level 3, skipping one word leaves "Top
    // Bar/Title" Level 3, and skipping one more leaves Level 3.
    size_t i = 0;
    for (size_t k = 0; k < n; ++k) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') i += (line[i] == '\\' && i + 1 < line.size()) ? 2 : 1;
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        }
    }
    // After an unclosed quote i can stand one past the end, where substr would throw, hence the
    // test.
    std::string rest = Trim(i < line.size() ? line.substr(i) : std::string_view{});
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        // Quotes at both ends do not prove a single string: "a" "b" splits into two words and is
        // returned as written, quotes included.
        auto t = Tokenize(rest);
        if (t.size() == 1) return t[0];
    }
    return rest;
}

// Accepts the text only if the whole of it is one finite number: 12px, nan and a value too large
// for a float are refused, and out is left alone on failure.
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Overflow needs no check of its own, because strtol then returns the largest or smallest long,
// which the limit of one million either way refuses. out is written only on success, so a caller's
// default stays.
bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + s.size() || v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

// Both bounds are inclusive. Commands call it first in a chain of || so that the parsers after it
// can index args without looking at the size.
bool Arity(const Harness::Call& c, size_t min, size_t max, const char* usage, std::string& err) {
    if (c.args.size() < min || c.args.size() > max) {
        err = std::string("usage: ") + usage;
        return false;
    }
    return true;
}

// Needs at least n entries in a and room for n floats in out. It stops at the first bad word, with
// the values before it already written.
bool Floats(const std::vector<std::string>& a, size_t n, float* out, std::string& err) {
    for (size_t k = 0; k < n; ++k)
        if (!ParseFloat(a[k], out[k])) {
            err = "not a number: " + a[k];
            return false;
        }
    return true;
}

// A missing argument gives pointer 0, the one tap uses; only an argument that is there and is not
// a whole number in ParseInt's range fails.
bool OptId(const std::vector<std::string>& a, size_t at, int& id, std::string& err) {
    id = 0;
    if (a.size() > at && !ParseInt(a[at], id)) {
        err = "not a pointer id: " + a[at];
        return false;
    }
    return true;
}

// With shownOnly false a hidden node is found too, which the expectations need to tell a hidden
// node from a missing one.
engine::Node* FindOrFail(Harness& h, const std::string& path, std::string& err, bool shownOnly = true) {
    engine::Node* n = h.engine().FindNode(path, shownOnly);
    if (!n) err = "no node " + path;
    return n;
}

// Describes a node and, by calling itself, everything below it. active is the node's own switch,
// so a node under a hidden parent can still say true. The text key appears only with a Text
// component, and children only when there are some.
platform::Json DumpNode(const engine::Node& n) {
    platform::Json j;
    j["name"] = n.name();
    j["active"] = n.activeSelf();
    engine::Vec2 c[4];
    n.GetWorldCorners(c);
    // The rectangle is the upright box around the four corners, so it also encloses a rotated
    // node. Corners (10,20), (10,50), (110,50) and (110,20) give [10, 20, 100, 30]: left, bottom,
    // width, height.
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    j["rect"] = {x0, y0, x1 - x0, y1 - y0};
    if (auto* t = n.GetComponent<engine::Text>()) j["text"] = t->text();
    platform::Json kids = platform::Json::array();
    for (auto& ch : n.children()) kids.push_back(DumpNode(*ch));
    if (!kids.empty()) j["children"] = std::move(kids);
    return j;
}

// Press and release get a frame each, so the game runs once with the pointer down before it goes
// up. The result is true so that a command can return it as its own.
bool Tap(Harness& h, engine::Vec2 p, int id) {
    h.engine().PointerDown(id, p);
    h.Step(Harness::kFrame);
    h.engine().PointerUp(id, p);
    h.Step(Harness::kFrame);
    return true;
}

}  // namespace

// Builds the table the registry starts from. Being a member, it gives the lambdas access to the
// private soundMark_. A command returns false with its reason in err, and the flag after each
// lambda says whether success adds to the passed count.
std::map<std::string, Harness::Entry> Harness::Builtins() {
    std::map<std::string, Entry> m;
    m["wait"] = {[](Harness& h, const Call& c, std::string& err) {
                     float s = 0;
                     if (!Arity(c, 1, 1, "wait S", err) || !Floats(c.args, 1, &s, err)) return false;
                     // The upper bound keeps the frame count well inside an int: 86400 seconds are
                     // 5,184,000 frames. Step rounds to whole frames, so wait 0.005 is accepted
                     // but runs none.
                     if (s < 0 || s > 24 * 3600) {
                         err = "wait wants 0 to 86400 seconds";
                         return false;
                     }
                     h.Step(s);
                     return true;
                 },
                 false};
    m["tap"] = {[](Harness& h, const Call& c, std::string& err) {
                    if (!Arity(c, 1, 1, "tap PATH", err)) return false;
                    engine::Node* n = h.engine().FindNode(c.args[0], false);
                    if (!n) {
                        err = "no node " + c.args[0];
                        return false;
                    }
                    // The first node found for a path may be hidden while another with the same
                    // path is shown, so a second search asks for a shown one before the tap is
                    // refused.
                    if (!n->activeInHierarchy()) n = h.engine().FindNode(c.args[0], true);
                    if (!n || !n->activeInHierarchy()) {
                        err = "node " + c.args[0] + " is hidden";
                        return false;
                    }
                    // Only the position of the node's centre is passed on, not the node itself, so
                    // the engine decides what the tap hits.
                    return Tap(h, n->TransformPoint(n->rect().center()), 0);
                },
                false};
    // kind picks both the usage text and the pointer call: 0 press, 1 move, 2 release. It is
    // captured by value because the returned lambda lives on in the registry after this function
    // ends.
    auto pointer = [](int kind) {
        return [kind](Harness& h, const Call& c, std::string& err) {
            static const char* usage[] = {"press X Y [ID]", "move X Y [ID]", "release X Y [ID]"};
            float xy[2];
            int id = 0;
            if (!Arity(c, 2, 3, usage[kind], err) || !Floats(c.args, 2, xy, err) || !OptId(c.args, 2, id, err))
                return false;
            engine::Vec2 p{xy[0], xy[1]};
            if (kind == 0) h.engine().PointerDown(id, p);
            else if (kind == 1) h.engine().PointerMove(id, p);
            else h.engine().PointerUp(id, p);
            h.Step(kFrame);
            return true;
        };
    };
    m["press"] = {pointer(0), false};
    m["move"] = {pointer(1), false};
    m["release"] = {pointer(2), false};
    m["drag"] = {[](Harness& h, const Call& c, std::string& err) {
                     float v[4];
                     int steps = 10, id = 0;
                     if (!Arity(c, 4, 6, "drag X1 Y1 X2 Y2 [STEPS] [ID]", err) || !Floats(c.args, 4, v, err)) return false;
                     // STEPS comes before ID, so a script that names a pointer must give both.
                     // Without STEPS there are ten moves, and the drag takes 12 frames with its
                     // press and release.
                     if (c.args.size() > 4 && (!ParseInt(c.args[4], steps) || steps < 1 || steps > 10000)) {
                         err = "drag wants 1 to 10000 steps, not " + c.args[4];
                         return false;
                     }
                     if (!OptId(c.args, 5, id, err)) return false;
                     engine::Vec2 a{v[0], v[1]}, b{v[2], v[3]};
                     h.engine().PointerDown(id, a);
                     h.Step(kFrame);
                     // Starts at 1 because the press already happened at a, and the last move
                     // reaches b before the release. From x 0 to 100 in 4 steps the moves go to
                     // 25, 50, 75 and 100.
                     for (int k = 1; k <= steps; ++k) {
                         h.engine().PointerMove(id, engine::Vec2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(steps)));
                         h.Step(kFrame);
                     }
                     h.engine().PointerUp(id, b);
                     h.Step(kFrame);
                     return true;
                 },
                 false};
    m["screenshot"] = {[](Harness& h, const Call& c, std::string& err) {
                           if (!Arity(c, 1, 1, "screenshot FILE", err)) return false;
                           // Without a folder a relative name lands beside wherever the game was started.
                           if (h.host().ScreenshotsAreFiles() && !h.HasScreenshotDir() && fs::path(c.args[0]).is_relative()) {
                               err = "screenshot " + c.args[0] + ": a relative path needs --screenshot-dir";
                               return false;
                           }
                           std::string f = h.OutputPath(c.args[0]);
                           std::error_code ec;
                           // A bare file name has no parent path and needs no folder. Passing ec
                           // keeps a failure here from throwing; a folder that cannot be made is
                           // left for the screenshot itself to report.
                           if (fs::path(f).has_parent_path()) fs::create_directories(fs::path(f).parent_path(), ec);
                           return h.host().Screenshot(f, err);
                       },
                       false};
    m["expect-visible"] = {[](Harness& h, const Call& c, std::string& err) {
                               if (!Arity(c, 1, 1, "expect-visible PATH", err)) return false;
                               if (h.engine().FindNode(c.args[0], true)) return true;
                               // The second search takes hidden nodes too and only picks the
                               // message.
                               err = h.engine().FindNode(c.args[0], false) ? c.args[0] + " is hidden" : "no node " + c.args[0];
                               return false;
                           },
                           true};
    m["expect-hidden"] = {[](Harness& h, const Call& c, std::string& err) {
                              if (!Arity(c, 1, 1, "expect-hidden PATH", err)) return false;
                              // The node has to exist, so a misspelt path fails here instead of
                              // passing as hidden.
                              if (!FindOrFail(h, c.args[0], err, false)) return false;
                              if (h.engine().FindNode(c.args[0], true)) {
                                  err = c.args[0] + " is shown";
                                  return false;
                              }
                              return true;
                          },
                          true};
    m["expect-text"] = {[](Harness& h, const Call& c, std::string& err) {
                            // Arity is sure to fail without arguments, so the call only fills in
                            // the usage text.
                            if (c.args.empty()) return Arity(c, 1, 1, "expect-text PATH TEXT", err);
                            engine::Node* n = FindOrFail(h, c.args[0], err, false);
                            if (!n) return false;
                            auto* t = n->GetComponent<engine::Text>();
                            // The path may name a parent, such as a button, whose label sits below
                            // it.
                            if (!t) t = n->GetComponentInChildren<engine::Text>(true);
                            if (!t) {
                                err = c.args[0] + " has no text label";
                                return false;
                            }
                            // Taken from the rest of the line, so a text of several words needs no
                            // quotes. With a path and nothing after it the expected text is empty,
                            // and the check holds for an empty label.
                            std::string want = RestAfter(c.rest, 1);
                            // A script may give the text with its markup or without it.
                            if (t->text() == want || engine::Text::StripMarkup(t->text()) == want) return true;
                            err = "text is \"" + t->text() + "\", expected \"" + want + "\"";
                            return false;
                        },
                        true};
    // Both look at the clips played since the last sound expectation, and start a new span.
    auto soundCheck = [](bool wanted) {
        return [wanted](Harness& h, const Call& c, std::string& err) {
            if (!Arity(c, 1, 1, wanted ? "expect-sound NAME" : "expect-no-sound NAME", err)) return false;
            engine::NullAudio* a = h.host().audio();
            if (!a) {
                err = "no audio is recorded";
                return false;
            }
            const std::string& name = c.args[0];
            bool found = false;
            std::string heard;
            // Only clips from the mark on count. If the list has become shorter than the mark, the
            // span is empty.
            for (size_t k = std::min(h.soundMark_, a->played.size()); k < a->played.size(); ++k) {
                const std::string& clip = a->played[k].clip;
                // The folder may be left out: Click matches both Click and Sounds/Click.
                if (clip == name || clip == "Sounds/" + name) found = true;
                heard += (heard.empty() ? "" : ", ") + clip;
            }
            // The mark moves whether the check holds or not. After Click and Win have played,
            // expect-sound Click holds, but an expect-sound Win straight after it fails, because
            // both clips lie before the new mark.
            h.soundMark_ = a->played.size();
            if (found == wanted) return true;
            err = name + (wanted ? " did not play" : " played") + " (played: " + (heard.empty() ? "nothing" : heard) + ")";
            return false;
        };
    };
    m["expect-sound"] = {soundCheck(true), true};
    m["expect-no-sound"] = {soundCheck(false), true};
    m["expect-log"] = {[](Harness& h, const Call& c, std::string& err) {
                           std::string want = RestAfter(c.rest, 0);
                           if (want.empty()) return Arity(c, 1, 1, "expect-log TEXT", err);
                           // Searches all the lines kept so far and takes none away, so a text
                           // logged long before still satisfies it and one line can serve several
                           // expectations.
                           for (auto& l : h.logLines())
                               if (l.find(want) != std::string::npos) return true;
                           err = "no log line contains \"" + want + "\"";
                           return false;
                       },
                       true};
    // The frame loop could sleep now: nothing queued, nothing animating, no task due at once.
    // (Headless runs draw only for screenshots, so what is left to draw is not asked.)
    m["expect-idle"] = {[](Harness& h, const Call& c, std::string& err) {
                            if (!Arity(c, 0, 0, "expect-idle", err)) return false;
                            engine::Engine& e = h.engine();
                            // A task due later does not count as busy: a wake time of 0.5 seconds
                            // passes, while zero or less fails.
                            const double wake = e.tasks().SecondsUntilNextWake(e.time(), e.unscaledTime(), e.effectiveTimeScale());
                            std::string busy;
                            if (e.HasPendingWork()) busy += " work queued for the next frame;";
                            if (e.IsAnimating()) busy += " something animates;";
                            if (wake <= 0) busy += " a timed task runs every frame;";
                            if (busy.empty()) return true;
                            err = "not idle:" + busy;
                            return false;
                        },
                        true};
    m["expect-scene"] = {[](Harness& h, const Call& c, std::string& err) {
                             if (!Arity(c, 1, 1, "expect-scene NAME", err)) return false;
                             if (h.engine().activeScene() == c.args[0]) return true;
                             err = "the scene is \"" + h.engine().activeScene() + "\"";
                             return false;
                         },
                         true};
    m["back"] = {[](Harness& h, const Call& c, std::string& err) {
                     if (!Arity(c, 0, 0, "back", err)) return false;
                     // As Escape or the phone's back key: through the platform's event.
                     engine::AppEvents::BackRequested().Invoke();
                     h.Step(kFrame);
                     return true;
                 },
                 false};
    // Keys and typed text as the window gives them (AppEvents::KeyPressed, TextTyped).
    m["key"] = {[](Harness& h, const Call& c, std::string& err) {
                    if (!Arity(c, 1, 1, "key NAME", err)) return false;
                    engine::AppEvents::KeyPressed().Invoke(c.args[0]);
                    h.Step(kFrame);
                    return true;
                },
                false};
    m["type"] = {[](Harness& h, const Call& c, std::string& err) {
                     // The rest is already unquoted here, so type "" counts as no text and fails
                     // with the usage.
                     if (c.rest.empty()) {
                         err = "usage: type TEXT";
                         return false;
                     }
                     engine::AppEvents::TextTyped().Invoke(RestAfter(c.rest, 0));
                     h.Step(kFrame);
                     return true;
                 },
                 false};
    m["load-scene"] = {[](Harness& h, const Call& c, std::string& err) {
                           if (!Arity(c, 1, 1, "load-scene NAME", err)) return false;
                           // Looked up first, so a wrong name fails with a reason and leaves the
                           // current scene and its panels alone.
                           if (!h.engine().HasScene(c.args[0])) {
                               err = "no scene " + c.args[0];
                               return false;
                           }
                           // As the game does: through the panel manager, which closes its panels first.
                           if (Tovrel::GuiManager::Exists()) Tovrel::GuiManager::Instance()->SwitchScene(c.args[0]);
                           else h.engine().LoadScene(c.args[0]);
                           h.Step(kFrame);
                           return true;
                       },
                       false};
    m["set-clock"] = {[](Harness& h, const Call& c, std::string& err) {
                          if (!Arity(c, 1, 1, "set-clock ISO", err)) return false;
                          // The clock commands run no frames, so a script needs a wait or another
                          // stepping command before the game's frames can react to the new time.
                          if (platform::Clock::SetFixed(c.args[0])) return true;
                          err = "not a local time like 2026-12-23T10:00:00: " + c.args[0];
                          return false;
                      },
                      false};
    m["advance-clock"] = {[](Harness& h, const Call& c, std::string& err) {
                              float s = 0;
                              if (!Arity(c, 1, 1, "advance-clock S", err) || !Floats(c.args, 1, &s, err)) return false;
                              // A running clock is first fixed at the present moment, so that
                              // Advance has a standing time to move. The clock is then a fixed one
                              // for the lines that follow.
                              if (!platform::Clock::IsFixed()) platform::Clock::SetFixedTicks(platform::Clock::NowTicks());
                              platform::Clock::Advance(s);
                              return true;
                          },
                          false};
    m["dump-tree"] = {[](Harness& h, const Call& c, std::string& err) {
                          if (!Arity(c, 1, 1, "dump-tree FILE", err)) return false;
                          platform::Json roots = platform::Json::array();
                          for (engine::Node* r : h.engine().SortedRoots()) roots.push_back(DumpNode(*r));
                          std::string f = h.OutputPath(c.args[0]);
                          std::error_code ec;
                          if (fs::path(f).has_parent_path()) fs::create_directories(fs::path(f).parent_path(), ec);
                          // A folder that could not be made above makes the write fail, and err
                          // then names the file.
                          if (platform::Files::WriteAllTextAtomic(f, roots.dump(2) + "\n")) return true;
                          err = "cannot write " + f;
                          return false;
                      },
                      false};
    return m;
}

// Built on first use, so a part of the game can register its commands before a harness exists, and
// the built-in ones are already in place by then.
std::map<std::string, Harness::Entry>& Harness::Registry() {
    static std::map<std::string, Entry> r = Builtins();
    return r;
}

// A name already in the table is replaced, built-in ones included.
void Harness::Register(const std::string& name, Command cmd, bool expectation) { Registry()[name] = {std::move(cmd), expectation}; }
// An unknown name is ignored. A built-in command removed here does not come back by itself, as the
// table is filled from Builtins only once.
void Harness::Unregister(const std::string& name) { Registry().erase(name); }
bool Harness::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }

// The host is kept by reference and has to outlive the harness.
Harness::Harness(HarnessHost& host, std::string screenshotDir) : host_(host), shotDir_(std::move(screenshotDir)) {
    // Flushed after each line, so a failure is already out if the game stops later in the script.
    out = [](const std::string& s) { std::printf("%s\n", s.c_str()); std::fflush(stdout); };
    // Every log line counts as a console line for expect-log: the console writes through the log.
    logListener_ = platform::Log::AddListener([this](platform::LogLevel, const std::string& msg) { log_.push_back(msg); });
    // Clips played before the harness existed count for no sound expectation.
    if (auto* a = host_.audio()) soundMark_ = a->played.size();
}

// The listener holds a pointer to this harness, so it has to go before the log could call into a
// destroyed object.
Harness::~Harness() { platform::Log::RemoveListener(logListener_); }

// Rounds to the nearest whole frame, so a quotient just under a whole number does not lose one.
// 0.5 seconds run 30 frames; zero, a negative time or less than half a frame runs none.
void Harness::Step(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int k = 0; k < frames; ++k) host_.StepFrame();
}

// With the folder shots, a.png becomes a.png inside shots. An absolute path comes back unchanged,
// as does any path when no folder was given.
std::string Harness::OutputPath(const std::string& file) const {
    if (shotDir_.empty() || fs::path(file).is_absolute()) return file;
    return (fs::path(shotDir_) / file).string();
}

// Only expectations add to passed, but a failing line of any kind adds to failed: three taps and
// two expectations that all work give 2 passed, 0 failed.
std::string Harness::Summary() const { return std::to_string(passed_) + " passed, " + std::to_string(failed_) + " failed"; }

bool Harness::RunLine(const std::string& raw, const std::string& where) {
    std::string line = Trim(raw);
    // Blank and comment lines succeed without being counted. A # further along the line is part of
    // the arguments.
    if (line.empty() || line[0] == '#') return true;
    auto tokens = Tokenize(line);
    if (tokens.empty()) return true;
    Call call;
    call.args.assign(tokens.begin() + 1, tokens.end());
    // Keeps the spacing that args loses, for commands that take free text, such as type and
    // expect-log.
    call.rest = RestAfter(line, 1);
    const std::string& name = tokens[0];
    std::string err;
    bool ok = false;
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        err = "unknown command " + name;
    } else {
        // An exception from a command becomes a failure of its line, so the rest of the script
        // still runs. Only types derived from std::exception are caught.
        try {
            ok = it->second.cmd(*this, call, err);
        } catch (const std::exception& e) {
            err = std::string("error: ") + e.what();
            ok = false;
        }
        // The entry is read again after the command has run, so a command must not unregister its
        // own name.
        if (ok && it->second.expectation) ++passed_;
    }
    if (!ok) {
        ++failed_;
        // Gives, for example, script:3: tap Menu: no node Menu. A command that fails without a
        // reason gets the word failed.
        std::string msg = where + ": " + line + ": " + (err.empty() ? "failed" : err);
        failures_.push_back(msg);
        if (out) out(msg);
    }
    return ok;
}

// The counts are not reset between scripts, so a second script on the same harness also returns 1
// when the first had a failure.
int Harness::RunText(const std::string& script, const std::string& name) {
    // Editors may save a byte order mark; it is not part of the first command.
    std::istringstream in(script.rfind("\xEF\xBB\xBF", 0) == 0 ? script.substr(3) : script);
    std::string line;
    // Blank and comment lines are numbered too, so the number in a failure matches the one an
    // editor shows.
    int n = 0;
    while (std::getline(in, line)) RunLine(line, name + ":" + std::to_string(++n));
    if (out) out(Summary());
    return failed_ == 0 ? 0 : 1;
}

int Harness::RunFile(const std::string& path) {
    auto text = platform::Files::ReadAllText(path);
    if (!text) {
        // An unreadable script counts as one failure, so the summary and the exit status agree.
        ++failed_;
        std::string msg = path + ": cannot read the script";
        failures_.push_back(msg);
        if (out) {
            out(msg);
            out(Summary());
        }
        return 1;
    }
    return RunText(*text, path);
}

}  // namespace app
