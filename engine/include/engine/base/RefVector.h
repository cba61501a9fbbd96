/*
 * Keeps one reference for each stored slot, so an object held twice is retained twice. Adding
 * retains, removing releases, and moves or swaps hand the references over without touching the
 * counts. Methods that drop an object first bring the array into its final state and release
 * afterwards, because a release can delete the object and run its destructor. Stored pointers must
 * not be null, since they are dereferenced without a check.
 */
#pragma once
// Vector<T*>: a vector of reference-counted objects that retains what it holds
// and releases it on erase, clear, replace and destruction.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

template <class T>
class Vector {
    static_assert(std::is_pointer_v<T>, "Vector holds pointers to Ref objects");

  public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(const Vector& o) : data_(o.data_) { retainAll(); }
    Vector(Vector&& o) noexcept : data_(std::move(o.data_)) { o.data_.clear(); }
    // The copy retains the new elements before the swap; the old ones then sit in the local copy,
    // whose destructor releases them. Objects held by both vectors therefore never drop to zero in
    // between.
    Vector& operator=(const Vector& o) {
        if (this != &o) {
            Vector copy(o);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        // Without this check a self-move would clear the vector and lose its own elements.
        if (this != &o) {
            clear();
            data_ = std::move(o.data_);
            o.data_.clear();
        }
        return *this;
    }
    ~Vector() { clear(); }

    void pushBack(T obj) {
        obj->retain();
        data_.push_back(obj);
    }
    // The index may be at most size(); size() itself appends.
    void insert(size_t index, T obj) {
        obj->retain();
        data_.insert(data_.begin() + static_cast<std::ptrdiff_t>(index), obj);
    }
    /// Removes the element at index (no-op when out of range).
    void erase(size_t index) {
        if (index >= data_.size()) return;
        T obj = data_[index];
        data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(index));
        obj->release();
    }
    /// Removes the first occurrence (or every one); true when something went.
    bool eraseObject(T obj, bool all = false) {
        bool removed = false;
        // The index stays put after a removal because the next element slides into its place:
        // erasing every a from {a, a, b} removes at 0 twice, then steps past b.
        for (size_t i = 0; i < data_.size();) {
            if (data_[i] == obj) {
                erase(i);
                removed = true;
                if (!all) break;
            } else {
                ++i;
            }
        }
        return removed;
    }
    void clear() {
        // Swapping into a local first means that code run by a release sees an empty vector, not
        // one being iterated.
        std::vector<T> old;
        old.swap(data_);
        for (T obj : old) obj->release();
    }
    void replace(size_t index, T obj) {
        if (index >= data_.size()) return;
        // Retaining before the release keeps the object alive when it replaces itself and this
        // slot held its last reference.
        obj->retain();
        T old = data_[index];
        data_[index] = obj;
        old->release();
    }
    void swap(Vector& o) noexcept { data_.swap(o.data_); }

    T at(size_t index) const { return index < data_.size() ? data_[index] : nullptr; }
    T front() const { return data_.empty() ? nullptr : data_.front(); }
    T back() const { return data_.empty() ? nullptr : data_.back(); }
    size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    bool contains(T obj) const { return std::find(data_.begin(), data_.end(), obj) != data_.end(); }
    /// Index of the first occurrence, or -1.
    long getIndex(T obj) const {
        auto it = std::find(data_.begin(), data_.end(), obj);
        return it == data_.end() ? -1 : static_cast<long>(it - data_.begin());
    }
    void reserve(size_t n) { data_.reserve(n); }
    /// The raw pointers, for stable-sorting in place (no ownership change).
    std::vector<T>& raw() { return data_; }
    const std::vector<T>& raw() const { return data_; }

    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }

  private:
    // For the copy constructor, whose copied pointers do not yet own a reference.
    void retainAll() {
        for (T obj : data_) obj->retain();
    }
    std::vector<T> data_;
};

}  // namespace engine
