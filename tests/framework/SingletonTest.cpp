// Scene singletons: look-up, registration, survival across scene changes, duplicates.
#include <gtest/gtest.h>

#include "framework/Singleton.h"
#include "platform/Log.h"

using namespace engine;

namespace {
// Smallest possible singleton. The type passes itself to the base and supplies kTypeName, the name
// that appears in the log messages; initCount shows how often initialisation ran.
struct Service : Tovrel::SingletonComponent<Service> {
    static constexpr const char* kTypeName = "Service";
    int initCount = 0;
    int state = 0;
    // Copies the whole component, so initCount and state carry over to the clone.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Service>(*this); }

protected:
    void OnInitialize() override { ++initCount; }
};

// Asks for the singleton from inside its own Awake, when the service may not have had its turn
// yet.
struct EarlyCaller : ComponentT<EarlyCaller> {
    Service* seen = nullptr;
    void Awake() override { seen = Service::Instance(); }
};

std::unique_ptr<Node> WithService(const char* name) {
    auto n = std::make_unique<Node>(name);
    n->AddComponent<Service>();
    return n;
}
}  // namespace

TEST(Singleton, FirstRegistersSecondDestroysItsOwnNode) {
    Engine eng;
    eng.RegisterScene("S", [](std::vector<std::unique_ptr<Node>>& roots) {
        roots.push_back(WithService("A"));
        roots.push_back(WithService("B"));
    });
    eng.LoadScene("S");
    ASSERT_TRUE(Service::Exists());
    EXPECT_EQ(Service::Instance()->node()->name(), "A");
    // The duplicate's node is gone once a step has run; the survivor must not be initialised again
    // by it.
    eng.Step(0.016f);
    EXPECT_EQ(eng.FindNode("B"), nullptr);
    EXPECT_EQ(Service::Instance()->initCount, 1);
}

TEST(Singleton, SurvivesSceneChangeAndCopyInNewSceneGoes) {
    Engine eng;
    eng.RegisterScene("Main", [](std::vector<std::unique_ptr<Node>>& roots) { roots.push_back(WithService("Svc")); });
    eng.LoadScene("Main");
    Service* first = Service::Instance();
    // Marks the first instance: a freshly built Service would have state 0.
    first->state = 42;
    // Posting makes the scene change happen inside a step, as it would in a running game, instead
    // of between steps.
    eng.Post([&] { eng.LoadScene("Main"); });
    eng.Step(0.016f);
    eng.Step(0.016f);
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(Service::Instance()->state, 42);
    int copies = 0;
    // Nodes already marked for destruction are left out, so the count does not depend on when they
    // leave the root list.
    for (auto& r : eng.roots())
        if (r->GetComponent<Service>() && !r->pendingDestroy()) ++copies;
    EXPECT_EQ(copies, 1);
}

TEST(Singleton, FoundBeforeItsOwnHookInitialisesOnce) {
    Engine eng;
    EarlyCaller* caller = nullptr;
    eng.RegisterScene("S", [&](std::vector<std::unique_ptr<Node>>& roots) {
        auto c = std::make_unique<Node>("Caller");
        // The raw pointer stays usable after the move below, because the node changes owner but
        // not address.
        caller = c->AddComponent<EarlyCaller>();
        roots.push_back(std::move(c));  // wakes first
        roots.push_back(WithService("Svc"));
    });
    eng.LoadScene("S");
    ASSERT_NE(caller->seen, nullptr);
    EXPECT_EQ(caller->seen, Service::Instance());
    // Instance() had to find and initialise the service before its own hook ran; that hook must
    // then not initialise it a second time.
    EXPECT_EQ(Service::Instance()->initCount, 1);
    EXPECT_TRUE(Service::Instance()->node()->Root()->dontDestroyOnLoad());
}

TEST(Singleton, MissingGivesNoneWithWarningAndExistsNeverSearches) {
    Engine eng;
    platform::LogCapture cap;
    // With nothing registered and nothing to find, the caller gets null and a warning, so callers
    // have to check.
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(cap.Contains("[SingletonComponent] Returning null instance for component of type Service."));
    // Adding the root runs the hook, which registers the service without a call to Instance().
    Node* n = eng.AddRoot(WithService("Svc"));
    EXPECT_TRUE(Service::Exists());
    Node::Destroy(n);
    eng.Step(0.016f);
    EXPECT_FALSE(Service::Exists());
    // An unregistered live copy is found by the next search.
    auto late = std::make_unique<Node>("Late");
    // While inactive, the node does not register on being added. Activating it does so, and no
    // Instance() call stands between the two checks.
    late->SetActive(false);
    late->AddComponent<Service>();
    Node* l = eng.AddRoot(std::move(late));
    EXPECT_FALSE(Service::Exists());
    l->SetActive(true);
    EXPECT_TRUE(Service::Exists());
}

TEST(Singleton, SetInstanceOnSecondObjectIsRefused) {
    Engine eng;
    eng.AddRoot(WithService("A"));
    Service* a = Service::Instance();
    // A second object that never ran its hook (detached) asks to register.
    auto b = std::make_unique<Node>("B");
    // The node is never given to the engine, so registration is tried only by the direct call
    // below, which returns false and leaves A in place.
    auto* sb = b->AddComponent<Service>();
    platform::LogCapture cap;
    EXPECT_FALSE(sb->SetInstance());
    EXPECT_TRUE(cap.Contains("[SingletonComponent] Instance already set for type Service"));
    EXPECT_EQ(Service::Instance(), a);
}

namespace {
struct Plain {
    int n = 7;
};
// A settings type names its asset through kTypeName and fills itself in Load. A missing key gives
// the same 3 as a missing asset.
struct Settings : Tovrel::SingletonSettingsAsset<Settings> {
    static constexpr const char* kTypeName = "NoSuchSettingsAsset";
    int value = 3;
    void Load(const platform::Json& j) { value = j.value("value", 3); }
};
}  // namespace

TEST(Singleton, PlainAndSettingsSingletons) {
    // The instance is shared by the whole process, so a value left by an earlier run is dropped
    // first.
    Tovrel::SingletonClass<Plain>::ResetForTests();
    auto& p = Tovrel::SingletonClass<Plain>::Instance();
    p.n = 9;
    EXPECT_EQ(&Tovrel::SingletonClass<Plain>::Instance(), &p);
    EXPECT_EQ(Tovrel::SingletonClass<Plain>::Instance().n, 9);
    platform::LogCapture cap;
    EXPECT_EQ(Settings::Instance().value, 3);  // missing asset: defaults
    EXPECT_TRUE(cap.Contains("NoSuchSettingsAsset"));
    // The defaults were cached by the first access. Without this reset the text registered next
    // would not be read and value would stay 3.
    Settings::ResetForTests();
    engine::Resources::RegisterText("Settings/NoSuchSettingsAsset", R"({"value": 11})");
    EXPECT_EQ(Settings::Instance().value, 11);
    // Removes the registered text and the cached instance, so later tests start without either.
    engine::Resources::ClearRegistered();
    Settings::ResetForTests();
}
