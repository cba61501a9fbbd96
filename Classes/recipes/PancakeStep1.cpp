#include "recipes/PancakeStep1.h"

#include "app/SceneWith.h"

engine::Scene* PancakeStep1::createScene() { return sceneWith<PancakeStep1>(); }

bool PancakeStep1::init() { return StepLayer::init(""); }
