/*
 * Holds the SDK layer's tools for gzip, hardware facts, optional native hooks and lenient JSON
 * reading. Both gzip directions share `Pump`, which drives a stream that its caller has set up and
 * closes afterwards. On the JSON side `ReadObject` turns text into an object or null, `Member`
 * picks a value from it, and the `...Of` functions convert that value, mostly by way of `TextOf`.
 */
#include "platform/sdk/QKUtils.h"

#define ZLIB_CONST
#include <zlib.h>

#include "core/helpers/StringEx.h"
#include "core/io/Json.h"
#include "engine/system/Device.h"
#include "engine/system/Error.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "platform/device/VeltoPluginTools.h"

namespace yard::QKUtils {
namespace {

/// zlib's way of asking for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kPieceSize = 4096;
/// Copying and writing a value recurse, so a text nested deeper than any real one is cut off here.
constexpr int kDeepestNesting = 64;

/// Runs `step`, zlib's deflate or inflate, over all of `bytes`. Nothing when the stream does not end properly.
std::optional<std::string> Pump(z_stream& stream, std::string_view bytes, int (*step)(z_streamp, int), int flush) {
    // `ZLIB_CONST`, defined before the zlib header, makes `next_in` a pointer to const, so the
    // input needs no cast that drops const.
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string output;
    int status = Z_OK;
    while (status == Z_OK) {
        std::array<Bytef, kPieceSize> piece;
        stream.next_out = piece.data();
        stream.avail_out = piece.size();
        status = step(&stream, flush);
        // `next_out` now points just past the bytes written, so only the filled part is kept.
        // Packed output of 10000 bytes arrives as 4096, 4096 and 1808.
        output.append(piece.data(), stream.next_out);
    }
    // Input cut short ends the loop with a buffer error and not with the end mark, so half a
    // result is not returned.
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

}  // namespace

std::int64_t Timestamp() {
    return Clock::UnixMilliseconds();
}

Json DeviceExtAttrs() {
    const DeviceFacts& device = Device::Facts();
    Json attrs;
    // A list of pairs that each start with a text becomes a JSON object. "wh" joins width and
    // height, as in "1920*1080".
    attrs["device"] = {
        {"gdid", device.graphicsId},
        {"gdname", device.graphicsName},
        {"gdt", device.graphicsType},
        {"gdv", device.graphicsVendor},
        {"gdvid", device.graphicsVendorId},
        {"gdver", device.graphicsVersion},
        {"gms", device.graphicsMemoryMb},
        {"gmt", device.isGraphicsMultiThreaded},
        {"gsl", device.shaderLevel},
        {"mts", device.maxTextureSize},
        {"ns", device.nonPowerOfTwoSupport},
        {"pc", device.processorCount},
        {"pf", device.processorMhz},
        {"pt", device.processorType},
        {"sif", device.supportsImageEffects},
        {"si", device.supportsInstancing},
        {"srsds", device.supportsRawShadowDepth},
        {"srt", device.supportsRenderTextures},
        {"ss", device.supportsShadows},
        {"sms", device.memoryMb},
        {"fms", VeltoPluginTools::FreeDiskSize()},
        {"bl", device.batteryLevel},
        {"bs", device.batteryStatus},
        {"dm", device.model},
        {"wh", fmt::format("{}*{}", Screen::Width(), Screen::Height())},
    };
    return attrs;
}

void InvokeStatic(std::string_view className, std::string_view methodName, const NativeArgs& args) {
    if (!Native::HasClass(className)) return;
    // Makes a new object of the class for the call, so a hook cannot keep state in that object
    // between calls.
    if (const NativeRef hooks = Native::Make(className); hooks->HasMethod(methodName)) hooks->Invoke(methodName, args);
}

std::string GZip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    auto packed = Pump(stream, bytes, deflate, Z_FINISH);
    // Runs before the check, so zlib's memory is released even when the error is thrown.
    deflateEnd(&stream);
    if (!packed) throw Error("gzip compression failed");
    return std::move(*packed);
}

std::optional<std::string> DeGZip(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    auto unpacked = Pump(stream, bytes, inflate, Z_NO_FLUSH);
    inflateEnd(&stream);
    // Bad input is an expected case here and gives nothing, whereas `GZip` throws.
    return unpacked;
}

Json ReadObject(const QKText& text) {
    bool isTooDeep = false;
    // Called by the parser for each piece. From the first depth of 65 on, all further pieces are
    // discarded, and the flag then refuses the whole text, since what is left could still look
    // like an object.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep |= depth > kDeepestNesting;
        return !isTooDeep;
    };
    // The last argument turns exceptions off: malformed text gives a discarded value, which is no
    // object and so becomes null.
    Json value = Json::parse(text.value_or(""), watchDepth, false);
    return value.is_object() && !isTooDeep ? std::move(value) : Json();
}

const Json& Member(const Json& object, const std::string& key) {
    // Static, so the reference returned for a missing key stays valid. A found value lives only as
    // long as `object`.
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

QKText TextOf(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // Strings come without quotes; numbers, arrays and objects come as their JSON text.
    return value.is_string() ? value.get<std::string>() : JsonText(value);
}

std::optional<bool> BoolOf(const Json& value) {
    // Any number but zero is true, so 0.5 counts as true.
    if (value.is_number()) return value.get<double>() != 0;
    return StringEx::ParseBool(TextOf(value).value_or(""));
}

std::optional<std::int64_t> IntegerOf(const Json& value) {
    // Written without decimals first, so 1e3 is read as "1000" and 2.7 is rounded to "3".
    if (value.is_number_float()) return StringEx::ParseInt64(fmt::format("{:.0f}", value.get<double>()));
    return StringEx::ParseInt64(TextOf(value).value_or(""));
}

std::optional<float> FloatOf(const Json& value) {
    return StringEx::ParseFloat(TextOf(value).value_or(""));
}

}  // namespace yard::QKUtils
