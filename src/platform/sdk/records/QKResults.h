// The answers to the SDK's requests: a code, a message, and whatever was asked for.
#pragma once

#include <functional>

#include "platform/sdk/records/QKCode.h"
#include "platform/sdk/records/QKRecords.h"

namespace yard {

template <class... Args>
using QKHandler = std::function<void(const Args&...)>;

struct QKResult : QKKVObject {
    static QKResult Success() { return {{}, QKCode::Success, QKMessage::Success}; }
    static QKResult NetError() { return {{}, QKCode::NET_Error, QKMessage::NET_Error}; }
    static QKResult Unknown() { return {{}, QKCode::Unknown, QKMessage::Unknown}; }

    int Code = 0;
    QKText Message;
};
BOOST_DESCRIBE_STRUCT(QKResult, (QKKVObject), (Code, Message))

struct QKPassportResult : QKResult {
    std::optional<QKUser> User;
};
BOOST_DESCRIBE_STRUCT(QKPassportResult, (QKResult), (User))

struct QKProductsResult : QKResult {
    QKList<QKProduct> Products;
};
BOOST_DESCRIBE_STRUCT(QKProductsResult, (QKResult), (Products))

struct QKPaymentResult : QKResult {
    std::optional<QKOrder> Order;
};
BOOST_DESCRIBE_STRUCT(QKPaymentResult, (QKResult), (Order))

struct QKOrdersResult : QKResult {
    QKList<QKOrder> Orders;
};
BOOST_DESCRIBE_STRUCT(QKOrdersResult, (QKResult), (Orders))

struct QKGameReqResult : QKResult {
    QKText RequestId;
    QKList<std::string> Recipients;
};
BOOST_DESCRIBE_STRUCT(QKGameReqResult, (QKResult), (RequestId, Recipients))

struct QKFriendsResult : QKResult {
    QKList<QKFriend> Friends;
};
BOOST_DESCRIBE_STRUCT(QKFriendsResult, (QKResult), (Friends))

}  // namespace yard
