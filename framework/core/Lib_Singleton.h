#pragma once

namespace Brelith {

/// The one instance of T, made on first use and never destroyed. T may derive from this, but need not.
template <class T>
class Lib_Singleton {
public:
    static T* getInstance() {
        static T* const instance = new T();
        return instance;
    }
};

}  // namespace Brelith
