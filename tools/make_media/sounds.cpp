/*
 * Synthesizes a short mono wave file for each row of a table and lists them all in sound.cfg. For
 * each effect make_sounds has samples_of compute the raw 16-bit samples, then wave_file puts the
 * RIFF header in front of them. Nothing is carried over from one effect to the next, so rows can
 * be added or changed on their own.
 */
#include <cmath>
#include <numbers>
#include <random>

#include "make_media/media.h"
#include "make_media/output.h"

namespace {

enum class Wave { sine, square, noise };

/// A tone that glides from one pitch to another while it dies away.
struct Effect {
    // Serves both as the stem of the file name and as the key in sound.cfg, so it must be unique.
    const char* name;
    Wave wave;
    // Both pitches must be above zero, because the glide works with their ratio.
    double first_hertz;
    double last_hertz;
    int milliseconds;
};

constexpr Effect effects[] = {
    {"hit", Wave::noise, 220, 110, 70},       {"miss", Wave::noise, 900, 500, 60},
    {"flee", Wave::square, 500, 900, 140},    {"drop", Wave::sine, 240, 140, 60},
    {"kill", Wave::square, 260, 60, 220},     {"level", Wave::sine, 392, 784, 520},
    {"death", Wave::sine, 330, 55, 1300},     {"study", Wave::sine, 523, 659, 260},
    {"teleport", Wave::sine, 300, 1500, 260}, {"shoot", Wave::noise, 1400, 500, 90},
    {"quaff", Wave::sine, 260, 420, 160},     {"zap", Wave::square, 1200, 400, 150},
    {"walk", Wave::noise, 120, 100, 20},      {"tpother", Wave::sine, 1500, 300, 260},
    {"hitwall", Wave::noise, 110, 80, 60},    {"eat", Wave::noise, 300, 200, 150},
    {"store1", Wave::sine, 300, 200, 260},    {"store2", Wave::sine, 260, 220, 220},
    {"store3", Wave::sine, 440, 550, 200},    {"store4", Wave::sine, 523, 880, 300},
    {"dig", Wave::noise, 180, 140, 90},       {"opendoor", Wave::square, 130, 190, 140},
    {"shutdoor", Wave::noise, 160, 70, 110},  {"tplevel", Wave::sine, 200, 1800, 560},
    {"scroll", Wave::noise, 2200, 1500, 170}, {"buy", Wave::sine, 988, 1319, 130},
    {"sell", Wave::sine, 1319, 988, 130},     {"warn", Wave::square, 880, 880, 260},
    {"rocket", Wave::noise, 200, 900, 380},   {"n_kill", Wave::noise, 400, 90, 220},
    {"u_kill", Wave::square, 392, 65, 620},   {"quest", Wave::sine, 440, 880, 720},
    {"heal", Wave::sine, 523, 784, 240},      {"x_heal", Wave::sine, 523, 1047, 420},
    {"bite", Wave::noise, 500, 180, 60},      {"claw", Wave::noise, 1500, 700, 80},
    {"m_spell", Wave::sine, 620, 420, 180},   {"summon", Wave::sine, 110, 330, 420},
    {"breath", Wave::noise, 700, 220, 420},   {"ball", Wave::noise, 320, 90, 280},
    {"m_heal", Wave::sine, 392, 523, 220},    {"atkspell", Wave::square, 700, 260, 180},
    {"evil", Wave::square, 98, 73, 460},      {"touch", Wave::sine, 330, 300, 70},
    {"sting", Wave::square, 1600, 1200, 50},  {"crush", Wave::noise, 130, 60, 170},
    {"slime", Wave::sine, 180, 110, 190},     {"wail", Wave::sine, 880, 440, 520},
    {"winner", Wave::sine, 262, 1047, 1500},  {"fire", Wave::noise, 500, 350, 260},
    {"acid", Wave::noise, 2600, 1800, 260},   {"elec", Wave::square, 1800, 900, 130},
    {"cold", Wave::sine, 1976, 1568, 220},    {"illegal", Wave::square, 150, 150, 110},
    {"fail", Wave::square, 330, 165, 230},    {"wakeup", Wave::sine, 330, 660, 100},
    {"invuln", Wave::sine, 784, 1568, 320},   {"fall", Wave::sine, 800, 100, 480},
    {"pain", Wave::square, 420, 260, 130},    {"destitem", Wave::noise, 900, 200, 150},
    {"moan", Wave::sine, 165, 123, 480},      {"show", Wave::sine, 440, 587, 380},
    {"explode", Wave::noise, 240, 40, 520},   {"glass", Wave::noise, 4200, 2600, 220},
};

constexpr int sample_rate = 22050;
constexpr int bytes_per_sample = 2;
// The peak of a sample. Wave and envelope stay within -1 and 1, so the result fits 16 bits with
// room to spare.
constexpr double loudness = 7000;
/// A short rise keeps the start from clicking.
constexpr double attack_samples = 100;

std::string samples_of(const Effect& effect) {
    // Rounded down: the 70 milliseconds of "hit" give 1543 samples.
    const int count = sample_rate * effect.milliseconds / 1000;
    // Starts from the same default seed for each effect, so a rebuild gives the same noise.
    std::minstd_rand generator;
    std::string bytes;
    // Counted in whole cycles, not radians. Adding up small steps keeps the wave unbroken while
    // the pitch moves.
    double phase = 0;
    // Redrawn four times a cycle, so 220 hertz gives 880 new values a second, between -1 and 1 in
    // steps of 0.01. It is silent for the first quarter cycle.
    double held_noise = 0;
    for (int i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        const double before = phase;
        // The pitch moves by equal ratios, not equal differences: halfway from 392 to 784 it is
        // about 554 hertz, not 588.
        phase += effect.first_hertz * std::pow(effect.last_hertz / effect.first_hertz, progress) / sample_rate;
        // Noise gets its pitch from how often it changes.
        if (std::floor(4 * phase) != std::floor(4 * before))
            held_noise = static_cast<int>(generator() % 201) / 100.0 - 1;

        const double sine = std::sin(2 * std::numbers::pi * phase);
        // Takes the sign of the sine at half the height, as a square wave of full height carries
        // more energy than a sine.
        const double square = std::copysign(0.5, sine);
        const double value = effect.wave == Wave::sine ? sine : effect.wave == Wave::square ? square : held_noise;
        // Rises over the first 100 samples, about 4.5 milliseconds, and falls in a straight line
        // towards zero at the end. Sample 50 of 1543 is scaled by 0.5 * 0.97.
        const double envelope = std::fmin(1, i / attack_samples) * (1 - progress);
        // A negative sample is sign-extended when it widens, and its low two bytes are the two's
        // complement that the format wants: -2 becomes FE FF.
        append_little_endian(bytes, static_cast<std::int16_t>(loudness * envelope * value), bytes_per_sample);
    }
    return bytes;
}

std::string wave_file(const std::string& samples) {
    // Collects all that the RIFF size counts, which is why the outer header is made last.
    std::string body = "WAVEfmt ";
    append_little_endian(body, 16, 4); // the size of the format
    append_little_endian(body, 1, 2);  // plain samples
    append_little_endian(body, 1, 2);  // one channel
    append_little_endian(body, sample_rate, 4);
    append_little_endian(body, std::size_t{sample_rate} * bytes_per_sample, 4);
    append_little_endian(body, bytes_per_sample, 2);
    append_little_endian(body, std::size_t{8} * bytes_per_sample, 2);
    body += "data";
    // Two bytes per sample keep this size even, so the chunk needs no padding byte.
    append_little_endian(body, samples.size(), 4);
    body += samples;

    std::string file = "RIFF";
    // 36 bytes of tags and format plus the samples: 3086 bytes of sound give 3122.
    append_little_endian(file, body.size(), 4);
    return file + body;
}

} // namespace

void make_sounds(const std::filesystem::path& folder) {
    std::string list = "[Sound]\n";
    for (const Effect& effect : effects) {
        const std::string file_name = std::string(effect.name) + ".wav";
        write_whole_file(folder / file_name, wave_file(samples_of(effect)));
        list += std::string(effect.name) + " = " + file_name + '\n';
    }
    // Comes after the waves, so that a failed write, which throws, leaves no new list naming
    // missing files.
    write_whole_file(folder / "sound.cfg", list);
}
