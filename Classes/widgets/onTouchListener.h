#pragma once
// Owner interface of the bounded drag picture: the three touch phases with the
// picture and its tag. Mixed into owners as a further base; empty defaults.

namespace wbSprite {
class MoveSprite;
}

class onTouchListener {
  public:
    onTouchListener() = default;
    virtual void touchBegan(wbSprite::MoveSprite* sprite, int tag) { (void)sprite, (void)tag; }
    virtual void touchMoved(wbSprite::MoveSprite* sprite, int tag) { (void)sprite, (void)tag; }
    virtual void touchEnded(wbSprite::MoveSprite* sprite, int tag) { (void)sprite, (void)tag; }

  protected:
    virtual ~onTouchListener() = default;
};
