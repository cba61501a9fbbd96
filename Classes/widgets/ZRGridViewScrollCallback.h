#pragma once
// Observer of the paged grid's scrolling: every offset change, and the end of
// every layout and snap. The two floats are the content offset. Mixed into
// owners as a further base; empty defaults.

class ZRGridViewScrollCallback {
  public:
    virtual void onScrolling(float x, float y) { (void)x, (void)y; }
    virtual void onScrollEnd(float x, float y) { (void)x, (void)y; }

  protected:
    virtual ~ZRGridViewScrollCallback() = default;
};
