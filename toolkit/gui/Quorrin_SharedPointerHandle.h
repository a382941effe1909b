#pragma once

#include <memory>

namespace quorrin
{

/**
    A shared handle to an object that any holder can clear for all holders at once.

    It is a shared pointer to a shared pointer: copies of the handle share the inner
    pointer, so reset() through any copy makes every copy see no object. Whoever owns
    the object's lifetime keeps one handle and resets it when the object must go;
    everybody else keeps copies and tests get() for emptiness before use.
*/
template <typename T>
class SharedPointerHandle
{
public:
    /** Creates a handle that holds no object. */
    SharedPointerHandle()
        : inner (std::make_shared<std::shared_ptr<T>>())
    {
    }

    /** Creates a handle holding the given object. */
    explicit SharedPointerHandle (std::shared_ptr<T> object)
        : inner (std::make_shared<std::shared_ptr<T>> (std::move (object)))
    {
    }

    /** Returns the object, or an empty pointer once any copy has been reset. */
    std::shared_ptr<T> get() const { return *inner; }

    /** Clears the object for this handle and every copy of it. */
    void reset() { inner->reset(); }

private:
    std::shared_ptr<std::shared_ptr<T>> inner;
};

} // namespace quorrin
