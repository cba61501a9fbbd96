/*
 * Lets the base adapter build the picture button and adds only its index as tag, passing null on.
 */
#include "juice/chooseAdapter.h"

#include "widgets/EventSprite.h"

chooseAdapter* chooseAdapter::create(const std::vector<std::string>& pictures) {
    return makeWithPaths<chooseAdapter>(pictures);
}

EventSprite* chooseAdapter::getItem(int i) {
    EventSprite* item = MyBaseAdapter::getItem(i);
    if (item) item->setTag(i);
    return item;
}
