/*
 * Each request to play passes through the switches before it reaches the engine, while stop, pause
 * and preload go straight on. The close, open and switch methods change the flags in memory and
 * save them at once, so the store follows each of these changes. The last requested music path is
 * kept apart from what is sounding, which lets the master switch start it again later.
 */
#include "app/AudioUtil.h"

#include "app/RandomHelpers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/Settings.h"

AudioUtil* AudioUtil::m_pAudioUtil = nullptr;

AudioUtil* AudioUtil::getInstance() {
    if (!m_pAudioUtil) {
        m_pAudioUtil = new AudioUtil();
        // Loaded here and not in the constructor, so the instance pointer is already set while the
        // switches are read.
        m_pAudioUtil->loadAudioConfig();
    }
    return m_pAudioUtil;
}

AudioUtil::AudioUtil() : m_audioEngine(engine::AudioEngine::getInstance()) {}

void AudioUtil::playBackGroundMusic(const std::string& path) {
    // Stored before the switches are tested, so a blocked request is not lost: with the master
    // switch off, a path asked for now is what switchAllAudio plays when it turns sound on. An
    // empty path clears the remembered one.
    m_currentMusic = path;
    if (!musicAllowed() || m_currentMusic.empty()) return;
    m_audioEngine.stopMusic();
    m_audioEngine.playMusic(m_currentMusic, true);
}

void AudioUtil::stopBackGroundMusic() {
    m_audioEngine.stopMusic();
}

void AudioUtil::pauseBackgroundMusic() {
    m_audioEngine.pauseMusic();
}

void AudioUtil::resumeBackgroundMusic() {
    if (musicAllowed()) m_audioEngine.resumeMusic();
}

void AudioUtil::preloadBackgroundMusic(const std::string& path) {
    m_audioEngine.preloadMusic(path);
}

unsigned AudioUtil::playEffect(const std::string& path, bool loop) {
    if (!effectsAllowed()) return kNoSound;
    return m_audioEngine.playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

unsigned AudioUtil::playEffectWithStop(const std::string& path, bool loop, unsigned oldId) {
    // Tested before the stop, so with effects off the old effect is not stopped here and the
    // caller gets kNoSound.
    if (!effectsAllowed()) return kNoSound;
    m_audioEngine.stopEffect(oldId);
    return playEffect(path, loop);
}

unsigned AudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
    if (paths.empty()) return kNoSound;
    // With three paths the range asked for is 0 to 2. The empty list has to be turned away first,
    // as its upper bound would be -1.
    const int index = randomInt(0, static_cast<int>(paths.size()) - 1);
    engine::log("================>index:%d", index);
    return playEffect(paths[index], false);
}

void AudioUtil::stopEffectBySoundId(unsigned id) {
    m_audioEngine.stopEffect(id);
}

void AudioUtil::stopAllEffect() {
    m_audioEngine.stopAllEffects();
}

void AudioUtil::preloadEffect(const std::string& path) {
    m_audioEngine.preloadEffect(path);
}

void AudioUtil::loadAudioConfig() {
    engine::Settings& store = engine::Settings::getInstance();
    m_allAudio = store.getBool(kAllAudioKey, true);
    m_bgMusic = store.getBool(kBgMusicKey, true);
    m_effectMusic = store.getBool(kEffectKey, true);
}

void AudioUtil::saveAudioConfig() {
    engine::Settings& store = engine::Settings::getInstance();
    store.setBool(kAllAudioKey, m_allAudio);
    store.setBool(kBgMusicKey, m_bgMusic);
    store.setBool(kEffectKey, m_effectMusic);
    // A failed write is only logged; the switches in memory keep their new values for this run.
    if (!store.flush()) engine::log("AudioUtil: the audio switches could not be written");
}

void AudioUtil::exitStopAndSaveConfig() {
    stopAllEffect();
    stopBackGroundMusic();
    saveAudioConfig();
}

void AudioUtil::closeBgMusic() {
    stopBackGroundMusic();
    m_bgMusic = false;
    saveAudioConfig();
}

void AudioUtil::closeAllEffect() {
    stopAllEffect();
    m_effectMusic = false;
    saveAudioConfig();
}

// Turns all three switches off, unlike switchAllAudio, which flips the master alone. After this
// call the master by itself brings no sound back; openAllAudio sets all three again.
void AudioUtil::closeAllAudio() {
    closeBgMusic();
    closeAllEffect();
    m_allAudio = false;
    saveAudioConfig();
}

// Only permits music. Nothing starts until playBackGroundMusic or resumeBackgroundMusic is called.
void AudioUtil::openBgMusic() {
    m_bgMusic = true;
    saveAudioConfig();
}

void AudioUtil::openAllEffect() {
    m_effectMusic = true;
    saveAudioConfig();
}

void AudioUtil::openAllAudio() {
    m_allAudio = true;
    openBgMusic();
    openAllEffect();
    saveAudioConfig();
}

void AudioUtil::switchAllAudio() {
    // Flipped first, because playBackGroundMusic tests the flag. The music restarts from its
    // beginning, and only if the music switch is on as well.
    m_allAudio = !m_allAudio;
    if (m_allAudio) {
        playBackGroundMusic(m_currentMusic);
    } else {
        stopBackGroundMusic();
        stopAllEffect();
    }
    saveAudioConfig();
}
