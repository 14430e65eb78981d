// Sound cues made from a small description: notes (start, length, pitch) of one wave shape under an envelope, or
// a soft loop whose notes wrap around its length so its end joins its start. The client's sounds are rendered
// from a table of these at build time (the sound generator) and written as 16-bit mono WAV.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

enum class Wave : std::uint8_t { Sine, Triangle, Square, Noise };

struct CueNote
{
    float start = 0;     // seconds
    float length = 0;    // seconds
    float frequency = 0; // Hz; for noise, the cut-off of its low-pass
};

struct Cue
{
    std::string key;
    Wave wave = Wave::Sine;
    float volume = 0.25f; // peak, 0 to 1
    float attack = 0.005f;
    float release = 0.05f;
    bool loop = false;
    float length = 0; // 0: up to the end of the last note
    std::vector<CueNote> notes;
};

struct CueTable
{
    int sampleRate = 22050;
    std::vector<Cue> cues;
};

// std::runtime_error naming the cue for a table that does not describe playable cues.
CueTable ParseCueTable(std::string_view json);

std::vector<std::int16_t> RenderCue(const Cue& cue, int sampleRate);
std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);
// Writes {folder}/{key}.wav for every cue; returns the files written.
std::vector<std::filesystem::path> RenderCueTable(const CueTable& table, const std::filesystem::path& folder);

} // namespace platform::audio
