/*
 * Applies the input as a cloud text, then checks that writing, applying and writing again gives
 * the same text.
 */
#include "network/CloudText.h"

#include "Fuzz.h"
#include "FuzzedPlayer.h"

void fuzz(std::string_view input) {
    const GameData& player = freshPlayer();
    CloudText::apply(input);
    require(areCoinsInRange(player), "the coins stay in range");

    const std::string upload = CloudText::write();
    CloudText::apply(upload);
    require(CloudText::write() == upload, "restoring an upload changes nothing");
}
