#pragma once

#include <string>

#include "songs/BaseDataModel.h"

/// A row of "data/thanks.csv".
class ThanksModel : public BaseDataModel {
public:
    PROPERTY(int, ThanksId, 1);
    PROPERTY(std::string, ThanksName);
    /// The link that the entry opens.
    PROPERTY(std::string, ThanksYoutube);
    PROPERTY(std::string, ThanksIcon, "1_1");
    PROPERTY(std::string, ThanksBtn, "gxx_sp");
};
