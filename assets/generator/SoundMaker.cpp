#include "SoundMaker.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

uint32_t hashOf(const std::string& text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    // Mixed again, so names alike in their last letters differ in every bit.
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    return h ^ (h >> 16);
}

double semitones(double base, int steps) {
    return base * std::pow(2.0, steps / 12.0);
}

// The root, its third (major or minor by the name) and its fifth, in Hz.
std::vector<double> chordOf(const std::string& name) {
    const double root = SoundMaker::rootFrequency(name);
    const int third = (hashOf(name) >> 8) & 1 ? 4 : 3;
    return {root, semitones(root, third), semitones(root, 7)};
}

// Adds the tones over [from, from + count) with a gain envelope.
void addTones(std::vector<float>& out, size_t from, size_t count, const std::vector<double>& tones,
              bool fade) {
    const float each = 0.3f / float(tones.size());  // room for a few sounds at once
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / SoundMaker::kRate;
        double gain = each;
        if (fade) {
            const double attack = std::min(1.0, t / 0.005);
            const double left = double(count - i) / double(count);
            gain *= attack * left * left;
        }
        double v = 0;
        for (double f : tones) v += std::sin(2 * kPi * f * t);
        out[from + i] += float(gain * v);
    }
}

void quiet(const char*, va_list) {}

}  // namespace

double SoundMaker::rootFrequency(const std::string& name) {
    // Anywhere in two octaves, in steps of a cent: no two names sound alike.
    return 110.0 * std::pow(2.0, double(hashOf(name) % 2400) / 1200);
}

std::vector<float> SoundMaker::samples(const std::string& name, SoundStyle style) {
    std::vector<double> chord = chordOf(name);
    std::vector<float> out;
    switch (style) {
        case SoundStyle::Tone: {
            out.assign(size_t(kToneSeconds * kRate), 0.0f);
            for (double& f : chord) f *= 2;  // an octave up: short cues sound brighter
            addTones(out, 0, out.size(), chord, true);
            break;
        }
        case SoundStyle::Loop: {
            // Whole cycles in the loop's length: whole hertz in one second,
            // so the end joins the start without a click.
            out.assign(size_t(kLoopSeconds * kRate), 0.0f);
            for (double& f : chord) f = std::round(f * kLoopSeconds) / kLoopSeconds;
            addTones(out, 0, out.size(), chord, false);
            break;
        }
        case SoundStyle::Music: {
            // Up and down the chord and the octave, one fading note each.
            const int steps[kTuneNotes] = {0, 4, 7, 12, 7, 4, 7, 0};
            const size_t note = size_t(kNoteSeconds * kRate);
            out.assign(note * kTuneNotes, 0.0f);
            const int third = (hashOf(name) >> 8) & 1 ? 4 : 3;
            for (int n = 0; n < kTuneNotes; ++n) {
                const int step = steps[n] == 4 ? third : steps[n];
                addTones(out, note * n, note, {semitones(chord[0] * 2, step)}, true);
            }
            break;
        }
    }
    return out;
}

std::vector<uint8_t> SoundMaker::encode(const std::vector<float>& samples) {
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) return {};
    lame_set_errorf(lame.get(), quiet);
    lame_set_debugf(lame.get(), quiet);
    lame_set_msgf(lame.get(), quiet);
    lame_set_in_samplerate(lame.get(), kRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), 64);
    lame_set_quality(lame.get(), 5);
    // The gapless tag: the decoder cuts the encoder's delay and padding.
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) return {};

    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = short(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    std::vector<uint8_t> out(pcm.size() * 5 / 4 + 7200 + 2880);
    const int body =
        lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    if (body < 0) return {};
    const int tail = lame_encode_flush(lame.get(), out.data() + body, int(out.size()) - body);
    if (tail < 0) return {};
    out.resize(size_t(body + tail));
    // The first frame was written as a placeholder for the tag.
    uint8_t tag[2880];
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize == 0 || tagSize > out.size()) return {};
    std::memcpy(out.data(), tag, tagSize);
    return out;
}

}  // namespace assets
