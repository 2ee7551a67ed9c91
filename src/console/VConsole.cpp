#include "console/VConsole.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "i18n/CSVReader.h"
#include "platform/Log.h"

namespace Tovrel {

// Takes just the editor values. The template and the scroll window keep their defaults, so a
// copied console gets its template from its own OnAwake.
VConsole::VConsole(const VConsole& o)
    : ComponentT(o), itemText(o.itemText), list(o.list), panel(o.panel), showVConsole(o.showVConsole) {}

void VConsole::RemapReferences(const engine::CloneMap& m) {
    m.Remap(itemText);
    m.Remap(list);
    m.Remap(panel);
}

void VConsole::OnAwake() {
    if (engine::Node* item = itemText.get()) {
        item->SetActive(false);
        m_itemTemplate = item->Detach();
    }
    // One log path: every line of the platform log becomes a line here, coloured by level.
    m_logListener = platform::Log::AddListener([this](platform::LogLevel level, const std::string& line) {
        if (m_adding) return;  // a line logged while a line is added (a failing template) is not added again
        m_adding = true;
        AddText(line, level == platform::LogLevel::Error     ? kErrorColor
                      : level == platform::LogLevel::Warning ? kWarnColor
                                                             : kLogColor);
        m_adding = false;
    });
}

void VConsole::OnSingletonDestroy() {
    if (m_logListener) platform::Log::RemoveListener(m_logListener);
    m_logListener = 0;
}

// The documented calls write to the platform log; the console hears it like every other line.
void VConsole::VLog(const std::string& str) { platform::Log::Info(str); }
void VConsole::VWarn(const std::string& str) { platform::Log::Warning(str); }
void VConsole::VError(const std::string& str) { platform::Log::Error(str); }

void VConsole::AddText(const std::string& str, engine::Color color) {
    engine::Node* parent = list.get();
    engine::Engine* eng = engine::Engine::Current();
    if (!m_itemTemplate || !parent || !eng) return;
    // Only the newest lines stay: each is a node, and a long run logs tens of thousands.
    while (parent->childCount() >= kMaxLines) {
        engine::Node::DestroyImmediate(parent->GetChild(0));
        if (m_first > 0) --m_first;
        if (m_last > 0) --m_last;
    }
    engine::Node* line = eng->Instantiate(*m_itemTemplate, parent);
    line->SetActive(true);
    line->SetAsLastSibling();
    auto* label = line->GetComponent<engine::Text>();
    if (!label) label = line->GetComponentInChildren<engine::Text>(true);
    if (label) {
        label->SetText(str);
        label->SetColor(color);
    }
    // Scrolled back, the view stays on the lines being read.
    if (m_scrollBack > 0) ++m_scrollBack;
    ShowWindow();
}

size_t VConsole::VisibleLineCnt() const {
    const engine::Node* parent = list.get();
    if (!parent) return 0;
    auto* grid = parent->GetComponent<engine::GridLayoutGroup>();
    if (!grid || grid->cellSize.y <= 0) return parent->childCount();  // no layout: every line shows
    float h = parent->RectSize().y - grid->padding.top - grid->padding.bottom;
    float step = grid->cellSize.y + grid->spacing.y;
    // A column of n lines has n - 1 gaps, so one spacing is added before dividing. Height 100,
    // cells of 30 and spacing 5 give 105.001 / 35, so 3 lines; the 0.001 keeps an exact fit from
    // rounding down to 2.
    long fit = static_cast<long>(std::floor((h + grid->spacing.y + 0.001f) / step));
    return static_cast<size_t>(std::max(1L, fit));
}

// Clamps at both ends. With 20 lines and room for 8, the limit is 12: from 10, a scroll of 5 stops
// at 12 and one of -20 stops at 0.
void VConsole::ScrollBy(long lines) {
    const size_t n = LineCnt(), shown = std::min(n, VisibleLineCnt());
    const long most = static_cast<long>(n - shown);
    m_scrollBack = static_cast<size_t>(std::clamp(static_cast<long>(m_scrollBack) + lines, 0L, most));
    ShowWindow();
}

void VConsole::ShowWindow() {
    engine::Node* parent = list.get();
    if (!parent) return;
    const size_t n = parent->childCount(), shown = std::min(n, VisibleLineCnt());
    m_scrollBack = std::min(m_scrollBack, n - shown);
    // Counted back from the newest line: 20 lines, 8 shown and a scroll back of 5 give the window
    // [7, 15).
    const size_t last = n - m_scrollBack, first = last - shown;
    // Lines are only ever added at the end, so the only lines that can be shown outside the
    // new window are those of the old one and the line just added: a long log costs nothing.
    auto set = [&](size_t i) {
        // The old window may reach past the end of a list that has become shorter.
        if (i >= n) return;
        engine::Node* line = parent->GetChild(i);
        bool in = i >= first && i < last;
        if (line->activeSelf() != in) line->SetActive(in);
    };
    for (size_t i = m_first; i < m_last; ++i) set(i);
    for (size_t i = first; i < last; ++i) set(i);
    if (n > 0) set(n - 1);
    m_first = first;
    m_last = last;
}

void VConsole::OnBtnShow() {
    showVConsole = !showVConsole;
    if (engine::Node* p = panel.get()) p->SetActive(showVConsole);
}

void VConsole::OnBtnClear() {
    engine::Node* parent = list.get();
    // Reset even when there is no list, since the old indices would refer to lines that are gone.
    m_scrollBack = m_first = m_last = 0;
    if (!parent) return;
    // Taken out at once, so the next line is the only one even within this frame.
    while (parent->childCount() > 0) engine::Node::DestroyImmediate(parent->GetChild(parent->childCount() - 1));
}

size_t VConsole::LineCnt() const { return list ? list->childCount() : 0; }

// Drops the remainder of the previous drag, so each drag starts from zero.
void VConsoleScroll::OnBeginDrag(const engine::PointerEvent&) { m_carry = 0; }

void VConsoleScroll::OnDrag(const engine::PointerEvent& e) {
    if (!VConsole::Exists() || lineHeight <= 0) return;
    // Pulling the lines down (y grows upwards) brings older lines into view.
    m_carry -= e.delta.y;
    // The cast cuts towards zero, and the remainder stays in m_carry with its sign. With a line
    // height of 30, a move of -70 scrolls 2 lines and keeps 10; a further -20 completes the next
    // line.
    long lines = static_cast<long>(m_carry / lineHeight);
    if (lines == 0) return;
    m_carry -= static_cast<float>(lines) * lineHeight;
    VConsole::Instance()->ScrollBy(lines);
}

// Whether a control would take a press on this node: it or an ancestor handles pointers.
static bool TakenByControl(engine::Node* n) {
    for (; n; n = n->parent())
        for (auto& c : n->components()) {
            // A disabled handler does not block the corner, so a press over it still counts as a
            // tap.
            if (!c->enabled()) continue;
            engine::Component* p = c.get();
            if (dynamic_cast<engine::IPointerDownHandler*>(p) || dynamic_cast<engine::IPointerClickHandler*>(p) ||
                dynamic_cast<engine::IBeginDragHandler*>(p) || dynamic_cast<engine::IDragHandler*>(p))
                return true;
        }
    // A null node ends here too, so a press that hit nothing counts as a tap.
    return false;
}

void VConsoleTrigger::OnEnable() {
    auto* e = engine::Engine::Current();
    // A non-zero listener_ means the listener is already registered; a second one would count each
    // press twice.
    if (!e || listener_) return;
    // The listener holds a weak reference, so a press that arrives after the component is gone
    // does nothing.
    engine::WeakRef<VConsoleTrigger> self(this);
    listener_ = e->onPointerPressed.AddListener([self](int id, engine::Vec2 pos) {
        VConsoleTrigger* t = self.get();
        if (!t || !t->node() || !t->node()->activeInHierarchy() || !t->node()->ContainsScreenPoint(pos)) return;
        engine::Engine* eng = engine::Engine::Current();
        engine::PointerEvent ev;
        ev.pointerId = id;
        ev.position = ev.pressPosition = pos;
        ev.hitNode = eng ? eng->HitTest(pos) : nullptr;
        t->OnPointerDown(ev);
    });
}

void VConsoleTrigger::OnDisable() {
    if (auto* e = engine::Engine::Current(); e && listener_) e->onPointerPressed.RemoveListener(listener_);
    listener_ = 0;
}

void VConsoleTrigger::HideConsole() {
    if (engine::Node* n = vConsole.get()) n->SetActive(false);
    // OnBtnShow is a toggle, so it is called just while the panel is marked as shown; otherwise
    // hiding would open it.
    if (VConsole::Exists() && VConsole::Instance()->showVConsole) VConsole::Instance()->OnBtnShow();
}

void VConsoleTrigger::OnPointerDown(const engine::PointerEvent& e) {
    if (TakenByControl(e.hitNode)) {
        taps_.clear();
        m_clickCnt = 0;
        return;
    }
    engine::Engine* eng = engine::Engine::Current();
    double now = eng ? eng->unscaledTime() : 0;
    while (!taps_.empty() && now - taps_.front() > kWindow) taps_.pop_front();
    taps_.push_back(now);
    m_clickCnt = static_cast<int>(taps_.size());
    if (m_clickCnt < kTaps) return;
    taps_.clear();
    m_clickCnt = 0;
    engine::Node* n = vConsole.get();
    if (!n) return;
    if (n->activeSelf()) HideConsole();
    else n->SetActive(true);
}

std::function<void(std::function<void()>)>& Test::InitFirstAdNetworkHook() {
    // A static inside the function exists from the first call on, so another module can assign the
    // hook whatever the initialisation order.
    static std::function<void(std::function<void()>)> hook;
    return hook;
}

std::function<void()>& Test::ShowSampleBannerHook() {
    static std::function<void()> hook;
    return hook;
}

void Test::Start() {
    if (auto& init = InitFirstAdNetworkHook()) init([] {});
    else platform::Log::Info("[Test] ad networks not wired");
}

void Test::OnBtnCsv() {
    // Whatever standard exception the parsing or the lookup throws is logged here and does not
    // leave the button handler.
    try {
        CSVObject csv = CSVReader::Read(text);
        platform::Log::Info(CSVValueToString(csv.GetVal("EN", "Shape1")));
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Test] ") + e.what());
    }
}

void Test::OnBtnBanner() {
    if (auto& show = ShowSampleBannerHook()) show();
    else platform::Log::Info("[Test] ad networks not wired");
}

}  // namespace Tovrel
