/*
 * Loads the fruit catalogue and answers questions about it, mostly about the one chosen fruit.
 * readCatalogue fills the name list and the records, and setFruit copies one record into m_chosen
 * and refills the step queue from it; the getters for the chosen fruit then look up a key in that
 * copy. Lookups go through nameOf, recordOf and field, which log a gap and return something empty,
 * so callers need no checks of their own. Unlock progress lives outside the object, as two
 * counters in GameData and one flag per fruit name in Settings.
 */
#include "juice/Fruit.h"

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "juice/ClassCreat.h"
#include "juice/GameData.h"
#include "widgets/VelaHelper.h"

Fruit* Fruit::instance = nullptr;

namespace {
// recordOf returns a reference, so its empty answer must be an object that outlives the call.
const engine::ValueMap kNoRecord;

std::vector<std::string> textsOf(const engine::Value& list) {
    std::vector<std::string> texts;
    for (const engine::Value& v : list.asValueVector()) texts.push_back(v.asString());
    return texts;
}
}  // namespace

Fruit* Fruit::getInstance() {
    if (!instance) {
        // Never destroyed: screens may ask for the tint during static teardown.
        instance = new Fruit();
        // The result is dropped and the instance already exists, so a failed first read is not
        // tried again by later calls; the model then stays without fruits.
        instance->readCatalogue(kCatalogue);
    }
    return instance;
}

bool Fruit::readCatalogue(const std::string& file) {
    const engine::ValueMap root = engine::FileUtils::getInstance().readValueMap(file);
    // Set before the checks below: even a file without names replaces the previous catalogue,
    // leaving number -1, an empty name and an empty queue.
    m_catalogue = file;
    m_fruitNames = engine::valueAt(root, "names").asValueVector();
    m_fruits = engine::valueAt(root, "fruits").asValueMap();
    // A choice from an earlier catalogue means nothing in this one.
    m_fruitNumber = -1;
    m_fruitName.clear();
    m_chosen.clear();
    clear();
    if (m_fruitNames.empty()) {
        engine::log("Fruit: the catalogue %s names no fruits", file.c_str());
        return false;
    }
    // With 4 fruits in the file, the start moves from 5 to 3, the last valid number.
    int start = kStartingFruit;
    if (start >= getFruitCount()) {
        // A short catalogue: its last fruit stands in until the player picks.
        start = getFruitCount() - 1;
        engine::log("Fruit: the catalogue has %d fruits; fruit %d is the starting one", getFruitCount(),
                    start);
    }
    setFruit(start);
    return true;
}

std::string Fruit::nameOf(int i) const {
    if (i < 0 || size_t(i) >= m_fruitNames.size()) {
        engine::log("Fruit: no fruit number %d (the catalogue has %zu)", i, m_fruitNames.size());
        return "";
    }
    return m_fruitNames[size_t(i)].asString();
}

// The reference points into m_fruits and is good only until the next readCatalogue.
const engine::ValueMap& Fruit::recordOf(const std::string& name) const {
    auto it = m_fruits.find(name);
    if (it == m_fruits.end()) {
        engine::log("Fruit: the catalogue has no record for fruit \"%s\"", name.c_str());
        return kNoRecord;
    }
    return it->second.asValueMap();
}

const engine::Value& Fruit::field(const engine::ValueMap& record, const std::string& fruit,
                                  const char* key) const {
    auto it = record.find(key);
    if (it == record.end()) {
        engine::log("Fruit: fruit \"%s\" has no \"%s\"", fruit.c_str(), key);
        return engine::Value::Null;
    }
    return it->second;
}

std::vector<std::string> Fruit::chosenTexts(const char* key) const {
    return textsOf(chosen(key));
}

std::string Fruit::fileNamed(const engine::Value& name) const {
    return engine::FileUtils::getInstance().assetName(name.asString(), m_catalogue);
}

std::vector<std::string> Fruit::chosenFiles(const char* key) const {
    std::vector<std::string> files;
    for (const engine::Value& v : chosen(key).asValueVector()) files.push_back(fileNamed(v));
    return files;
}

// Choosing the current fruit again is not a no-op: the step queue is refilled from the start and
// the remembered decorations are dropped.
void Fruit::setFruit(int i) {
    if (i < 0 || i >= getFruitCount()) {
        engine::log("Fruit: no fruit number %d (the catalogue has %d); fruit %d stays chosen", i,
                    getFruitCount(), m_fruitNumber);
        return;
    }
    m_fruitNumber = i;
    m_fruitName = nameOf(i);
    m_chosen = m_fruitName.empty() ? kNoRecord : recordOf(m_fruitName);
    clear();
    // An empty record has been logged already; skipping the lookup avoids a second message about
    // the missing steps.
    if (!m_chosen.empty()) m_steps = chosenTexts("StepClasses");
}

void Fruit::clear() {
    m_steps.clear();
    m_decs.clear();
}

