/*
 * Draws numbers from streams kept by key in one `Streams` service, creating each stream from the
 * current seed when its key is first used.
 */
#include "core/helpers/RandomHelper.h"

#include <limits>
#include <unordered_map>

#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/Service.h"

namespace yard::RandomHelper {
namespace {

struct Streams {
    int seed = 0;
    int loggedDraws = 0;
    std::unordered_map<std::string, RandomSource> byKey;
};

RandomSource& Stream(const std::string& key) {
    Streams& streams = Service<Streams>();
    return streams.byKey.try_emplace(key, streams.seed).first->second;
}

template <class T>
T Noted(const std::string& key, T value) {
    // The count starts at 0 and covers the empty key's draws alone.
    if (key.empty()) Log::Info("    RandomHelper times:{}   result = {}", Service<Streams>().loggedDraws++, value);
    return value;
}

}  // namespace

int Range(int min, int max, const std::string& key) {
    return Noted(key, Stream(key).Int(min, max));
}

float Range(float min, float max, const std::string& key) {
    return Noted(key, Stream(key).Float(min, max));
}

int Next(const std::string& key) {
    // The upper limit is excluded, so the largest result is 2147483646.
    return Range(0, std::numeric_limits<int>::max(), key);
}

void InitSeed(int seed) {
    // Replacing the whole value also drops the streams and resets the log count.
    Service<Streams>() = {.seed = seed};
}

}  // namespace yard::RandomHelper
