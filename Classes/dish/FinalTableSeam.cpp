/*
 * Sets the starting values: pancakes, the start plate and a maker returning no scene.
 */
#include "dish/FinalTableSeam.h"

int FinalTableSeam::whichChoose = FinalTableSeam::kPancakes;
std::string FinalTableSeam::egg_Plate = FinalTableSeam::kStartPlate;
std::function<engine::Scene*()> FinalTableSeam::createChooseScene = [] {
    return static_cast<engine::Scene*>(nullptr);
};
