// The SDK's enumerations. They cross the bridge as their numbers.
#pragma once

#include <boost/describe/enum.hpp>

namespace yard {

enum class QKEventType { RUM = 0, FB = 1, FIR = 2, ADJ = 3, ISADJ = 4, CRUM = 5 };
enum class QKLoginType { Auto = 0, Guest = 1, FB = 10, TWTR = 15, SIWA = 16 };
enum class QKOrderType { Consumable = 0, NonConsumable = 1, AutoRenewable = 2 };
enum class QKGrantType { Notification = 0 };

// These may also come back by name.

BOOST_DEFINE_ENUM_CLASS(QKPassportHandlerType, Login, Reset, Switch, Bind)
BOOST_DEFINE_ENUM_CLASS(QKPaymentHandlerType, Pay, Repair, Restore)
BOOST_DEFINE_ENUM_CLASS(QKNotificationStyle, System, Custom)
BOOST_DEFINE_ENUM_CLASS(QKSocialFilterType, None, Users, NonUsers)

enum class QKSocialType { FB = 10, TWTR = 15, SIWA = 16, INS = 17, YT = 18 };
BOOST_DESCRIBE_ENUM(QKSocialType, FB, TWTR, SIWA, INS, YT)

enum class QKShareDialogMode { Auto = 0, Native = 1, Web = 4, Feed = 6 };
BOOST_DESCRIBE_ENUM(QKShareDialogMode, Auto, Native, Web, Feed)

}  // namespace yard
