#pragma once
// The adapter of a MyScollView: a list of picture paths, one item each, and
// the callback told when an item is tapped (item, its index, the list).

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class EventSprite;
class MyScollView;

class MyBaseAdapter : public engine::Ref {
  public:
    using ItemClick = std::function<void(EventSprite* item, int index, MyScollView* list)>;

    /// A new adapter over the paths (autoreleased).
    static MyBaseAdapter* create(const std::vector<std::string>& paths);

    MyBaseAdapter() = default;
    ~MyBaseAdapter() override = default;

    /// A new MyButton of picture i (texture cache); null when not loadable.
    virtual EventSprite* getItem(int i);
    virtual void setItemClick(const ItemClick& callback) { itemClick = callback; }
    virtual ItemClick getItemClick() { return itemClick; }
    virtual void setMyScollView(MyScollView* list) { myScollView = list; }

    int getCount() const { return int(filePath.size()); }
    std::vector<std::string> getFilePath() const { return filePath; }
    MyScollView* getMyScollView() const { return myScollView; }

  protected:
    /// The create() idiom for adapters over a list of paths.
    template <class T>
    static T* makeWithPaths(const std::vector<std::string>& paths) {
        return engine::createObject<T>([&](T* a) {
            a->filePath = paths;
            return true;
        });
    }

    std::vector<std::string> filePath;
    ItemClick itemClick;
    MyScollView* myScollView = nullptr;  // not retained
};
