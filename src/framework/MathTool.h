// Small numeric helpers: the value animation swaps its ends with SwapValue when it turns back.
#pragma once
#include <utility>

namespace Tovrel {

class MathTool {
public:
    template <class T>
    static void SwapValue(T& value1, T& value2) {
        T tmp = std::move(value1);
        value1 = std::move(value2);
        value2 = std::move(tmp);
    }
};

}  // namespace Tovrel
