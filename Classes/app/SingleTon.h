#pragma once
// One instance per type, built on first use and destroyed at process exit.
//
//   class Catalogue : public SingleTon<Catalogue> { ... };
//   Catalogue::getInstance()->lookup(...);

template <class T>
class SingleTon {
  public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }

  protected:
    SingleTon() = default;
    ~SingleTon() = default;
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
};
