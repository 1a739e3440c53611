// The one account of a save folder: a guest, known by a random id.
#pragma once

#include "platform/sdk/records/QKRecords.h"

namespace yard::GuestAccount {

/// Drawn at the first request and kept in the save.
std::string Id();
/// The guest as of the last login; blank before the first.
QKUser User();
/// The first login of a save creates the account and says so.
QKUser LogIn();
/// The next login creates another guest.
void Forget();

}  // namespace yard::GuestAccount
