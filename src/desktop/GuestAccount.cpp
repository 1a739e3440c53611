/*
 * Keeps one guest account as two preference entries, an id and a creation time, and builds the
 * user record from them on request. The creation time alone decides whether an account exists:
 * while it is missing or cannot be parsed, User returns a blank record and LogIn stores a new
 * time. The id is drawn on first use, which may come before any login.
 */
#include "desktop/GuestAccount.h"

#include <fmt/format.h>

#include <random>

#include "core/helpers/StringEx.h"
#include "core/io/StoredCheck.h"
#include "engine/system/Application.h"
#include "engine/system/Prefs.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"

namespace yard::GuestAccount {
namespace {

constexpr char kIdKey[] = "desktop.guestId";
constexpr char kCreatedKey[] = "desktop.guestCreated";

/// Apart from the game's sequence, yet the same in every run with a seed.
struct IdSource {
    RandomSource random{Application::Current().Config().seed.value_or(std::random_device()()) +
                        Clock::UnixMilliseconds()};
};

}  // namespace

std::string Id() {
    if (Prefs::GetString(kIdKey).empty()) {
        // Zeros pad the number to sixteen hex digits, so 255 would give guest-00000000000000ff.
        Prefs::SetString(kIdKey, fmt::format("guest-{:016x}", Service<IdSource>().random.Bits()));
    }
    return Prefs::GetString(kIdKey);
}

QKUser User() {
    const auto created = StringEx::ParseInt64(Prefs::GetString(kCreatedKey));
    return created ? QKUser{.ClientId = Id(), .FpId = Id(), .CreateTime = *created} : QKUser();
}

QKUser LogIn() {
    // Must be read before the date is written, because from then on User finds an account.
    const bool isNew = !User().ClientId;
    if (isNew) {
        // A date that cannot be read is kept, not overwritten unseen.
        if (Prefs::HasKey(kCreatedKey)) {
            StoredCheck::OfPref(kCreatedKey).Reject("the stored guest account's date cannot be read; a new one begins");
        }
        Prefs::SetString(kCreatedKey, std::to_string(Clock::UnixMilliseconds()));
    }
    QKUser user = User();
    user.IsNew = isNew;
    return user;
}

void Forget() {
    // Without the date the next LogIn counts as new, and without the id it draws another.
    Prefs::DeleteKey(kIdKey);
    Prefs::DeleteKey(kCreatedKey);
}

}  // namespace yard::GuestAccount
