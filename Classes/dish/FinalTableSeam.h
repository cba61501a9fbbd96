#pragma once
// What the final table reads of screens that are not in the game yet: the
// recipe choice (which dish this play-through made, and the choice scene the
// final eat screen opens) and the egg decoration's plate. Each member stands for the value of the same name
// there and starts as that one does; once those screens exist, the final table reads them directly and this
// goes.

#include <functional>
#include <string>

namespace engine {
class Scene;
}

struct FinalTableSeam {
    /// The dish of this play-through: 0 eggs, 1 juice, 2 pancakes.
    static int whichChoose;
    /// The plate chosen on the egg decoration screen.
    static std::string egg_Plate;
    /// A new recipe choice scene (autoreleased), or null.
    static std::function<engine::Scene*()> createChooseScene;

    static constexpr int kEggs = 0;
    static constexpr int kJuice = 1;
    static constexpr int kPancakes = 2;
    static constexpr const char* kStartPlate = "pancake/2/plate1.png";
};
