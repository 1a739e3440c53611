// The accounts, goods and contents that the SDK and its native side send each other.
#pragma once

#include <cstdint>

#include "engine/system/Service.h"
#include "platform/sdk/records/QKEnums.h"
#include "platform/sdk/records/QKKVObject.h"

namespace yard {

struct QKSocialUser : QKKVObject {
    QKText OpenId;
    QKText Token;
    QKText Nickname;
    QKText AvatarUrl;
    QKText Email;
    QKSocialType Type{};
};
BOOST_DESCRIBE_STRUCT(QKSocialUser, (QKKVObject), (OpenId, Token, Nickname, AvatarUrl, Email, Type))

struct QKGameParams : QKKVObject {
    QKText Host;
    QKText Port;
    int Status = 0;
};
BOOST_DESCRIBE_STRUCT(QKGameParams, (QKKVObject), (Host, Port, Status))

struct QKUser : QKKVObject {
    QKText ClientId;
    QKText FpId;
    QKText SessionKey;
    std::int64_t CreateTime = 0;
    bool IsNew = false;
    std::optional<QKSocialUser> Facebook;
    std::optional<QKSocialUser> Twitter;
    std::optional<QKSocialUser> Siwa;
    std::optional<QKGameParams> GameParams;
};
BOOST_DESCRIBE_STRUCT(QKUser, (QKKVObject),
                      (ClientId, FpId, SessionKey, CreateTime, IsNew, Facebook, Twitter, Siwa, GameParams))

struct QKPlayer : QKKVObject {
    static QKPlayer& Instance() { return Service<QKPlayer>(); }

    QKText PlayerId;
    QKText PlayerName;
    QKText ServerId;
    QKText Level;
    QKText VipLevel;
    QKText CreateTime;
};
BOOST_DESCRIBE_STRUCT(QKPlayer, (QKKVObject), (PlayerId, PlayerName, ServerId, Level, VipLevel, CreateTime))

struct QKGame : QKKVObject {
    static QKGame& Instance() { return Service<QKGame>(); }

    QKText GameVersion;
    QKText ResVersion;
    QKText Language;
};
BOOST_DESCRIBE_STRUCT(QKGame, (QKKVObject), (GameVersion, ResVersion, Language))

struct QKProduct : QKKVObject {
    QKText ProductId;
    QKText Title;
    QKText Description;
    QKText Currency;
    QKText Price;
    float Amount = 0;
    QKText Payload;
};
BOOST_DESCRIBE_STRUCT(QKProduct, (QKKVObject), (ProductId, Title, Description, Currency, Price, Amount, Payload))

struct QKOrder : QKKVObject {
    QKText ProductId;
    QKText ProductName;
    QKText OrderId;
    QKText Payload;
    QKText FpId;
    QKText PlayerId;
    QKText ServerId;
    float Amount = 0;
    QKText Currency;
    QKText TransactionId;
};
BOOST_DESCRIBE_STRUCT(QKOrder, (QKKVObject),
                      (ProductId, ProductName, OrderId, Payload, FpId, PlayerId, ServerId, Amount, Currency,
                       TransactionId))

struct QKNotification : QKKVObject {
    QKText Title;
    QKText Subtitle;
    QKText Message;
    QKText Data;
    QKText AudioName;
    int Delay = 0;
    QKNotificationStyle Style{};
};
BOOST_DESCRIBE_STRUCT(QKNotification, (QKKVObject), (Title, Subtitle, Message, Data, AudioName, Delay, Style))

struct QKFriend : QKKVObject {
    QKText OpenId;
    QKText Nickname;
    QKText AvatarUrl;
};
BOOST_DESCRIBE_STRUCT(QKFriend, (QKKVObject), (OpenId, Nickname, AvatarUrl))

struct QKInviteContent : QKKVObject {
    QKText Title;
    QKText Message;
};
BOOST_DESCRIBE_STRUCT(QKInviteContent, (QKKVObject), (Title, Message))

struct QKLinkContent : QKKVObject {
    QKText LinkUrl;
    QKText Quote;
    QKShareDialogMode DialogMode{};
};
BOOST_DESCRIBE_STRUCT(QKLinkContent, (QKKVObject), (LinkUrl, Quote, DialogMode))

struct QKPhotoContent : QKKVObject {
    QKText Caption;
    QKText ImageUrl;
    QKList<std::uint8_t> ImageData;
    QKText LinkUrl;
    QKShareDialogMode DialogMode{};
};
BOOST_DESCRIBE_STRUCT(QKPhotoContent, (QKKVObject), (Caption, ImageUrl, ImageData, LinkUrl, DialogMode))

struct QKRequestContent : QKKVObject {
    QKText Title;
    QKText Message;
    QKText Data;
    QKList<std::string> Recipients;
    QKSocialFilterType FilterType{};
};
BOOST_DESCRIBE_STRUCT(QKRequestContent, (QKKVObject), (Title, Message, Data, Recipients, FilterType))

}  // namespace yard
