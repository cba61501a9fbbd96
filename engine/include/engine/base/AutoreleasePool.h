#pragma once
// The one autorelease pool, drained at the end of every frame. Objects
// autoreleased while it drains wait for the next drain.

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
  public:
    static AutoreleasePool& instance();

    void addObject(Ref* obj);
    /// Releases every object added before this call.
    void drain();
    size_t size() const { return objects_.size(); }
    bool contains(const Ref* obj) const;

  private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

}  // namespace engine
