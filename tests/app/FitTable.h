#pragma once
// Frames and the fit they give, bit for bit: the real design size and the
// layout's offset (single precision, each product taken before its division),
// and the four lines the second fit writes at launch. The values were worked
// out by hand from the fit's steps and written down as exact floats.

#include <string>
#include <vector>

#include "engine/base/Size.h"

struct FitCase {
    engine::Size frame, real, offset;
    std::vector<std::string> logLines;
};

inline const std::vector<FitCase>& fitCases() {
    static const std::vector<FitCase> cases{
        // 4:3, full height
        {{2048, 1536},
         {0x1p+10f, 0x1.8p+9f},
         {0x1p+5f, 0x1p+6f},
         {"reW = 1080.000000", "reH = 720.000000", "x = 60.000000", "y = 40.000000"}},
        // the area's own ratio: nothing cut
        {{1136, 768},
         {0x1.1cp+10f, 0x1.8p+9f},
         {0x1.6p+6f, 0x1p+6f},
         {"reW = 973.521179", "reH = 649.014160", "x = 6.760590", "y = 4.507080"}},
        // 16:10: 1136 x 710
        {{2560, 1600},
         {0x1.1cp+10f, 0x1.63p+9f},
         {0x1.6p+6f, 0x1.18p+5f},
         {"reW = 1024.000000", "reH = 682.666687", "x = 32.000000", "y = 21.333344"}},
        // 16:9: 1136 x 638.999939, the layout cut a little
        {{1920, 1080},
         {0x1.1cp+10f, 0x1.3f7ffep+9f},
         {0x1.6p+6f, -0x1.0004p-1f},
         {"reW = 1137.777832", "reH = 758.518555", "x = 88.888916", "y = 59.259277"}},
        // 3:2: 1136 x 757.333252
        {{960, 640},
         {0x1.1cp+10f, 0x1.7aaaa8p+9f},
         {0x1.6p+6f, 0x1.d5554p+5f},
         {"reW = 960.000000", "reH = 640.000000", "x = 0.000000", "y = 0.000000"}},
        // a tall phone on its side: 1136 x 524.630493
        {{2436, 1125},
         {0x1.1cp+10f, 0x1.0650b4p+9f},
         {0x1.6p+6f, -0x1.cd7a6p+5f},
         {"reW = 1385.813232", "reH = 923.875488", "x = 212.906616", "y = 141.937744"}},
        // portrait: 480.000031 x 768, the layout wider than the area
        {{800, 1280},
         {0x1.e00002p+8f, 0x1.8p+9f},
         {-0x1.dffffep+7f, 0x1p+6f},
         {"reW = 2304.000000", "reH = 1536.000000", "x = 672.000000", "y = 448.000000"}},
        // 20:9: 1136 x 511.199982
        {{2400, 1080},
         {0x1.1cp+10f, 0x1.ff3332p+8f},
         {0x1.6p+6f, -0x1.01999cp+6f},
         {"reW = 1422.222168", "reH = 948.148132", "x = 231.111084", "y = 154.074066"}},
        // 1136 x 638.680664
        {{1334, 750},
         {0x1.1cp+10f, 0x1.3f572p+9f},
         {0x1.6p+6f, -0x1.51cp-1f},
         {"reW = 1138.346680", "reH = 758.897766", "x = 89.173340", "y = 59.448883"}},
    };
    return cases;
}
