// The sound generator run by the build: renders every cue of the table to a WAV file.
//     bh_render_sounds CUE_TABLE OUTPUT_FOLDER
#include "platform/audio/cue_synth.hpp"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bh_render_sounds CUE_TABLE OUTPUT_FOLDER\n");
        return 64;
    }
    try {
        std::ifstream in(argv[1]);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            std::fprintf(stderr, "Cannot read %s\n", argv[1]);
            return 1;
        }
        const auto written = platform::audio::RenderCueTable(platform::audio::ParseCueTable(text.str()), argv[2]);
        std::printf("%zu sounds written to %s\n", written.size(), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
