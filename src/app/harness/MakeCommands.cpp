/*
 * Lets a script build, cut, check and keep puzzles. Most commands parse their words, call the
 * shared Workshop directly and then run a frame so the screen can follow; make-touch instead finds
 * the board and sends pointer events through the engine. Cells and Index put the reason in err
 * before anything is changed. The order of script lines matters, since the commands work on the
 * workshop's current puzzle or on its list of made ones.
 */
#include "app/harness/MakeCommands.h"

#include <charconv>

#include "app/harness/Harness.h"
#include "maker/Link.h"
#include "screens/MakeScreen.h"
#include "maker/Workshop.h"
#include "platform/Log.h"

namespace app::make {

namespace {

using maker::Answer;
using maker::Workshop;

// from_chars takes no leading space or plus sign and reports a number that does not fit in 32
// bits; the second test refuses left-over characters. v can change even when the result is false:
// 12a leaves 12 in it.
bool Int(const std::string& s, int32_t& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Pairs of numbers as cells.
bool Cells(const std::vector<std::string>& args, size_t from, std::vector<CellPos>& out, std::string& err) {
    // The first test also keeps the unsigned subtraction from wrapping. With from at 1, five
    // arguments make two cells and four are refused, so a true result means that out got at least
    // one cell.
    if (args.size() <= from || (args.size() - from) % 2 != 0) {
        err = "cells are given as X Y pairs";
        return false;
    }
    for (size_t i = from; i < args.size(); i += 2) {
        CellPos c;
        if (!Int(args[i], c.x) || !Int(args[i + 1], c.y)) {
            err = "not a cell: " + args[i] + " " + args[i + 1];
            return false;
        }
        // Cells before a bad pair stay in out, so a caller has to drop the list on failure.
        out.push_back(c);
    }
    return true;
}

// make-check compares a script's word with these, so changing one breaks the scripts that use it.
// The switch has no default, which lets a compiler warn about a verdict left out.
const char* VerdictWord(Answer::Verdict v) {
    switch (v) {
        case Answer::Verdict::NoCells: return "nocells";
        case Answer::Verdict::Unpainted: return "unpainted";
        case Answer::Verdict::TooHard: return "toohard";
        case Answer::Verdict::None: return "none";
        case Answer::Verdict::One: return "one";
        case Answer::Verdict::Many: return "many";
    }
    return "?";
}

// The plus sign marks a count that is only a lower limit: a count of 3 with countAtLeast set gives
// "many 3+, differing at" and then the cells. Other verdicts are the word alone.
std::string Describe(const Answer& a) {
    std::string s = VerdictWord(a.verdict);
    if (a.verdict == Answer::Verdict::Many) {
        s += " " + std::to_string(a.count) + (a.countAtLeast ? "+" : "") + ", differing at";
        for (const CellPos& c : a.differ) s += " " + c.ToString();
    }
    return s;
}

// A command without arguments that calls fn.
Harness::Command Plain(const char* usage, bool (*fn)(std::string& err)) {
    // fn is a bare function pointer, so only lambdas that capture nothing fit. usage is kept as a
    // pointer and must last as long as the registration, as a string literal does.
    return [usage, fn](Harness& h, const Harness::Call& c, std::string& err) {
        if (!c.args.empty()) {
            err = std::string("usage: ") + usage;
            return false;
        }
        const bool ok = fn(err);
        h.Step(Harness::kFrame);
        return ok;
    };
}

// Positions count from 0. With two made puzzles 0 and 1 pass, and 2 fails with "there are 2". The
// sign is tested before the cast, which would turn a negative number into a huge one.
bool Index(const std::string& s, size_t& index, std::string& err) {
    int32_t v = 0;
    if (!Int(s, v) || v < 0 || static_cast<size_t>(v) >= Workshop::Instance().Mine().size()) {
        err = "no made puzzle " + s + " (there are " + std::to_string(Workshop::Instance().Mine().size()) + ")";
        return false;
    }
    index = static_cast<size_t>(v);
    return true;
}

}  // namespace

// Commands are stored by name, so a second call replaces them and adds no duplicates.
void RegisterMakeCommands() {
    // A finger on the Make screen's board: down on the first cell, through the others, up on
    // the last, with the screen's tool, through the engine's real pointer events.
    Harness::Register("make-touch", [](Harness& h, const Harness::Call& c, std::string& err) {
        std::vector<CellPos> cells;
        if (!Cells(c.args, 0, cells, err)) return false;
        auto* board = h.engine().FindObjectOfType<MakeBoard>();
        if (!board) {
            err = "the Make screen is not shown";
            return false;
        }
        // All the cells become points before the finger goes down, so an unknown cell fails
        // without leaving a pointer pressed.
        std::vector<engine::Vec2> points;
        for (const CellPos& p : cells) {
            auto at = board->ScreenPointOf(p);
            if (!at) {
                err = "no cell " + p.ToString() + " on the board";
                return false;
            }
            points.push_back(*at);
        }
        // Cells has made sure of at least one point, so front and back are valid. A single cell
        // makes a tap: down and up at the same point, a frame apart.
        h.engine().PointerDown(0, points.front());
        h.Step(Harness::kFrame);
        for (size_t i = 1; i < points.size(); ++i) {
            h.engine().PointerMove(0, points[i]);
            h.Step(Harness::kFrame);
        }
        h.engine().PointerUp(0, points.back());
        h.Step(Harness::kFrame);
        return true;
    });

    Harness::Register("make-new", [](Harness& h, const Harness::Call& c, std::string& err) {
        int32_t w = 0, hh = 0;
        if (c.args.size() != 3 || !Int(c.args[1], w) || !Int(c.args[2], hh)) {
            err = "usage: make-new GEOMETRY WIDTH HEIGHT";
            return false;
        }
        for (const auto& [name, g] : maker::Layouts())
            if (name == c.args[0]) {
                Workshop::Instance().New(g, w, hh);
                h.Step(Harness::kFrame);
                return true;
            }
        err = "unknown geometry " + c.args[0];
        return false;
    });
    Harness::Register("make-cell", [](Harness& h, const Harness::Call& c, std::string& err) {
        std::vector<CellPos> cells;
        const std::string kind = c.args.empty() ? "" : c.args[0];
        // A wrong or missing kind skips Cells and leaves err empty, so the usage is given; a bad
        // cell list has already written its own reason, which is kept.
        if ((kind != "normal" && kind != "block" && kind != "empty") || !Cells(c.args, 1, cells, err)) {
            if (err.empty()) err = "usage: make-cell normal|block|empty X Y [X Y ...]";
            return false;
        }
        const auto k = kind == "normal" ? LevelData::CellType::Normal
                       : kind == "block" ? LevelData::CellType::Block
                                         : LevelData::CellType::Blank;
        for (const CellPos& p : cells) Workshop::Instance().SetKind(p, k);
        h.Step(Harness::kFrame);
        return true;
    });
    // The two commands differ only in the stroke tool. erase is captured by value because the loop
    // variable is gone when the command runs.
    for (const bool erase : {false, true})
        Harness::Register(erase ? "make-erase" : "make-paint", [erase](Harness& h, const Harness::Call& c, std::string& err) {
            std::vector<CellPos> cells;
            if (!Cells(c.args, 0, cells, err)) return false;
            Workshop& w = Workshop::Instance();
            // The cells are parsed before the stroke begins, so a bad argument cannot leave one
            // open, and the whole list is a single stroke.
            w.BeginStroke(erase ? maker::StrokeTool::Erase : maker::StrokeTool::Paint);
            for (const CellPos& p : cells) w.StrokeTo(p);
            w.EndStroke();
            h.Step(Harness::kFrame);
            return true;
        });
    Harness::Register("make-cut", [](Harness& h, const Harness::Call& c, std::string& err) {
        maker::CutRequest r;
        const std::string range = c.args.empty() ? "" : c.args[0];
        // With 3-5 the cut asks for 3 to 5 pieces; a lone 4 sets both limits to 4 through the
        // comma expression below. -5 is refused, because the text before its dash is empty.
        const size_t dash = range.find('-');
        int32_t seed = 1;
        const bool ok = !range.empty() && c.args.size() <= 2 &&
                        (dash == std::string::npos ? Int(range, r.minPieces) && ((r.maxPieces = r.minPieces), true)
                                                   : Int(range.substr(0, dash), r.minPieces) &&
                                                         Int(range.substr(dash + 1), r.maxPieces)) &&
                        (c.args.size() < 2 || Int(c.args[1], seed));
        if (!ok) {
            err = "usage: make-cut PIECES[-PIECES] [SEED]";
            return false;
        }
        // The slices the Make screen spreads over frames, one after another.
        Workshop& w = Workshop::Instance();
        std::string why;
        // Tries one seed after another until a slice gives a level or says that going on is
        // hopeless: make-cut 4 7 goes through the seeds 7 to 206 at most.
        for (int32_t i = 0; i < 200; ++i) {
            // Both numbers are widened before they are added, so a seed near the top of int32_t
            // does not overflow.
            r.seed = static_cast<uint64_t>(seed) + static_cast<uint64_t>(i);
            const maker::CutResult cut = maker::CutSlice(w.Current(), r);
            if (cut.levelText) {
                w.ApplyCut(*cut.levelText);
                platform::Log::Info("[Make] cut into " + std::to_string(w.Current().Pieces()) + " pieces");
                h.Step(Harness::kFrame);
                return true;
            }
            why = cut.why;
            if (cut.hopeless) break;
        }
        // The reason comes from the last slice tried.
        err = "no cut: " + why;
        return false;
    });
    Harness::Register("make-undo", Plain("make-undo", [](std::string& err) {
        if (Workshop::Instance().Undo()) return true;
        err = "nothing to undo";
        return false;
    }));
    Harness::Register("make-redo", Plain("make-redo", [](std::string& err) {
        if (Workshop::Instance().Redo()) return true;
        err = "nothing to redo";
        return false;
    }));
    // An expectation: the answer check says WORD (one, many, none, unpainted, toohard,
    // nocells), with COUNT answers for many.
    Harness::Register(
        "make-check",
        [](Harness&, const Harness::Call& c, std::string& err) {
            // The check runs and is logged before the arguments are looked at, so the answer is in
            // the log even when the line fails.
            const Answer& a = Workshop::Instance().Check();
            platform::Log::Info("[Make] answer: " + Describe(a));
            if (c.args.empty() || c.args.size() > 2) {
                err = "usage: make-check WORD [COUNT]";
                return false;
            }
            int32_t count = 0;
            // COUNT is compared with the bare number, so make-check many 3 also holds when the
            // answer is 3+.
            if (c.args[0] != VerdictWord(a.verdict) || (c.args.size() == 2 && (!Int(c.args[1], count) || count != a.count))) {
                err = "the answer check says " + Describe(a);
                return false;
            }
            return true;
        },
        true);
    Harness::Register("make-keep", [](Harness& h, const Harness::Call& c, std::string& err) {
        // The title is the rest of the line and may be empty. Keep returns the puzzle's place in
        // the list, or a negative number when it refuses.
        const int at = Workshop::Instance().Keep(c.rest);
        h.Step(Harness::kFrame);
        if (at >= 0) return true;
        err = "not kept: the puzzle has not exactly one answer";
        return false;
    });
    // Keeps the puzzle and shares its link, which goes to the log ("[Make] link: ...").
    Harness::Register("make-link", [](Harness& h, const Harness::Call& c, std::string& err) {
        Workshop& w = Workshop::Instance();
        const int at = w.Keep(c.rest);
        if (at < 0) {
            err = "no link: the puzzle has not exactly one answer";
            return false;
        }
        // The puzzle has been kept by now, so it stays in the list even if no link can be made and
        // the command fails.
        const maker::MadePuzzle& p = w.Mine()[static_cast<size_t>(at)];
        const std::string link = maker::LinkOf(p.text, p.title);
        if (link.empty()) {
            err = "the puzzle cannot travel as a link";
            return false;
        }
        maker::Share(link, p.title);
        h.Step(Harness::kFrame);
        return true;
    });
    Harness::Register("make-rename", [](Harness& h, const Harness::Call& c, std::string& err) {
        size_t i = 0;
        if (c.args.size() < 2) {
            err = "usage: make-rename INDEX TITLE";
            return false;
        }
        if (!Index(c.args[0], i, err)) return false;
        // The title is the text after the index rather than args[1], so one of several words is
        // not cut at its first space.
        const std::string title = c.rest.substr(std::min(c.rest.size(), c.rest.find(c.args[0]) + c.args[0].size()));
        if (!Workshop::Instance().Rename(i, title)) {
            err = "not renamed";
            return false;
        }
        h.Step(Harness::kFrame);
        return true;
    });
    for (const bool edit : {false, true})
        Harness::Register(edit ? "make-edit" : "make-delete", [edit](Harness& h, const Harness::Call& c, std::string& err) {
            size_t i = 0;
            if (c.args.size() != 1) {
                err = edit ? "usage: make-edit INDEX" : "usage: make-delete INDEX";
                return false;
            }
            if (!Index(c.args[0], i, err)) return false;
            // Index has already checked the position, so what can still fail here is the
            // workshop's own work on the puzzle. The frame runs in either case.
            const bool ok = edit ? Workshop::Instance().EditAgain(i) : Workshop::Instance().Remove(i);
            h.Step(Harness::kFrame);
            if (!ok) err = "the made puzzle does not read";
            return ok;
        });
}

}  // namespace app::make
