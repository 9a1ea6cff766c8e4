#pragma once
// A mono clip of float samples and its 16-bit PCM WAV file.

#include <string>
#include <vector>

struct Clip {
    int rate = 44100;
    std::vector<float> samples;

    explicit Clip(float seconds, int sampleRate = 44100);
    int Size() const { return static_cast<int>(samples.size()); }
    float Seconds() const { return static_cast<float>(samples.size()) / rate; }
    // Adds v at sample index i; with `wrap` an index past either end wraps, so loops stay seamless.
    void Add(long i, float v, bool wrap = false);
    // Scales the clip so its loudest sample reaches `peak` (0..1).
    void Normalize(float peak);
    // Short fade in and out so one-shots start and stop without a click.
    void Fades(float inSeconds, float outSeconds);
};

bool WriteWav(const std::string& path, const Clip& clip);
