// The versions of the SDK and of the components it is built against.
#pragma once

namespace yard::QKVersion {

inline constexpr char QKSDK[] = "2.5.0";
inline constexpr char Telemetry[] = "1.3.8 (Desktop)";
inline constexpr char TelemetryTransport[] = "1.0.0 (Desktop)";
inline constexpr char FBAndroid[] = "1.0.0 (Android)";
inline constexpr char FBIOS[] = "1.0.0 (iOS)";
inline constexpr char FIRAndroid[] = "1.0.0 (Android)";
inline constexpr char FIRIOS[] = "1.0.0 (iOS)";
inline constexpr char ADJ[] = "1.0.0 (Android, iOS)";
inline constexpr char Survey[] = "1.0.0 (Android)";
inline constexpr char AIHelp[] = "1.7.2.0 (Velto)";

}  // namespace yard::QKVersion
