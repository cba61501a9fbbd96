#pragma once
// What every ad unit holds: its delegate and one callback per event, and the
// rule by which an event reaches them: the callback, when set, then the
// delegate's operation, when set (failure texts and rewards passed on unchanged).

#include <functional>
#include <string>

template <class Delegate>
class AdUnit {
  public:
    Delegate* _delegate = nullptr;
    std::function<void()> _loadedCallback;
    std::function<void(const std::string&)> _loadFailedCallback;
    std::function<void()> _clickedCallback;
    std::function<void()> _expandedCallback;
    std::function<void()> _collapsedCallback;

  protected:
    template <class Callback, class Operation, class... Args>
    void notify(const Callback& callback, Operation operation, const Args&... args) {
        if (callback) callback(args...);
        if (_delegate) (_delegate->*operation)(args...);
    }
};
