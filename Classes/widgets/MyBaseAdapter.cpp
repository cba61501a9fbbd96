/*
 * Turns a stored list of picture paths into buttons, a new one per request.
 */
#include "widgets/MyBaseAdapter.h"

#include "widgets/MyButton.h"

MyBaseAdapter* MyBaseAdapter::create(const std::vector<std::string>& paths) {
    return makeWithPaths<MyBaseAdapter>(paths);
}

EventSprite* MyBaseAdapter::getItem(int i) {
    // at() throws for an index outside the list; a negative one becomes huge in the cast and
    // throws too.
    return MyButton::create(filePath.at(size_t(i)));
}
