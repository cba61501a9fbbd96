#pragma once
// The pancake frying step. Only its shared flag exists so far: the frying
// step's screen comes with the rest of the pancake recipe.

#include "app/StepLayer.h"

class PancakeStep3 : public StepLayer {
public:
    /// True while the pan's looping fry sound plays through LoopSound; read
    /// when the app goes to the background and comes back.
    static bool isplaying;
};
