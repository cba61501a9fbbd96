#pragma once
// An eat screen for the fried egg alone: the decorated egg ("temp.png") on a
// plate, moved left of the centre. The game eats its eggs on the final table
// instead; this screen is kept for a flow that eats the egg by itself.

#include <string>

#include "dish/EatLayer.h"

class EggEat : public EatLayer {
  public:
    /// Null when the eat layout cannot be loaded.
    static EggEat* create(const std::string& background, const std::string& cover, const std::string& plate);
    EggEat(const std::string& background, const std::string& cover, const std::string& plate);
};
