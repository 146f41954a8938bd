// One message of a two-player battle. It crosses as {"type":N,"value":"..."}, written compactly in that order.
#pragma once

#include <cstdint>
#include <string>

#include "core/Property.h"
#include "core/Ref.h"

enum MULTIPLAYER_TYPE : std::int32_t {
    kMultiplayerGameStart = 0,
    kMultiplayerOpponentLeft = 2,
    // Any other value is a game message.
};

class MultiplayerMessage : public Ref {
public:
    /// Null for text that is no JSON object, or whose "type" is there but no integer: the peer cannot be trusted.
    /// An absent "type" is a start signal, and a "value" that is absent or no string is empty.
    static RefPtr<MultiplayerMessage> create(const char* json);

    PROPERTY(MULTIPLAYER_TYPE, Type, kMultiplayerGameStart);
    /// For a start signal, a decimal number.
    PROPERTY(std::string, Value);

    std::string toJson() const;
};
