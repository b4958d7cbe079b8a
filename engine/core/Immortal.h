#pragma once

#include <new>
#include <utility>

namespace engine {

/// A static object that is never destroyed, so that nothing depends on the order of destruction at exit:
///
///     Store& Store::shared() {
///         static Immortal<Store> instance;
///         return *instance;
///     }
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : _object(new (_storage) T(std::forward<Args>(args)...)) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T* get() { return _object; }
    T* operator->() { return _object; }
    T& operator*() { return *_object; }

private:
    alignas(T) unsigned char _storage[sizeof(T)];
    T* _object;
};

}  // namespace engine
