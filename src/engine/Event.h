// A list of listeners, invoked in the order added (button clicks, value changes, the language event).
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    Event() = default;
    // Copies (node templates being instantiated) start without listeners: a listener
    // captures the object it was added for, never its copy.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    int AddListener(Fn f) {
        int id = next_++;
        items_.push_back({id, std::move(f)});
        return id;
    }
    void RemoveListener(int id) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].first == id) {
                items_.erase(items_.begin() + static_cast<long>(i));
                return;
            }
    }
    void RemoveAllListeners() { items_.clear(); }
    size_t Count() const { return items_.size(); }
    // A listener may add or remove listeners; the ones present at the call run.
    void Invoke(Args... args) const {
        auto copy = items_;
        for (auto& [id, f] : copy)
            if (f) f(args...);
    }

private:
    std::vector<std::pair<int, Fn>> items_;
    int next_ = 1;
};

}  // namespace engine
