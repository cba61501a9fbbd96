#pragma once
// The juice recipe's model: the fruit catalogue "plist/fruitsPist.plist"
// (read once), the fruit the player chose, the queue of step screens still to
// come for it, the pictures, positions and tint each juice step needs, and the
// play-to-unlock progress of the fruits in the settings store.
//
// A fruit's number is its place in the catalogue's "names". Fruits 0 and 1 are
// always playable; the k-th finished juice unlocks fruit k + 1 (stored as a
// true flag under the fruit's name). Until the player picks, fruit 5 is the
// chosen one (the last fruit of a catalogue with fewer).
//
// The catalogue is part of the app's package. A missing fruit, record or key
// is logged and read as empty (no text, no list), so a broken package shows
// gaps instead of ending the game. Main thread only.

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/base/Vec2.h"

namespace engine {
class Sprite;
}

class BaseStepLayer;

class Fruit {
  public:
    /// The model, built (catalogue read, fruit 5 chosen) on the first call.
    static Fruit* getInstance();
    /// The single instance once built; null before.
    static Fruit* instance;

    /// Reads a catalogue anew, in place of the current one, and chooses the
    /// starting fruit; false (logged, no fruit chosen) when it holds no fruit names.
    bool readCatalogue(const std::string& file);

    /// Fruit number i becomes the chosen fruit and its step queue starts
    /// again from its first step; a number outside the catalogue keeps the
    /// current choice (logged).
    void setFruit(int i);
    const std::string& getFruitName() const { return m_fruitName; }
    int getFruitNumber() const { return m_fruitNumber; }
    int getFruitCount() const { return int(m_fruitNames.size()); }

    /// The layer of the next queued step (the name is consumed); null when the
    /// queue is empty or the step cannot be made.
    BaseStepLayer* getNextStepLayer();
    /// The step names still to come.
    const std::vector<std::string>& getStepQueue() const { return m_steps; }

    // ---- unlock progress ---------------------------------------------------
    bool getFruitEnable(int i) const;
    /// One more finished juice: the counter goes up, the next fruit unlocks.
    void unLockNextCurrent();
    /// The announcement picture of an unlock not yet announced (which it then
    /// records as announced), else "".
    std::string getUnlockPath();

    // ---- every fruit, in list order ----------------------------------------
    /// The playable or the locked list picture of every fruit, by its flags now.
    std::vector<std::string> getChoosePath() const;
    std::vector<std::string> getChooseParticles() const;

    // ---- the chosen fruit --------------------------------------------------
    std::string getFruitGameBgPath() const;
    engine::Vec2 getBasketPositon() const;
    std::vector<engine::Vec2> getOnTreePostions() const;
    std::vector<std::string> getOntreeBg() const;
    std::vector<std::string> getOntree() const;
    std::vector<std::string> getInListhPath() const;
    std::string getInBasketPath() const;
    std::string getShowBasketPath() const;
    std::string getDirtyPath() const;
    std::string getClearPath() const;
    std::vector<std::string> getCutPath() const;
    /// The broken-part kinds to repair, in catalogue order.
    std::vector<int> getRepairThingIndex() const;
    std::string getRepairBg() const;
    std::string getInbowlPath() const;
    std::string getInTubePath() const;
    /// Hue, saturation and brightness of the juice tint.
    std::vector<int> getHsv() const;

    /// Remembers a decoration sprite (not retained); null and repeats ignored.
    void addDec(engine::Sprite* sprite);
    const std::vector<engine::Sprite*>& getDecs() const { return m_decs; }

    static constexpr const char* kCatalogue = "plist/fruitsPist.plist";
    static constexpr const char* kPlayFirstKey = "playFirst";
    static constexpr int kStartingFruit = 5;
    /// Fruits with a number below this are always playable.
    static constexpr int kFreeFruits = 2;

  private:
    Fruit() = default;
    /// Empties the step queue and the decoration sprites.
    void clear();

    /// The name of fruit number i; "" (logged) outside the list.
    std::string nameOf(int i) const;
    /// The record of the named fruit; an empty map (logged) when it has none.
    const engine::ValueMap& recordOf(const std::string& name) const;
    /// The key of a record; the null value (logged) when missing.
    const engine::Value& field(const engine::ValueMap& record, const std::string& fruit,
                               const char* key) const;
    /// The key of the chosen record.
    const engine::Value& chosen(const char* key) const { return field(m_chosen, m_fruitName, key); }
    std::string chosenText(const char* key) const { return chosen(key).asString(); }
    std::vector<std::string> chosenTexts(const char* key) const;
    /// A picture or particle file named by the catalogue; "" (logged) for a
    /// name that would reach out of the assets.
    std::string fileNamed(const engine::Value& name) const;
    std::string chosenFile(const char* key) const { return fileNamed(chosen(key)); }
    std::vector<std::string> chosenFiles(const char* key) const;

    engine::ValueMap m_fruits;
    engine::ValueVector m_fruitNames;
    engine::ValueMap m_chosen;
    std::vector<std::string> m_steps;
    std::vector<engine::Sprite*> m_decs;
    std::string m_fruitName;
    int m_fruitNumber = -1;
    std::string m_catalogue;  // the file read, named in refusals
};
