#pragma once
// Weak references to engine objects. An object that derives from Tracked hands out Weak<T>
// handles; a handle reads as empty once its object has been deleted, never as a dangling pointer.
// A handle converts to a handle of a base class as a pointer does; to a handle of a derived
// class only when the object is one (checked at run time): otherwise the new handle is empty.

#include <memory>
#include <type_traits>

namespace eng {

class Tracked {
  public:
    Tracked() : anchor_(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) : anchor_(std::make_shared<char>(0)) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    const std::shared_ptr<char>& anchor() const { return anchor_; }

  private:
    std::shared_ptr<char> anchor_;
};

template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* obj) {  // NOLINT: implicit on purpose, like assigning a reference
        if (obj) {
            // Through the base, so that a type with its own anchor() can still be held.
            anchor_ = static_cast<const Tracked*>(obj)->anchor();
            ptr_ = obj;
        }
    }
    template <class U>
    Weak(const Weak<U>& other) : Weak(Convert(other.get())) {}

    T* get() const { return anchor_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

  private:
    template <class U>
    static T* Convert(U* obj) {
        if constexpr (std::is_convertible_v<U*, T*>)
            return obj;
        else
            return dynamic_cast<T*>(obj);
    }

    std::weak_ptr<char> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace eng
