// The developer console: every line of the platform log (the console's own calls included)
// becomes a coloured line on screen while a console exists. Ten presses on a hidden corner reveal it.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Components.h"
#include "framework/Singleton.h"
#include "platform/Format.h"

namespace Tovrel {

class VConsole : public engine::ComponentT<VConsole, SingletonComponent<VConsole>> {
public:
    static constexpr const char* kTypeName = "VConsole";
    static constexpr engine::Color kLogColor{0, 1, 0, 1};
    static constexpr engine::Color kWarnColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color kErrorColor{1, 0, 0, 1};
    // Lines kept on screen; older ones go (the platform log keeps every line).
    static constexpr size_t kMaxLines = 300;

    VConsole() = default;
    VConsole(const VConsole& o);

    // Editor values.
    engine::WeakRef<engine::Node> itemText;  // line template: a node with a text label
    engine::WeakRef<engine::Node> list;      // parent of the lines, in the order added
    engine::WeakRef<engine::Node> panel;     // shown or hidden by OnBtnShow
    bool showVConsole = false;

    // Usable before, after and without a console; never throws for the caller.
    static void VLog(const std::string& str);
    static void VWarn(const std::string& str);
    static void VError(const std::string& str);

    // With arguments, {0} and {1} are replaced first; a bare text is written as it stands.
    static void Log(const std::string& str) { VLog(str); }
    template <class A>
    static void Log(std::string_view str, A&& a) { VLog(platform::Format(str, std::forward<A>(a))); }
    template <class A, class B>
    static void Log(std::string_view str, A&& a, B&& b) { VLog(platform::Format(str, std::forward<A>(a), std::forward<B>(b))); }
    static void Warn(const std::string& str) { VWarn(str); }
    template <class A>
    static void Warn(std::string_view str, A&& a) { VWarn(platform::Format(str, std::forward<A>(a))); }
    template <class A, class B>
    static void Warn(std::string_view str, A&& a, B&& b) { VWarn(platform::Format(str, std::forward<A>(a), std::forward<B>(b))); }
    static void Error(const std::string& str) { VError(str); }
    template <class A>
    static void Error(std::string_view str, A&& a) { VError(platform::Format(str, std::forward<A>(a))); }
    template <class A, class B>
    static void Error(std::string_view str, A&& a, B&& b) { VError(platform::Format(str, std::forward<A>(a), std::forward<B>(b))); }

    void AddText(const std::string& str, engine::Color color);
    void OnBtnShow();
    void OnBtnClear();
    size_t LineCnt() const;

    // The panel shows the newest lines that fit the list; the rest are hidden, so nothing
    // spills out of the panel. Scrolling back shows older lines; a new line then keeps the
    // view where it is, and at the bottom the view follows the newest line.
    size_t VisibleLineCnt() const;  // how many lines the list holds at once
    size_t ScrollBack() const { return m_scrollBack; }  // lines hidden below the view
    void ScrollBy(long lines);  // positive: back to older lines

    void RemapReferences(const engine::CloneMap& m) override;

protected:
    void OnAwake() override;
    void OnSingletonDestroy() override;

private:
    void ShowWindow();

    // The line template, taken out of the tree so it never shows among the lines.
    std::shared_ptr<engine::Node> m_itemTemplate;
    size_t m_scrollBack = 0;
    size_t m_first = 0, m_last = 0;  // the lines shown: [m_first, m_last)
    int m_logListener = 0;
    bool m_adding = false;
};

// On the console's panel: a vertical drag scrolls the lines, one line per line height moved.
class VConsoleScroll : public engine::ComponentT<VConsoleScroll>, public engine::IBeginDragHandler,
                       public engine::IDragHandler {
public:
    float lineHeight = 30;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;

private:
    float m_carry = 0;  // drag not yet turned into whole lines
};

// A touch area: ten taps within three seconds in all show the console node, ten more
// hide it again. Watches presses inside its node's rect without taking them; a press that a
// control takes (the game screen's back button sits in this corner) is not a tap on the
// corner and starts the count again, so ordinary play never reveals the console.
class VConsoleTrigger : public engine::ComponentT<VConsoleTrigger> {
public:
    static constexpr int kTaps = 10;
    static constexpr double kWindow = 3.0;  // seconds from the first of the ten taps to the last, real time

    engine::WeakRef<engine::Node> vConsole;
    int m_clickCnt = 0;
    void OnPointerDown(const engine::PointerEvent& e);
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(vConsole); }
    // Hides the console node and the line panel with it.
    void HideConsole();

private:
    int listener_ = 0;
    std::deque<double> taps_;  // the times of the taps still inside the window
};

// The developer test screen: parse a translation table, show a sample banner.
class Test : public engine::ComponentT<Test> {
public:
    std::string text;  // editor value: a translation table

    // Wired by the ads module; until then the buttons only log that ads are not wired.
    // Initialises the first ad network; `done` runs when it is ready.
    static std::function<void(std::function<void()> done)>& InitFirstAdNetworkHook();
    // Creates a banner of the first ad network with its public sample id, standard size,
    // at the top of the screen, and loads it with an empty request.
    static std::function<void()>& ShowSampleBannerHook();

    void Start() override;
    void OnBtnCsv();
    void OnBtnBanner();
};

}  // namespace Tovrel
