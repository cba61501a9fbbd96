#pragma once
// Map<K, T*>: a key-ordered map of reference-counted objects that retains
// what it holds and releases it on erase, clear, replace and destruction.

#include <map>
#include <type_traits>
#include <vector>

namespace engine {

template <class K, class T>
class Map {
    static_assert(std::is_pointer_v<T>, "Map holds pointers to Ref objects");

  public:
    using const_iterator = typename std::map<K, T>::const_iterator;

    Map() = default;
    Map(const Map& o) : data_(o.data_) {
        for (auto& [k, v] : data_) v->retain();
    }
    Map(Map&& o) noexcept : data_(std::move(o.data_)) { o.data_.clear(); }
    Map& operator=(Map o) noexcept {
        data_.swap(o.data_);
        return *this;
    }
    ~Map() { clear(); }

    /// Stores the object under the key, releasing one stored there before.
    void insert(const K& key, T obj) {
        obj->retain();
        auto [it, added] = data_.emplace(key, obj);
        if (!added) {
            T old = it->second;
            it->second = obj;
            old->release();
        }
    }
    /// The object under the key, or null.
    T at(const K& key) const {
        auto it = data_.find(key);
        return it == data_.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return data_.count(key) != 0; }
    /// True when something was removed.
    bool erase(const K& key) {
        auto it = data_.find(key);
        if (it == data_.end()) return false;
        T obj = it->second;
        data_.erase(it);
        obj->release();
        return true;
    }
    void clear() {
        std::map<K, T> old;
        old.swap(data_);
        for (auto& [k, v] : old) v->release();
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(data_.size());
        for (auto& [k, v] : data_) out.push_back(k);
        return out;
    }
    size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }

    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }
    const_iterator find(const K& key) const { return data_.find(key); }

  private:
    std::map<K, T> data_;
};

}  // namespace engine
