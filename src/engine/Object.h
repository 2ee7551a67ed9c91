// Base of nodes and components, and the weak handle that can tell when its target is gone.
// The game tests "does this node still exist" in many places; a WeakRef answers it safely.
#pragma once
#include <memory>

namespace engine {

class Object {
public:
    struct Life {
        Object* ptr = nullptr;
    };
    Object() : life_(std::make_shared<Life>(Life{this})) {}
    // A copy is a new object with its own life.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->ptr = nullptr; }
    const std::shared_ptr<Life>& life() const { return life_; }

private:
    std::shared_ptr<Life> life_;
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* p) : life_(p ? static_cast<const Object*>(p)->life() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& o) : WeakRef(static_cast<T*>(o.get())) {}

    T* get() const { return (life_ && life_->ptr) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { life_.reset(); ptr_ = nullptr; }
    // Identity of the target, even after it is gone (for bookkeeping only).
    const void* key() const { return life_.get(); }
    bool operator==(const WeakRef& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::shared_ptr<Object::Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