BaseStepLayer* Fruit::getNextStepLayer() {
    if (m_steps.empty()) return nullptr;
    // Copied, not referenced, since the erase below destroys the front element. The name is used
    // up even if no layer can be made from it, so the next call moves on to the following step.
    const std::string name = m_steps.front();
    m_steps.erase(m_steps.begin());
    return ClassCreat::createStepByName(name.c_str());
}

bool Fruit::getFruitEnable(int i) const {
    // The free fruits need no stored flag. A negative number falls through to nameOf, which logs
    // it and yields an empty name, so the answer is false.
    if (i >= 0 && i < kFreeFruits) return true;
    const std::string name = nameOf(i);
    return !name.empty() && engine::Settings::getInstance().getBool(name, false);
}

void Fruit::unLockNextCurrent() {
    const int current = GameData::getCurentUnlockStep();
    // Saturates instead of overflowing; past the last fruit the value only counts.
    const int n = current == INT_MAX ? current : current + 1;
    GameData::setData(GameData::kCurentUnlockStepKey, n);
    engine::Settings& settings = engine::Settings::getInstance();
    // The cast turns a negative counter into a huge number, so one comparison rejects both ends. A
    // counter of 1 becomes 2 here and sets the flag of the fruit at index 2.
    if (unsigned(n) < m_fruitNames.size()) settings.setBool(m_fruitNames[size_t(n)].asString(), true);
    settings.flush();
}

std::string Fruit::getUnlockPath() {
    std::string path;
    const int cur = GameData::getCurentUnlockStep();
    const int pre = GameData::getPreUnlockStep();
    engine::log("curen%d", cur);
    engine::log("preStep%d", pre);
    if (pre < cur) {
        // Moved up before the picture is looked up, so an unlock counts as announced even if it
        // has no picture. Only the newest one is reported: with 2 announced and the counter at 4,
        // fruit 4 is returned and fruit 3 is passed over.
        GameData::setData(GameData::kPreUnlockStepKey, cur);
        if (cur >= 0 && size_t(cur) < m_fruitNames.size()) {
            const std::string name = nameOf(cur);
            path = fileNamed(field(recordOf(name), name, "happyParticlePng"));
        }
        engine::log("path:%s", path.c_str());
    }
    return path;
}

std::vector<std::string> Fruit::getChoosePath() const {
    std::vector<std::string> paths;
    for (int i = 0; i < getFruitCount(); ++i) {
        const std::string name = nameOf(i);
        const char* key = getFruitEnable(i) ? "choosePath" : "chooseUnenalePath";
        // One entry is added per fruit even if its record or key is missing, so an index in the
        // result stays equal to the fruit number.
        paths.push_back(fileNamed(field(recordOf(name), name, key)));
        engine::log("path;;%s", paths.back().c_str());
    }
    return paths;
}

std::vector<std::string> Fruit::getChooseParticles() const {
    std::vector<std::string> particles;
    for (int i = 0; i < getFruitCount(); ++i) {
        const std::string name = nameOf(i);
        particles.push_back(fileNamed(field(recordOf(name), name, "chooseParticle")));
    }
    return particles;
}

std::string Fruit::getFruitGameBgPath() const {
    return chosenFile("fruitGameBgPath");
}

engine::Vec2 Fruit::getBasketPositon() const {
    return VelaHelper::stringToPoint(chosenText("basketPosition"), ",");
}

std::vector<engine::Vec2> Fruit::getOnTreePostions() const {
    return VelaHelper::stringToPoints(chosenText("onTreeVecs"));
}

std::vector<std::string> Fruit::getOntreeBg() const {
    return chosenFiles("onTreeBg");
}

std::vector<std::string> Fruit::getOntree() const {
    return chosenFiles("onTree");
}

std::vector<std::string> Fruit::getInListhPath() const {
    return chosenFiles("inListPath");
}

std::string Fruit::getInBasketPath() const {
    return chosenFile("inBasketPath");
}

std::string Fruit::getShowBasketPath() const {
    return chosenFile("showBasketPath");
}

std::string Fruit::getDirtyPath() const {
    return chosenFile("dirtyPath");
}

std::string Fruit::getClearPath() const {
    return chosenFile("clearPath");
}

std::vector<std::string> Fruit::getCutPath() const {
    return chosenFiles("cutPaths");
}

std::vector<int> Fruit::getRepairThingIndex() const {
    std::vector<int> kinds;
    for (const engine::Value& v : chosen("repairThingIndex").asValueVector()) kinds.push_back(v.asInt());
    return kinds;
}

std::string Fruit::getRepairBg() const {
    return chosenFile("repairBg");
}

std::string Fruit::getInbowlPath() const {
    return chosenFile("inbowPath");
}

std::string Fruit::getInTubePath() const {
    return chosenFile("incupPath");
}

std::vector<int> Fruit::getHsv() const {
    return VelaHelper::stringToInt(chosenText("hsv"), ",");
}

void Fruit::addDec(engine::Sprite* sprite) {
    // The list holds bare pointers and drops them only when a fruit is chosen or a catalogue is
    // read, so a sprite must not be used through it after its destruction.
    if (!sprite || std::find(m_decs.begin(), m_decs.end(), sprite) != m_decs.end()) return;
    m_decs.push_back(sprite);
}
