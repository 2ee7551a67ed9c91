/*
 * Builds the long-lived service trees a scene adds to its own roots, and connects the process-wide
 * hooks they go with. The translation text is loaded once and feeds both the translation root and
 * the language panel. The list of panels is likewise built once; it goes into a new panel manager,
 * or tops up one that is already running.
 */
#include "app/scenes/ServiceRoots.h"

#include "app/scenes/Catalogue.h"
#include "app/templates/FrameworkTemplates.h"
#include "app/art/ScreenParts.h"
#include "app/art/SpriteLooks.h"
#include "app/templates/PanelTemplates.h"
#include "audio_fx/SoundManager.h"
#include "screens/Back.h"
#include "screens/StoreNotices.h"
#include "effects/EffectManager.h"
#include "engine/AppEvents.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/LayoutDirection.h"
#include "i18n/CSVReader.h"
#include "platform/Log.h"

namespace app::screens_ui {

using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

namespace {

const char* const kTablePath = "i18n/Language";

// A missing file is logged and not fatal: the caller gets the framework's built-in table instead.
std::string LoadTable() {
    if (auto t = engine::Resources::LoadText(kTablePath)) return *t;
    platform::Log::Error(std::string("[ServiceRoots] no translation table at ") + kTablePath +
                         "; texts stay in the framework's small table");
    return framework_ui::kFrameworkTable;
}

// The first call decides for the whole run: if the file was missing then, the fallback stays even
// if the file turns up later. The reference stays valid until the program ends.
const std::string& Table() {
    static const std::string t = LoadTable();
    return t;
}

std::unique_ptr<Node> SoundRoot() {
    auto root = std::make_unique<Node>("SoundManager");
    auto* music = root->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* fx = root->AddComponent<engine::AudioSource>();
    auto* sm = root->AddComponent<Tovrel::SoundManager>();
    sm->audioBg = music;
    sm->audioEffect = fx;
    // With the music and effect sources above, this puts five audio sources on the one node.
    for (int i = 0; i < 3; ++i) sm->effectVoices.emplace_back(root->AddComponent<engine::AudioSource>());
    return root;
}

std::unique_ptr<Node> EffectRoot() {
    const Palette& c = Colors();
    auto root = std::make_unique<Node>("EffectManager");
    root->StretchToParent();
    root->AddComponent<engine::Canvas>()->sortingOrder = 150;  // coins fly over the panels
    Node* psNode = root->CreateChild("CoinPs");
    psNode->SetAnchors({0, 0}, {0, 0});
    psNode->SetAnchoredPosition({375, 667});
    auto* ps = psNode->AddComponent<engine::ParticleEmitter>();
    ps->duration = 1.2f;
    ps->bursts = {{0, 14}};
    ps->startLifetimeMin = 0.9f;
    ps->startLifetimeMax = 1.2f;
    ps->startSpeedMin = 200;
    ps->startSpeedMax = 520;
    ps->startSizeMin = 34;
    ps->startSizeMax = 46;
    ps->startColor = c.gold;
    ps->shapeRadius = 30;
    ps->look = engine::ParticleEmitter::Look::Coin;
    // The coins fly to the counter's icon, which sits on the other side in a mirrored layout.
    root->AddComponent<Tovrel::LayoutMirror>();
    Node* target = root->CreateChild("CoinTarget");
    target->SetAnchors({0, 0}, {0, 0});
    // No size: the node serves only as a point.
    target->SetSizeDelta({0, 0});
    target->SetAnchoredPosition({kCoinCounterPos.x - 60, kCoinCounterPos.y});
    auto* fixer = psNode->AddComponent<ParticleEndPosFixer>();
    // The same point as the CoinTarget node above, so change both together: a counter at x = 300
    // puts both at x = 240.
    fixer->target = {kCoinCounterPos.x - 60, kCoinCounterPos.y, 0};
    fixer->targetObj = target;
    fixer->timeDelay = 0.25f;
    auto* em = root->AddComponent<EffectManager>();
    em->coinPs = ps;
    return root;
}

// Out of sight (minimised, hidden, a hidden tab), the game holds its time and its sound.
void ConnectAppPause() {
    // Each scene that adds the service roots comes through here; the flag keeps a second listener
    // from being added.
    static bool connected = false;
    if (connected) return;
    connected = true;
    engine::AppEvents::VisibilityChanged().AddListener([](bool shown) {
        // The engine is looked up at each event instead of being captured, so the listener holds
        // no pointer that could outlive it. Without a current engine the event does nothing.
        if (engine::Engine* e = engine::Engine::Current()) e->SetAppShown(shown);
    });
}

}  // namespace

// The templates are built on the first call; later calls return a copy of the same list.
std::vector<Tovrel::GuiManager::UiItemShow> PanelRegistrations() {
    static const std::vector<Tovrel::GuiManager::UiItemShow> regs = [] {
        Tovrel::CSVObject table;
        try {
            table = Tovrel::CSVReader::Read(Table());
        } catch (const std::exception& e) {
            // Only the language panel uses the parsed table. If reading throws, that panel is
            // built from a default table and the other panels are unaffected.
            platform::Log::Error(std::string("[ServiceRoots] translation table unreadable: ") + e.what());
        }
        return std::vector<Tovrel::GuiManager::UiItemShow>{
            {SignInPanelTemplate(), true, ""},     {CoinCollectPanelTemplate(), true, ""}, {GetCoinPanelTemplate(), true, ""},
            {MsgBoxTemplate(), true, ""},     {SettingPanelTemplate(), true, ""},     {LanguagePanelTemplate(table), true, ""},
            {CommentPanelTemplate(), true, ""},    {ResultPanelTemplate(), true, ""},      {LevelClearPanelTemplate(), true, ""},
            {ContinuePanelTemplate(), true, ""},  {QuitPanelTemplate(), true, ""},
        };
    }();
    return regs;
}

// Panels are matched by template name, so repeated calls add nothing twice and a panel the manager
// already has under that name is kept. Without a running manager it returns before asking for the
// instance.
void EnsurePanelRegistrations() {
    if (!Tovrel::GuiManager::Exists()) return;
    Tovrel::GuiManager* gm = Tovrel::GuiManager::Instance();
    for (const auto& reg : PanelRegistrations()) {
        bool known = false;
        for (const auto& have : gm->registrations()) known |= have.tmpl && have.tmpl->name() == reg.tmpl->name();
        if (!known) gm->AddRegistration(reg);
    }
}

// Appends six trees to the caller's list, which then owns them; roots already in it stay in front.
void AddServiceRoots(std::vector<std::unique_ptr<Node>>& roots) {
    InstallSpriteLooks();
    screens::ConnectBackKey();
    screens::ConnectStore();
    ConnectAppPause();
    roots.push_back(framework_ui::MakeI18NRoot(Table(), "EN"));
    roots.push_back(CatalogueRoot());
    roots.push_back(SoundRoot());
    roots.push_back(EffectRoot());
    roots.push_back(framework_ui::MakeGuiManagerRoot(PanelRegistrations()));
    roots.push_back(framework_ui::MakeVConsoleRoot());
}

}  // namespace app::screens_ui
