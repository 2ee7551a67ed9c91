/*
 * Turns the text of a puzzle link into a playable level, or into a fault with a message for the
 * player. OpenPuzzleLink handles a new link and PlayReceived a stored one; both pass through
 * CheckPuzzleLink and, when it returns None, hand the decoded level text to Play, which loads the
 * game scene. A new puzzle is saved only after its check, so a refused link leaves the list as it
 * was. The technical detail goes to the log, while the player sees the text from LinkFaultMessage.
 */
#include "app/scenes/ReceivedLevel.h"

#include <memory>

#include "app/scenes/GameScene.h"
#include "app/scenes/LevelFit.h"
#include "i18n/Tips.h"
#include "data/DataBase.h"
#include "data/Global.h"
#include "framework/GuiManager.h"
#include "platform/Log.h"

namespace app {

using puzzle_link::Fault;

// The switch has no default, so a compiler can warn when a new fault is not handled. The return
// after it covers a value outside the enum.
const char* LinkFaultKey(Fault f) {
    switch (f) {
    case Fault::None: return "";
    case Fault::Empty:
    case Fault::NotALink: return "LinkErrNotALink";
    case Fault::TooLong: return "LinkErrTooLong";
    case Fault::Truncated: return "LinkErrTruncated";
    case Fault::Damaged: return "LinkErrDamaged";
    case Fault::NewerVersion: return "LinkErrNewerVersion";
    case Fault::BadContent:
    case Fault::Unplayable: return "LinkErrBadPuzzle";
    case Fault::NoAnswer: return "LinkErrNoAnswer";
    case Fault::ManyAnswers: return "LinkErrManyAnswers";
    case Fault::TooHard: return "LinkErrTooHard";
    case Fault::DoesNotFit: return "LinkErrDoesNotFit";
    }
    return "LinkErrNotALink";
}

// Faults not named in this switch, such as Empty and NotALink, keep the first English text. A new
// fault needs a case here as well as in LinkFaultKey.
std::string LinkFaultMessage(Fault f) {
    // The English texts stand in when the table lacks a key (a build without translations).
    const char* english = "This is not a puzzle link.";
    switch (f) {
    case Fault::TooLong: english = "This puzzle link is too long to open."; break;
    case Fault::Truncated: english = "This puzzle link is cut short. Copy all of it."; break;
    case Fault::Damaged: english = "This puzzle link was changed on the way and can't be opened."; break;
    case Fault::NewerVersion: english = "This puzzle was made with a newer version of the game."; break;
    case Fault::BadContent:
    case Fault::Unplayable: english = "This puzzle link holds no playable puzzle."; break;
    case Fault::NoAnswer: english = "This puzzle has no answer."; break;
    case Fault::ManyAnswers: english = "This puzzle has more than one answer."; break;
    case Fault::TooHard: english = "This puzzle is too big to check."; break;
    case Fault::DoesNotFit: english = "This puzzle doesn't fit on the screen."; break;
    default: break;
    }
    return Tovrel::tips::Text(LinkFaultKey(f), english);
}

// A quick look at the text without decoding it, so true does not mean the link is valid. "p=abc"
// passes because it starts with the marker, while "xp=abc" does not. Empty text gives false.
bool LooksLikePuzzleLink(std::string_view text) {
    return text.find("#p=") != std::string_view::npos || text.find("?p=") != std::string_view::npos ||
           text.substr(0, 2) == "p=";
}

// The checks stop at the first fault: decoding, then the answers, then the fit on the board. `out`
// is overwritten even when the link is refused, so use it as a puzzle only after None.
Fault CheckPuzzleLink(std::string_view link, puzzle_link::Decoded& out, std::string& detail) {
    out = puzzle_link::Decode(link);
    if (!out.Ok()) {
        detail = out.detail;
        return out.fault;
    }
    if (Fault f = puzzle_link::CheckAnswers(out.levelText, &detail); f != Fault::None) return f;
    LevelData level{out.levelText, "link", 0};
    try {
        // An empty string means the level fits; otherwise it holds the reason. An exception from
        // the fit check is turned into Unplayable, so it does not reach the caller.
        if (std::string why = LevelFitFault(level); !why.empty()) {
            detail = why;
            return Fault::DoesNotFit;
        }
    } catch (const std::exception& e) {
        detail = e.what();
        return Fault::Unplayable;
    }
    return Fault::None;
}

namespace {

void Tell(Fault f, const std::string& detail) {
    platform::Log::Error(std::string("[Link] the puzzle link is refused (") + puzzle_link::FaultName(f) + "): " + detail);
    Tovrel::DataBase::ShowTip(LinkFaultMessage(f));
}

void Play(engine::Engine& eng, const std::string& levelText, const std::string& id, const std::string& title) {
    // The game scene may not be registered yet when a link is opened, and the test avoids
    // registering it twice.
    if (!eng.HasScene(kGameScene)) RegisterGameScene(eng);
    auto level = std::make_shared<LevelData>(levelText, "link", 0);
    // The level's own id gets a prefix, so "ab12" becomes "link_ab12", while GamePlay carries the
    // bare id that the received list uses.
    level->SetId("link_" + id);
    GamePlay play{std::move(level), {}, std::nullopt, id, title};
    // Open panels are closed before the scene changes. The manager is asked for only if it exists,
    // as there may be none at this point.
    if (Tovrel::GuiManager::Exists()) Tovrel::GuiManager::Instance()->CloseAllUi();
    eng.LoadScene(kGameScene, std::move(play));
}

}  // namespace

Fault OpenPuzzleLink(engine::Engine& eng, std::string_view link) {
    puzzle_link::Decoded d;
    std::string detail;
    const Fault f = CheckPuzzleLink(link, d, detail);
    if (f != Fault::None) {
        Tell(f, detail);
        return f;
    }
    // The id comes from the level text alone, so the same puzzle sent under two titles has one id.
    const std::string id = puzzle_link::PuzzleId(d.levelText);
    Global& g = Global::Instance();
    g.Init();
    // The list keeps the link in its one packing, with the title as it is shown.
    g.AddReceived(ReceivedPuzzle{id, d.title, puzzle_link::Encode(d.levelText, d.title), false});
    platform::Log::Info("[Link] received puzzle " + id + " \"" + d.title + "\"");
    Play(eng, d.levelText, id, d.title);
    return Fault::None;
}

// Returns false with `error` filled in. An unknown id is reported only through `error`; a refused
// puzzle is also logged and shown to the player.
bool PlayReceived(engine::Engine& eng, const std::string& id, std::string& error) {
    Global& g = Global::Instance();
    g.Init();
    auto p = g.FindReceived(id);
    if (!p) {
        error = "no received puzzle " + id;
        return false;
    }
    puzzle_link::Decoded d;
    std::string detail;
    if (Fault f = CheckPuzzleLink(p->payload, d, detail); f != Fault::None) {
        error = std::string("the received puzzle ") + id + " is refused (" + puzzle_link::FaultName(f) + "): " + detail;
        platform::Log::Error("[Link] " + error);
        Tovrel::DataBase::ShowTip(LinkFaultMessage(f));
        return false;
    }
    // The id is worked out again from the decoded text, as in OpenPuzzleLink, so both ways of
    // starting a puzzle name it by the same rule.
    Play(eng, d.levelText, puzzle_link::PuzzleId(d.levelText), d.title);
    return true;
}

}  // namespace app
