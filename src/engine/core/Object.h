#pragma once
// Base of every engine object that others may point at without owning it.
// A weak handle can tell whether the object has been destroyed, so delayed calls,
// routines and tweens end quietly when the object they depend on is gone.

#include <memory>

namespace engine {

class ObjectHandle {
public:
    ObjectHandle() = default;
    // True while the object lives; a default handle is never alive.
    bool IsAlive() const {
        auto flag = alive_.lock();
        return flag && *flag;
    }
    bool IsDestroyed() const { return !IsAlive(); }

private:
    friend class Object;
    explicit ObjectHandle(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
    std::weak_ptr<bool> alive_;
};

class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    virtual ~Object() { *alive_ = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return ObjectHandle(alive_); }
    // True once the object is destroyed or scheduled for destruction at the frame end.
    bool IsDestroyed() const { return !*alive_; }

protected:
    // Called when destruction is scheduled: from then on handles report it destroyed.
    void MarkDestroyed() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

// A typed non-owning pointer that turns null once its object is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), handle_(object ? object->Handle() : ObjectHandle{}) {}
    T* Get() const { return handle_.IsAlive() ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const ObjectHandle& Handle() const { return handle_; }

private:
    T* object_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace engine
