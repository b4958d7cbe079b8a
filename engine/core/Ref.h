#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Base of reference-counted objects. The count is not atomic: a Ref belongs to the main thread.
///
/// `create` hands out a plain pointer that stays valid until the end of the frame. To keep the object longer,
/// add it to a parent or hold it in a `RefPtr`.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() const { ++_references; }
    void release() const;
    unsigned getReferenceCount() const { return _references; }

    /// Expires just before the object is destroyed.
    std::weak_ptr<const void> getLifeline() const;

private:
    mutable unsigned _references = 0;
    mutable std::shared_ptr<const void> _lifeline;
};

/// Holds one reference. Converts to and from a plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object), _counted(object) {
        if (_counted) _counted->retain();
    }
    RefPtr(const RefPtr& other) : _object(other._object), _counted(other._counted) {
        if (_counted) _counted->retain();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(RefPtr&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _counted(std::exchange(other._counted, nullptr)) {}
    ~RefPtr() {
        if (_counted) _counted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
        return *this;
    }

    void reset() { *this = RefPtr(); }
    T* get() const { return _object; }
    operator T*() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }

private:
    T* _object = nullptr;
    const Ref* _counted = nullptr;  ///< The same object. Lets a header hold a RefPtr to a class that it only declares.
};

/// Reads as null once the object has gone. May be copied and dropped on any thread, but read only on the main one.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : _object(object) {
        if (object) _lifeline = object->getLifeline();
    }

    void reset() { *this = WeakPtr(); }
    T* get() const { return _lifeline.expired() ? nullptr : _object; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _lifeline;
};

/// Keeps `object` alive until the end of the frame.
void keepForFrame(const Ref* object);

/// Drops the frame's references. The director calls this last in every frame.
void drainAutoreleasePool();

template <class T>
T* autorelease(const RefPtr<T>& object) {
    keepForFrame(object.get());
    return object;
}

/// Passes the arguments to the constructor.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// Two-phase construction: passes the arguments to `init` and answers the autoreleased object, or null if it refused.
template <class T, class... Args>
T* create(Args&&... args) {
    const RefPtr<T> object = makeRef<T>();
    return object->init(std::forward<Args>(args)...) ? autorelease(object) : nullptr;
}

/// Wraps a callback that may outlive `owner`: it does nothing once the owner has gone, and holds it while it runs.
template <class Callback>
auto guarded(const Ref* owner, Callback callback) {
    return [weak = WeakPtr<const Ref>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (const RefPtr<const Ref> alive = weak.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
