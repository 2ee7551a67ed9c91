// The base of every panel (dialog): the parameters of the current showing, the lifecycle
// calls the panel manager makes, the four callback keys and the close button wiring.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Components.h"

namespace Tovrel {

using Action = std::function<void()>;

// One parameter value of any kind. Integers are kept as int, texts as std::string and
// argument-less callbacks returning nothing as Action, so a caller may write
// {"coin", 5}, {"title", "Hi"} or {"showCb", [] {...}} and the panel reads them back.
class PanelValue {
public:
    PanelValue() = default;
    template <class T, class D = std::decay_t<T>, std::enable_if_t<!std::is_same_v<D, PanelValue>, int> = 0>
    PanelValue(T&& v) {
        if constexpr (std::is_integral_v<D> && !std::is_same_v<D, bool>) {
            value_ = static_cast<int>(v);
        } else if constexpr (std::is_convertible_v<T, std::string> && !std::is_same_v<D, std::nullptr_t>) {
            value_ = std::string(std::forward<T>(v));
        } else if constexpr (std::is_invocable_v<D&>) {
            if constexpr (std::is_void_v<std::invoke_result_t<D&>>) value_ = Action(std::forward<T>(v));
            else value_ = D(std::forward<T>(v));
        } else {
            value_ = D(std::forward<T>(v));
        }
    }
    bool HasValue() const { return value_.has_value(); }
    template <class T>
    const T* Get() const { return std::any_cast<T>(&value_); }
    int ToInt(int fallback = 0) const { auto* p = Get<int>(); return p ? *p : fallback; }
    std::string ToString() const;  // a text, or an integer in decimal; "" otherwise
    const std::any& value() const { return value_; }

private:
    std::any value_;
};

using PanelParams = std::map<std::string, PanelValue>;

// Whatever answers a panel's request to close (the panel manager, its parent while open).
class IHideUiHandler {
public:
    virtual ~IHideUiHandler() = default;
    virtual void OnHideUi(const std::string& uiName) = 0;
};

class PanelBase : public engine::ComponentT<PanelBase> {
public:
    // Creation: a node "BtnClose" in the panel calls OnBtnClose; the node is scaled to the screen.
    void Awake() override;
    void Start() override {}

    virtual void OnShow(std::optional<PanelParams> param);
    virtual void OnHide();
    virtual void OnShowEnd();
    virtual void OnHideEnd();
    virtual void UpdateView() {}
    virtual void OnBtnClose();

    // The panel's name: its node's name with every "(Clone)" removed.
    std::string PanelName() const;
    const PanelParams& params() const { return m_params; }

protected:
    // Calls the callback stored under key, if there is one.
    void InvokeParam(const std::string& key);
    PanelParams m_params;
};

}  // namespace Tovrel
