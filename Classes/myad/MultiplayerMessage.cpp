/*
 * Turns a peer's JSON text into a checked message, and a message back into JSON.
 */
#include "myad/MultiplayerMessage.h"

#include "io/Json.h"
#include "network/JsonWriter.h"

RefPtr<MultiplayerMessage> MultiplayerMessage::create(const char* json) {
    if (!json || !*json) return nullptr;
    const Json::Value root = Json::parse(json);
    if (!root.isObject()) return nullptr;
    const Json::Value type = root["type"];
    if (type.exists() && !type.isInt()) return nullptr;

    auto message = makeRef<MultiplayerMessage>();
    // The cast keeps numbers that the enum does not name: type 5 stays 5 and counts as a game
    // message.
    message->setType(static_cast<MULTIPLAYER_TYPE>(type.asInt()));
    message->setValue(root["value"].asString());
    return message;
}

std::string MultiplayerMessage::toJson() const {
    return JsonWriter().addNumber("type", mType).addText("value", mValue).finish();
}
