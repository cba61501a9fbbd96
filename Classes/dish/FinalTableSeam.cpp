#include "dish/FinalTableSeam.h"

int FinalTableSeam::whichChoose = FinalTableSeam::kPancakes;
std::string FinalTableSeam::egg_Plate = FinalTableSeam::kStartPlate;
std::function<std::vector<int>()> FinalTableSeam::getHsv = [] { return std::vector<int>(); };
std::function<engine::Scene*()> FinalTableSeam::createChooseScene = [] {
    return static_cast<engine::Scene*>(nullptr);
};
