/*
 * Lets a script compare, edit and reload the save as it lies on disk, going through the file
 * rather than the live store. Each method reports failure by returning false with a reason in
 * `error`. An edit made while the game runs is seen only after a restart, which drops the live
 * state first and then loads a scene.
 */
#include "data/SaveProbe.h"

#include <exception>
#include <vector>

#include "data/Global.h"
#include "engine/Engine.h"
#include "platform/Files.h"
#include "platform/Json.h"

using platform::Json;

bool SaveProbe::ExpectSave(const std::string& pointer, const std::string& jsonText, std::string& error) {
    std::string why;
    auto expected = platform::json::Parse(jsonText, &why);
    if (!expected) {
        error = "not JSON: " + jsonText;
        return false;
    }
    const std::string path = Tovrel::DataBase::SavePath();
    auto text = platform::Files::ReadAllText(path);
    if (!text) {
        error = "there is no save file";
        return false;
    }
    auto doc = platform::json::Parse(*text);
    if (!doc) {
        error = "the save file is not JSON";
        return false;
    }
    try {
        // A malformed pointer throws here, which the catch below turns into an error text;
        // contains() then keeps at() from throwing for a missing value.
        const Json::json_pointer ptr(pointer);
        if (!doc->contains(ptr)) {
            error = "the save file holds nothing at " + pointer;
            return false;
        }
        const Json& actual = doc->at(ptr);
        // Parsed values are compared, not text, so spacing and indentation in the file do not
        // matter.
        if (actual == *expected) return true;
        error = pointer + " holds " + platform::json::Dump(actual, -1) + ", not " + platform::json::Dump(*expected, -1);
    } catch (const std::exception& e) {
        error = "bad JSON pointer " + pointer + ": " + e.what();
    }
    return false;
}

bool SaveProbe::SetSave(const std::string& pointer, const std::string& jsonText, std::string& error) {
    auto value = platform::json::Parse(jsonText);
    if (!value) {
        error = "not JSON: " + jsonText;
        return false;
    }
    const std::string path = Tovrel::DataBase::SavePath();
    Json doc = Json::object();
    if (auto text = platform::Files::ReadAllText(path)) {
        auto read = platform::json::Parse(*text);
        if (!read || !read->is_object()) {
            error = "the save file is not a JSON object";
            return false;
        }
        doc = std::move(*read);
    }
    try {
        // Indexing by pointer creates missing levels on the way; a path that leads through a plain
        // value such as a number throws.
        doc[Json::json_pointer(pointer)] = *value;
    } catch (const std::exception& e) {
        error = "bad JSON pointer " + pointer + ": " + e.what();
        return false;
    }
    if (!platform::Files::WriteAllTextAtomic(path, platform::json::Dump(doc, 2))) {
        error = "the save file cannot be written";
        return false;
    }
    return true;
}

bool SaveProbe::RestartFromSave(engine::Engine& eng, const std::string& firstScene, std::string& error) {
    // Checked before anything is destroyed, so a wrong name leaves the running game as it was.
    if (!eng.HasScene(firstScene)) {
        error = "no scene named " + firstScene;
        return false;
    }
    {
        // A killed process writes nothing more: whatever the trees' destruction hooks save is dropped.
        Tovrel::DataBase::WriteBlock block;
        // Weak references are collected first because destroying a tree changes the engine's root
        // list, and may take another root with it.
        std::vector<engine::WeakRef<engine::Node>> roots;
        for (auto& r : eng.roots()) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (engine::Node* n = r.get()) engine::Node::DestroyImmediate(n);
        Global::Reset();
    }
    // The write block has ended by now, so the new run can save again.
    eng.LoadScene(firstScene);
    return true;
}
