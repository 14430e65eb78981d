/*
 * Turns a JSON table of cues into mono 16-bit WAV files. ParseCueTable validates the text,
 * RenderCue mixes a cue's notes into samples, EncodeWav wraps them in a header, and RenderCueTable
 * runs the last two for each cue. RenderCue relies on the limits checked in parsing, such as
 * positive note lengths and frequencies.
 */
#include "platform/audio/cue_synth.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace platform::audio {

namespace {

// Latest second at which a note may end: a start of 59 with a length of 2 is refused, since 61
// exceeds 60.
constexpr float MaxCueSeconds = 60.0f;

Wave ParseWave(const std::string& name, const std::string& key)
{
    if (name == "sine") {
        return Wave::Sine;
    }
    if (name == "triangle") {
        return Wave::Triangle;
    }
    if (name == "square") {
        return Wave::Square;
    }
    if (name == "noise") {
        return Wave::Noise;
    }
    throw std::runtime_error("Cue \"" + key + "\": unknown wave \"" + name + "\"");
}

float Oscillator(Wave wave, double phase)
{
    // Only the fraction of the phase matters: 2.75 gives 0.75, three quarters through a cycle.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
    case Wave::Triangle:
        // Rises from -1 at 0 to 1 at 0.5, then falls back: 0.25 and 0.75 both give 0.
        return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
    case Wave::Square:
        return cycle < 0.5 ? 0.5f : -0.5f; // squares sound loud: half height
    case Wave::Noise:
        break;
    }
    return 0.0f;
}

// Linear attack, then a gentle exponential decay that reaches silence over the release at the note's end.
float Envelope(const Cue& cue, float t, float length)
{
    if (t < 0 || t >= length) {
        return 0.0f;
    }
    // The decay starts with the note, under the attack too, and reaches only exp(-2), about 0.135,
    // by the end; the release ramp takes it to zero. Attack and release multiply where they
    // overlap in a short note.
    float gain = std::exp(-2.0f * t / std::max(length, 0.001f));
    if (cue.attack > 0 && t < cue.attack) {
        gain *= t / cue.attack;
    }
    const float untilEnd = length - t;
    if (cue.release > 0 && untilEnd < cue.release) {
        gain *= untilEnd / cue.release;
    }
    return gain;
}

} // namespace

CueTable ParseCueTable(std::string_view text)
{
    const auto json = nlohmann::json::parse(text);
    CueTable table;
    table.sampleRate = json.value("SampleRate", 22050);
    if (table.sampleRate < 8000 || table.sampleRate > 96000) {
        throw std::runtime_error("The cue table's sample rate is out of range");
    }
    for (const auto& item : json.at("Cues")) {
        Cue cue;
        cue.key = item.at("Key").get<std::string>();
        cue.wave = ParseWave(item.value("Wave", std::string("sine")), cue.key);
        cue.volume = item.value("Volume", cue.volume);
        cue.attack = item.value("Attack", cue.attack);
        cue.release = item.value("Release", cue.release);
        cue.loop = item.value("Loop", false);
        cue.length = item.value("Length", 0.0f);
        for (const auto& note : item.at("Notes")) {
            cue.notes.push_back({note.at(0).get<float>(), note.at(1).get<float>(), note.at(2).get<float>()});
        }
        // One bad note rejects the whole table, as the throw below leaves the function. A loop
        // must state its length; other cues may leave it at 0 and have it derived from their
        // notes.
        const bool bad =
            cue.key.empty() || cue.notes.empty() || cue.volume <= 0 || cue.volume > 1 ||
            std::any_of(cue.notes.begin(), cue.notes.end(), [](const CueNote& n) {
                return n.start < 0 || n.length <= 0 || n.frequency <= 0 || n.start + n.length > MaxCueSeconds;
            });
        if (bad || (cue.loop && cue.length <= 0)) {
            throw std::runtime_error("Cue \"" + cue.key + "\" has no playable notes");
        }
        table.cues.push_back(std::move(cue));
    }
    return table;
}

std::vector<std::int16_t> RenderCue(const Cue& cue, int sampleRate)
{
    float length = cue.length;
    if (length <= 0) {
        // Without a set length the cue lasts until its latest note end: notes at 0 for 0.5 and at
        // 0.25 for 0.5 give 0.75 seconds.
        for (const auto& note : cue.notes) {
            length = std::max(length, note.start + note.length);
        }
    }
    const auto count = static_cast<std::size_t>(std::ceil(length * static_cast<float>(sampleRate)));
    std::vector<float> mix(count, 0.0f);
    // The fixed seed makes each render of a cue give the same noise. The state runs on from note
    // to note.
    std::uint32_t noise = 0x9E3779B9u;
    for (const auto& note : cue.notes) {
        const auto first = static_cast<std::size_t>(note.start * static_cast<float>(sampleRate));
        const auto frames = static_cast<std::size_t>(note.length * static_cast<float>(sampleRate));
        // Noise through a one-pole low-pass: the note's frequency sets how bright it is.
        const float smoothing =
            1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * note.frequency / static_cast<float>(sampleRate));
        float filtered = 0.0f;
        for (std::size_t i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
            float value = 0.0f;
            if (cue.wave == Wave::Noise) {
                noise = noise * 1664525u + 1013904223u;
                // The top 24 bits divided by 2^23 span 0 to just under 2, so the result lies from
                // -1 to just under 1.
                const float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
                filtered += smoothing * (white - filtered);
                value = filtered * 2.0f;
            } else {
                value = Oscillator(cue.wave, static_cast<double>(note.frequency) * t);
            }
            std::size_t at = first + i;
            if (at >= count) {
                if (!cue.loop) {
                    break;
                }
                // At 8000 Hz, a one-second loop with a note at 0.75 for 0.5 starts at 6000; index
                // 8000 wraps to 0 and the last, 9999, to 1999.
                at %= count; // a loop's tail sounds over its start
            }
            mix[at] += value * Envelope(cue, t, note.length);
        }
    }
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Overlapping notes add up and can pass full scale: a mix of 2.5 at volume 0.5 gives 1.25,
        // clamped to 1 and stored as 32767. Without the clamp the 16-bit cast would overflow.
        const float v = std::clamp(mix[i] * cue.volume, -1.0f, 1.0f);
        samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return samples;
}

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate)
{
    std::string out;
    // Bytes go out lowest first by shifting, as WAV requires, whatever the byte order of the host.
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    const auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. Three
    // samples give 6 data bytes, a size of 42 and a file of 50 bytes.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes per sample. This, the 2 and the 16 below must
    // change together with the sample format.
    put32(static_cast<std::uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    for (const std::int16_t s : samples) {
        put16(static_cast<std::uint16_t>(s));
    }
    return out;
}

std::vector<std::filesystem::path> RenderCueTable(const CueTable& table, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> written;
    for (const auto& cue : table.cues) {
        const auto path = folder / (cue.key + ".wav");
        // An existing file of that name is replaced, so of two cues with the same key the later
        // one remains. If a cue fails, files written before it stay on disk.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string bytes = EncodeWav(RenderCue(cue, table.sampleRate), table.sampleRate);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("Could not write " + path.string());
        }
        written.push_back(path);
    }
    return written;
}

} // namespace platform::audio
