/*
 * Registers the harness commands that compare, write and reload the saved player data. Each
 * handler checks its arguments, puts the expected or new JSON together from the raw line where it
 * needs one, and leaves the work to SaveProbe, which reports failures through the error string.
 */
#include "app/harness/SaveCommands.h"

#include "app/startup/App.h"
#include "app/scenes/Demo.h"
#include "app/harness/Harness.h"
#include "data/SaveProbe.h"

namespace app {

void RegisterSaveCommands() {
    Harness::Register(
        "expect-save",
        [](Harness&, const Harness::Call& c, std::string& err) {
            if (c.args.size() < 2) {
                err = "usage: expect-save POINTER JSON";
                return false;
            }
            // The JSON is the rest of the line after the pointer, spaces and all.
            const std::string& rest = c.rest;
            // For the line "/coins 12" the pointer is found at 0 and the JSON becomes " 12",
            // leading space included. If the pointer's text does not occur in the raw line, the
            // second argument alone is used.
            size_t at = rest.find(c.args[0]);
            std::string json = at == std::string::npos ? c.args[1] : rest.substr(at + c.args[0].size());
            return SaveProbe::ExpectSave(c.args[0], json, err);
        },
        true);
    // Nothing at that pointer: what a refused action must not have written.
    Harness::Register(
        "expect-no-save",
        [](Harness&, const Harness::Call& c, std::string& err) {
            if (c.args.size() != 1) {
                err = "usage: expect-no-save POINTER";
                return false;
            }
            std::string why;
            // A match with null means a null is stored, which counts as something written. Only a
            // failed match with one of these two messages passes, so their wording must stay in
            // step with SaveProbe.
            if (!SaveProbe::ExpectSave(c.args[0], "null", why) &&
                (why.find("holds nothing") != std::string::npos || why == "there is no save file"))
                return true;
            err = why.empty() ? "the save file holds null at " + c.args[0] : "the save file holds something at " + c.args[0];
            return false;
        },
        true);
    Harness::Register(
        "set-save",
        [](Harness&, const Harness::Call& c, std::string& err) {
            if (c.args.size() < 2) {
                err = "usage: set-save POINTER JSON";
                return false;
            }
            const std::string& rest = c.rest;
            size_t at = rest.find(c.args[0]);
            std::string json = at == std::string::npos ? c.args[1] : rest.substr(at + c.args[0].size());
            return SaveProbe::SetSave(c.args[0], json, err);
        });
    Harness::Register("restart", [](Harness& h, const Harness::Call& c, std::string& err) {
        if (!c.args.empty()) {
            err = "usage: restart";
            return false;
        }
        engine::Engine& eng = h.engine();
        // The scene a plain start of the program opens.
        const std::string& asked = CurrentOptions().scene;
        // A requested scene that is not registered is passed over without an error: Main comes
        // next, and the demo scene last.
        const std::string first = !asked.empty() && eng.HasScene(asked) ? asked : eng.HasScene("Main") ? "Main" : kDemoScene;
        if (!SaveProbe::RestartFromSave(eng, first, err)) return false;
        // Runs one frame, so the script's next command meets a scene that has already been
        // stepped.
        h.Step(Harness::kFrame);
        return true;
    });
}

}  // namespace app
