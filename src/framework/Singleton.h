// The three kinds of singleton: a component on a scene node that survives scene changes,
// a plain object made on first use, and a settings asset loaded from the resources.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Tovrel {

// The plain class name of T, as the game's warnings and resource paths use it.
template <class T>
std::string TypeName() {
    return T::kTypeName;
}

template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        if (T* t = instance().get(); t && Alive(t)) return t;
        // Search the loaded scenes for one on an active node.
        T* found = engine::Engine::Current() ? engine::Engine::Current()->FindObjectOfType<T>() : nullptr;
        instance() = found;
        if (found) {
            static_cast<SingletonComponent*>(found)->Initialize();
            return found;
        }
        platform::Log::Warning("[SingletonComponent] Returning null instance for component of type " + TypeName<T>() + ".");
        return nullptr;
    }

    static bool Exists() {
        T* t = instance().get();
        return t && Alive(t);
    }

    bool SetInstance() {
        T* self = node() ? node()->template GetComponent<T>() : nullptr;
        if (T* cur = instance().get(); cur && Alive(cur) && cur != self) {
            platform::Log::Warning("[SingletonComponent] Instance already set for type " + TypeName<T>());
            return false;
        }
        instance() = self;
        if (self) static_cast<SingletonComponent*>(self)->Initialize();
        if (node()) {
            // Surviving scene changes is a property of the top-level tree that holds the node.
            node()->Root()->SetDontDestroyOnLoad(true);
        }
        return true;
    }

    // The creation hook. Subclasses put their own creation work in OnAwake, which runs
    // only on the instance that won (a duplicate's node is destroyed and does nothing more).
    void Awake() final {
        if (T* cur = instance().get(); cur && Alive(cur) && cur != static_cast<T*>(this)) {
            engine::Node::Destroy(node());
            return;
        }
        SetInstance();
        OnAwake();
    }

    void OnDestroy() override {
        if (instance().get() == static_cast<T*>(this)) instance().reset();
        OnSingletonDestroy();
    }

    bool initialized() const { return initialized_; }

protected:
    virtual void OnInitialize() {}
    virtual void OnAwake() {}
    virtual void OnSingletonDestroy() {}

private:
    void Initialize() {
        if (!initialized_) {
            OnInitialize();
            initialized_ = true;
        }
    }
    static bool Alive(T* t) {
        auto* n = t->node();
        return n && !n->pendingDestroy();
    }
    static engine::WeakRef<T>& instance() {
        static engine::WeakRef<T> ref;
        return ref;
    }
    bool initialized_ = false;
};

template <class T>
class SingletonClass {
public:
    static T& Instance() {
        auto& p = instance();
        if (!p) p = std::make_unique<T>();
        return *p;
    }
    // Tests start each case from a fresh object.
    static void ResetForTests() { instance().reset(); }

private:
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> p;
        return p;
    }
};

class SettingsAssetUtilities {
public:
    // T has a default constructor (every field at its default) and Load(const Json&).
    template <class T>
    static std::unique_ptr<T> CreateFromResources(const std::string& name) {
        auto t = std::unique_ptr<T>(new T());
        auto json = engine::Resources::LoadSettings(name);
        if (!json) {
            platform::Log::Info("[SettingsAssetUtilities] no settings asset at resource path " + name + "; using defaults");
            return t;
        }
        t->Load(*json);
        return t;
    }
    template <class T>
    static std::unique_ptr<T> CreateFromAssetPath(const std::string& assetPath) {
        platform::Log::Error("[SettingsAssetUtilities] CreateFromAssetPath works only in the editor: " + assetPath);
        return std::unique_ptr<T>(new T());
    }
};

template <class T>
class SingletonSettingsAsset {
public:
    static T& Instance() {
        auto& p = instance();
        if (!p) p = SettingsAssetUtilities::CreateFromResources<T>(TypeName<T>());
        return *p;
    }
    static void ResetForTests() { instance().reset(); }

protected:
    SingletonSettingsAsset() = default;

private:
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> p;
        return p;
    }
};

}  // namespace Tovrel
